// Window and renderer set-up, output size, screenshots.
#include "app/platform_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/log.h"

namespace app {
namespace {

// The window must fit a landscape desktop: keep the portrait shape, use at most this
// share of the usable height.
constexpr float kMaxScreenShare = 0.92f;

void fitToDisplay(int& w, int& h) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
  const float limitH = static_cast<float>(usable.h) * kMaxScreenShare;
  const float limitW = static_cast<float>(usable.w) * kMaxScreenShare;
  const float shrink = std::min({1.0f, limitH / static_cast<float>(h), limitW / static_cast<float>(w)});
  w = std::max(64, static_cast<int>(static_cast<float>(w) * shrink));
  h = std::max(64, static_cast<int>(static_cast<float>(h) * shrink));
}

}  // namespace

std::unique_ptr<PlatformWindow> PlatformWindow::open(const WindowDef& def, std::string* error) {
  std::unique_ptr<PlatformWindow> pw(new PlatformWindow());
  int w = def.width, h = def.height;
  if (def.fitToScreen) fitToDisplay(w, h);
  // Linear filtering: sprites are drawn at about half their size on a phone-sized window.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The software renderer draws straight into the X11 window; putting its frame through
  // an OpenGL texture loads Mesa and LLVM (90 MB) and doubles the frame time.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (def.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  pw->window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!pw->window_) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(pw->window_, 135, 240);
  const Uint32 vsync = def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  pw->renderer_ = SDL_CreateRenderer(pw->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (!pw->renderer_) {
    eng::logInfo("app", std::string("no accelerated renderer (") + SDL_GetError() + "); using the software one");
    pw->renderer_ = SDL_CreateRenderer(pw->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!pw->renderer_) {
    if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(pw->renderer_, SDL_BLENDMODE_BLEND);
  return pw;
}

PlatformWindow::~PlatformWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

Letterbox PlatformWindow::letterbox() const {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  return Letterbox::fit(pw, ph, ww, wh);
}

std::string PlatformWindow::rendererName() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "unknown";
  return info.name;
}

bool PlatformWindow::saveScreenshot(const std::filesystem::path& file) const {
  // Read without alpha: the frame is opaque, and a PNG with the read alpha channel
  // could look holed in viewers.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (!shot) {
    eng::logError("app", std::string("screenshot: no memory for the picture: ") + SDL_GetError());
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels, shot->pitch) == 0;
  if (!ok) eng::logError("app", std::string("screenshot: cannot read the frame: ") + SDL_GetError());
  if (ok) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    ok = IMG_SavePNG(shot, file.string().c_str()) == 0;
    if (!ok) eng::logError("app", "screenshot: cannot write " + file.string() + ": " + IMG_GetError());
  }
  SDL_FreeSurface(shot);
  return ok;
}

void PlatformWindow::present() { SDL_RenderPresent(renderer_); }

}  // namespace app
