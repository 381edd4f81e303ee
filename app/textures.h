// Sprite textures by resource path ("Fish/3" -> "<asset dir>/Fish/3.png"), loaded on
// first use and kept for the run. A missing sprite is logged once and draws nothing.
// Textures are stored at the resolution the window shows them (half size in a
// 540x960 window), so drawing at natural size is a plain copy and memory follows the
// window; a resize that changes the resolution reloads them.
#pragma once
#include <filesystem>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace app {

struct Texture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;              // natural size: pixels of the art
  int storedWidth = 0, storedHeight = 0;  // pixels of the texture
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
  // The sprite's texture; null when its file is missing or unreadable (logged once).
  [[nodiscard]] const Texture* get(const std::string& spritePath);
  // A soft white dot, for particles that name no sprite.
  [[nodiscard]] const Texture* dot();
  [[nodiscard]] std::size_t loadedCount() const { return textures_.size(); }
  // Bytes of texture memory in use (4 per stored pixel).
  [[nodiscard]] std::size_t bytes() const { return bytes_; }

 private:
  void clear();

  SDL_Renderer* renderer_;
  std::filesystem::path assetDir_;
  float resolution_ = 1;
  std::unordered_map<std::string, Texture> textures_;  // null texture: known missing
  std::unordered_map<std::string, bool> reported_;     // missing sprites already logged
  Texture dot_;
  std::size_t bytes_ = 0;
};

// The stored resolution for an output scale: rounded up to eighths, within 1/8..1.
[[nodiscard]] float textureResolution(float outputScale);

}  // namespace app
