// Sprite textures by resource path ("Fish/3" -> "<asset dir>/Fish/3.png"), loaded on
// first use. A missing sprite is logged once and draws nothing.
//
// Textures are stored at the resolution the window shows them (half size in a 540x960
// window), so a sprite at its natural size is a plain copy and memory follows the
// window. For the software renderer, where scaling, mirroring and tinting cost many
// times a plain copy, a sprite drawn the same way for a few frames gets a prepared copy
// at that size, mirroring and tint. Textures not drawn for a while are freed.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace app {

class PackedSprite;
class PictureBatch;

struct Texture {
  SDL_Texture* texture = nullptr;
  // A prepared copy for straight blits (see TextureCache::setStraight) holds one of
  // these instead: an opaque surface in the window's format (plain row copies), or the
  // packed runs of a picture with transparent parts.
  SDL_Surface* surface = nullptr;
  std::shared_ptr<const PackedSprite> packed;
  int width = 0, height = 0;              // natural size: pixels of the art
  int storedWidth = 0, storedHeight = 0;  // pixels of the texture
};

// How a prepared copy is drawn: its size in output pixels, mirroring, and the tint
// (RGBA bytes) baked into its pixels.
struct Preparation {
  int width = 0, height = 0;
  bool flipX = false, flipY = false;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, std::filesystem::path assetDir);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Output pixels per art pixel at natural size (the letterbox scale); textures are
  // kept at this resolution rounded up to eighths, at most 1.
  void setResolution(float outputScale);
  [[nodiscard]] float resolution() const { return resolution_; }
  // Prepared copies on or off (on for the software renderer).
  void setPreparing(bool enabled) { preparing_ = enabled; }
  // Prepared copies as surfaces for straight blits into the software renderer's own
  // pixels (packed, so transparent parts cost nothing and opaque runs are plain copies)
  // instead of textures; switching drops the prepared copies.
  void setStraight(bool enabled);
  [[nodiscard]] bool straight() const { return straight_; }
  // The sprite's texture; null when its file is missing or unreadable (logged once).
  [[nodiscard]] const Texture* get(const std::string& spritePath);
  // The sprite's texture when it is loaded already, else null (loads nothing).
  [[nodiscard]] const Texture* loaded(const std::string& spritePath) const;
  // The sprite prepared as asked when it has been asked for in the last frames running;
  // null otherwise (draw the plain texture instead).
  [[nodiscard]] const Texture* prepared(const std::string& spritePath, const Preparation& how);
  // True when that prepared copy is made; counts as a use, so a copy kept only in the
  // still layer's pixels stays ready for the layer's next redraw (prepares nothing).
  bool keep(const std::string& spritePath, const Preparation& how);
  // A 256 x 256 opaque tile of one colour. The software renderer blends an opaque picture
  // with a constant alpha three times faster than it blends a filled rectangle, so
  // translucent plain rectangles (dimmed backgrounds) are tiled with it.
  [[nodiscard]] const Texture* solidTile(std::uint8_t r, std::uint8_t g, std::uint8_t b);
  [[nodiscard]] bool preparing() const { return preparing_; }
  // A soft white dot, for particles that name no sprite.
  [[nodiscard]] const Texture* dot();
  // The same dot as a picture (ARGB8888, straight alpha), for straight blits.
  [[nodiscard]] const SDL_Surface* dotPicture();
  // The decoded picture of a sprite at its natural size (opaque ones as XRGB8888, others
  // ARGB8888; big ones mapped from the build's prepared pixel files, app/pixel_file.h):
  // read and decoded once and kept while it is used, so preparing copies at new sizes
  // does not read the file again. Null when missing (logged once).
  [[nodiscard]] const SDL_Surface* picture(const std::string& spritePath);
  // Decodes the pictures of these sprites that are not decoded yet, several at once on
  // worker threads (the first frame of a scene needs dozens: the tank, every fish, the
  // HUD), so the frame waits for the biggest rather than for their sum.
  void preload(const std::vector<std::string>& spritePaths);
  // Takes the pictures of a batch started earlier (waiting for it), keeping those
  // decoded meanwhile.
  void adopt(PictureBatch& batch);
  // Frees what was not drawn lately; call once per frame.
  void endFrame();
  [[nodiscard]] std::size_t loadedCount() const { return textures_.size() + preparedTextures_.size(); }
  // Pictures decoded from their files since the cache was made.
  [[nodiscard]] int decodes() const { return decodes_; }
  // Bytes of texture memory in use (4 per stored pixel).
  [[nodiscard]] std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    Texture t;
    std::int64_t lastUsed = 0;
    int streak = 0;  // consecutive frames asked for (prepared copies)
  };
  struct Picture {
    SDL_Surface* surface = nullptr;  // null: known missing
    std::int64_t lastUsed = 0;
  };
  void clear(bool keepPictures = false);
  void release(Entry& e);
  [[nodiscard]] bool make(const std::string& spritePath, const Preparation* how, Entry& e);
  [[nodiscard]] bool upload(const std::string& spritePath, SDL_Surface* picture, bool prepared, Entry& e);
  void reportMissing(const std::string& spritePath, const std::string& why);
  // A prepared pixel file that was there but not used (logged once; empty: nothing).
  void reportRefused(const std::string& spritePath, const std::string& refused);

  SDL_Renderer* renderer_;
  std::filesystem::path assetDir_;
  float resolution_ = 1;
  bool preparing_ = false;
  bool straight_ = false;
  int decodes_ = 0;
  std::int64_t frame_ = 1;
  std::int64_t preparedPixels_ = 0;  // prepared in this frame
  std::unordered_map<std::string, Entry> textures_;          // null texture: known missing
  // A prepared copy is known by its picture and how it is prepared, looked up without
  // making a name (several lookups per drawn item and frame).
  struct PreparedKey {
    std::string path;
    Preparation how;
  };
  struct PreparedLookup {
    std::string_view path;
    const Preparation& how;
  };
  struct PreparedHash {
    using is_transparent = void;
    [[nodiscard]] std::size_t operator()(const PreparedKey& k) const { return of(k.path, k.how); }
    [[nodiscard]] std::size_t operator()(const PreparedLookup& k) const { return of(k.path, k.how); }
    [[nodiscard]] static std::size_t of(std::string_view path, const Preparation& how);
  };
  struct PreparedEqual {
    using is_transparent = void;
    template <class A, class B>
    [[nodiscard]] bool operator()(const A& a, const B& b) const {
      return same(a.how, b.how) && a.path == b.path;
    }
    [[nodiscard]] static bool same(const Preparation& p, const Preparation& q) {
      return p.width == q.width && p.height == q.height && p.flipX == q.flipX && p.flipY == q.flipY && p.r == q.r &&
             p.g == q.g && p.b == q.b && p.a == q.a;
    }
  };
  std::unordered_map<PreparedKey, Entry, PreparedHash, PreparedEqual> preparedTextures_;  // null texture: not steady yet
  std::unordered_map<std::uint32_t, Entry> tiles_;            // by colour
  std::unordered_map<std::string, Picture> pictures_;        // decoded files
  std::unordered_map<std::string, bool> reported_;           // missing sprites already logged
  std::unordered_set<std::string> refusedReported_;          // refused pixel files already logged
  Texture dot_;
  SDL_Surface* dotPicture_ = nullptr;
  std::size_t bytes_ = 0;
};

// The stored resolution for an output scale: rounded up to eighths, within 1/8..1.
[[nodiscard]] float textureResolution(float outputScale);

}  // namespace app
