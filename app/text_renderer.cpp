// Text pictures: our own line breaking (text_layout.h) over SDL_ttf measuring, then the
// lines rendered and composed into one texture per text.
#include "app/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "app/packed_sprite.h"
#include "app/text_layout.h"
#include "engine/log.h"

namespace app {
namespace {

constexpr int kMinPixelSize = 4, kMaxPixelSize = 400;
constexpr std::int64_t kKeepFrames = 90;  // a text unseen this long is freed
// Clamped before scaling, since a value outside 0 to 1 would wrap in the cast; 0.5 gives 127.5,
// rounded to 128.
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
std::uint32_t colourBytes(eng::Color c) {
  return static_cast<std::uint32_t>(byte(c.r)) << 16 | static_cast<std::uint32_t>(byte(c.g)) << 8 | byte(c.b);
}

// Whatever changes the pixels must be in the key, or one text would show another's picture. The
// size is clamped as in get(), so requests for 400 and 500 share an entry, and wrap widths count
// in whole pixels.
std::string cacheKey(TextRequest r) {
  r.pixelSize = std::clamp(r.pixelSize, kMinPixelSize, kMaxPixelSize);
  std::string key(r.text);
  // Parts the text from the numbers: without it "a2" at size 4 and "a" at size 24 would both begin
  // with "a24".
  key += '\x1f';
  key += std::to_string(r.pixelSize) + (r.bold ? "b" : "r") + std::to_string(static_cast<int>(r.wrapWidth)) + "a" +
         std::to_string(static_cast<int>(r.align)) + "m" + std::to_string(r.maxVisibleCharacters) + "c" +
         std::to_string(colourBytes(r.color));
  return key;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

// Destroys the textures, so the renderer must still exist at this point.
TextRenderer::~TextRenderer() { clear(); }

void TextRenderer::release(TextPicture& p) {
  if (p.texture) SDL_DestroyTexture(p.texture);
  if (p.surface) SDL_FreeSurface(p.surface);
  // Resetting also drops the share in the packed sprite and leaves no stale pointers behind.
  p = {};
}

void TextRenderer::clear() {
  for (auto& [key, e] : pictures_) release(e.picture);
  pictures_.clear();
}

SDL_Texture* TextRenderer::texture(const TextPicture& picture) {
  // Pictures are ours (entries of pictures_), handed out read-only.
  auto& p = const_cast<TextPicture&>(picture);
  if (!p.texture && p.surface) {
    p.texture = SDL_CreateTextureFromSurface(renderer_, p.surface);
    if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    // The pixels are given up whether or not the texture was made, so a failed upload is not tried
    // again for this picture.
    SDL_FreeSurface(p.surface);
    p.surface = nullptr;
  }
  return p.texture;
}

void TextRenderer::setStraight(bool enabled) {
  if (enabled == straight_) return;
  straight_ = enabled;
  // The key doesn't tell the two modes apart, so pictures made in the old mode would go on being
  // found. Pointers handed out earlier end here.
  clear();
}

std::string TextRenderer::keyOf(const TextRequest& request) { return cacheKey(request); }

const TextPicture* TextRenderer::find(const std::string& key) {
  auto it = pictures_.find(key);
  // An entry with nothing to draw counts as not found, and its age is not refreshed.
  if (it == pictures_.end() || !it->second.picture.visible()) return nullptr;
  it->second.lastUsed = frame_;
  return &it->second.picture;
}

const TextPicture* TextRenderer::get(const TextRequest& request) {
  if (!available() || request.text.empty() || request.maxVisibleCharacters == 0) return nullptr;
  TextRequest r = request;
  r.pixelSize = std::clamp(r.pixelSize, kMinPixelSize, kMaxPixelSize);
  std::string key = cacheKey(r);
  auto it = pictures_.find(key);
  // An empty result is stored as well, so a text that can't be rendered isn't laid out again each
  // frame while it is asked for.
  if (it == pictures_.end()) it = pictures_.emplace(std::move(key), Entry{render(r), frame_}).first;
  it->second.lastUsed = frame_;
  // The address stays good while other texts are added, because unordered_map doesn't move its
  // elements when it grows; only erasing the entry ends it.
  return it->second.picture.visible() ? &it->second.picture : nullptr;
}

TextPicture TextRenderer::render(const TextRequest& r) {
  TTF_Font* f = fonts_.font(r.bold, r.pixelSize);
  if (!f) return {};
  const std::string text(r.text);
  auto measure = [&](std::string_view piece) { return static_cast<float>(measureWidth(f, piece)); };
  // The block is as wide as the full text, so a text being typed does not move.
  const TextBlock laid = measureBlock(f, text, r.wrapWidth);
  const std::vector<LineSpan>& lines = laid.lines;
  const std::size_t visible = utf8PrefixBytes(text, r.maxVisibleCharacters);
  const int lineSkip = laid.lineSkip;
  const int width = laid.width, height = laid.height;
  // A text of nothing but newlines has lines but no width, and so gets no picture.
  if (width <= 0) return {};

  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return {};
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  bool any = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Spans and the visible prefix are both byte offsets into the full text. "one two" wrapped as
    // 0-3 and 4-7 with 5 characters visible draws "one" and then "t".
    const std::size_t end = std::min(lines[i].end, visible);
    // Skips empty lines and those the typing hasn't reached; their row stays free because y comes
    // from the index.
    if (end <= lines[i].begin) continue;
    const std::string piece = text.substr(lines[i].begin, end - lines[i].begin);
    SDL_Surface* line = TTF_RenderUTF8_Blended(f, piece.c_str(), SDL_Color{byte(r.color.r), byte(r.color.g), byte(r.color.b), 255});
    if (!line) continue;
    // The whole line's width places it, not the typed part's.
    const int fullWidth = static_cast<int>(measure(std::string_view(text).substr(lines[i].begin, lines[i].end - lines[i].begin)));
    int x = 0;
    // In a block 200 wide, a line of 120 starts at 40 when centred and at 80 when aligned right.
    if (r.align == eng::TextAlign::Center) x = (width - fullWidth) / 2;
    else if (r.align == eng::TextAlign::Right) x = width - fullWidth;
    SDL_Rect dst{x, static_cast<int>(i) * lineSkip, line->w, line->h};
    // Copies colour and alpha as they are. Blending would mix the soft glyph edges with the white
    // of the transparent fill, giving dark text a pale rim.
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(line, nullptr, block, &dst);
    SDL_FreeSurface(line);
    any = true;
  }
  TextPicture picture;
  if (any) {
    picture.width = width;
    picture.height = height;
    if (straight_) {
      // Packed for straight blits; the texture only if the text is ever drawn otherwise.
      picture.packed = PackedSprite::pack(block);
      picture.surface = block;
      // The picture owns the pixels now; null keeps the free below from taking them away.
      block = nullptr;
    } else {
      picture.texture = SDL_CreateTextureFromSurface(renderer_, block);
      if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    }
  }
  // Reached with a block when it was packed into a texture, which has its own copy of the pixels,
  // or when no line was drawn.
  if (block) SDL_FreeSurface(block);
  return picture;
}

void TextRenderer::endFrame() {
  ++frame_;
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    // The counter has already moved on, so a text drawn this frame has age 1. One last used at
    // frame 10 is freed when the counter reaches 101.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      release(it->second.picture);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
  // Fonts are few (one per size on screen) but a window being resized makes many sizes.
  if (fonts_.size() > 48) {
    // Pictures hold no font, but dropping them too starts both caches afresh; texts still on
    // screen are rendered again at their next get().
    clear();
    fonts_.clear();
  }
}

}  // namespace app
