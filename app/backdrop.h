// What fills the bars beside the portrait canvas in a window of another shape: the
// scene's background picture scaled to cover the whole window, blurred and darkened, so
// the bars continue the scene softly instead of being black. Made once per background
// picture and window size (a few milliseconds), then each frame copies the bars from it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace app {

struct BackdropLook {
  int cellPixels = 24;   // the blur: the picture is averaged over cells this wide, then smoothed
  float darken = 0.45f;  // the colours' brightness kept, 0..1
};

// The cover of an `outW` x `outH` output by `srcW` x `srcH` pixels of 0xAARRGGBB (rows
// `pitch` pixels apart), averaged in cells, smoothed back to full size and darkened;
// opaque 0xFFRRGGBB pixels, row by row.
[[nodiscard]] std::vector<std::uint32_t> softCover(const std::uint32_t* src, int srcW, int srcH, int pitch, int outW,
                                                   int outH, const BackdropLook& look = {});

class Backdrop {
 public:
  Backdrop() = default;
  ~Backdrop();
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;

  // The backdrop of `picture` (named `sprite`) for an output of w x h pixels, made when
  // either differs from the last; null without a picture.
  const std::vector<std::uint32_t>* get(const std::string& sprite, const SDL_Surface* picture, int w, int h);
  // The last backdrop made, as a texture of `renderer` (for renderers that do not draw
  // into pixels of their own); null when there is none.
  SDL_Texture* texture(SDL_Renderer* renderer);

 private:
  SDL_Texture* texture_ = nullptr;
  bool textureStale_ = true;
  std::string sprite_;
  int w_ = 0, h_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace app
