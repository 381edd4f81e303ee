// SDL-backed address opener, clipboard and frame read-back.
#include "app/sdl_services.h"

#include "engine/log.h"

namespace app {

bool SdlOpener::open(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  eng::logWarn("app", std::string("cannot open an address: ") + SDL_GetError());
  return false;
}

bool SdlClipboard::setText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  eng::logWarn("app", std::string("cannot set the clipboard: ") + SDL_GetError());
  return false;
}

void SdlReadBack::afterDraw(SDL_Renderer* renderer) {
  if (waiting_.empty()) return;
  // The list is emptied before any callback runs, so a capture asked for from inside one waits for
  // the next draw instead of growing the vector being walked.
  std::vector<gf::FrameDone> waiting;
  waiting.swap(waiting_);
  // Stays empty when the size or the pixels cannot be read; the callbacks still run, so no request
  // is left unanswered.
  std::optional<gf::FrameImage> frame;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0) {
    gf::FrameImage image;
    image.width = w;
    image.height = h;
    // Three bytes per pixel with no padding between rows, matching the w * 3 pitch given to SDL
    // below.
    image.rgb.resize(static_cast<std::size_t>(w) * h * 3);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, image.rgb.data(), w * 3) == 0)
      frame = std::move(image);
    else
      eng::logWarn("app", std::string("cannot read the frame back: ") + SDL_GetError());
  }
  for (auto& done : waiting) done(frame);
}

std::shared_ptr<SdlReadBack> installSdlServices(eng::World& world) {
  gf::installAddressOpener(world, std::make_shared<SdlOpener>());
  gf::installClipboard(world, std::make_shared<SdlClipboard>());
  auto readBack = std::make_shared<SdlReadBack>();
  // The world and the caller share this one object: captures queued through the world are answered
  // when the caller runs afterDraw.
  gf::installFrameReadBack(world, readBack);
  return readBack;
}

}  // namespace app
