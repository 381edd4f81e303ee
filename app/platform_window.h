// The game window and its renderer: a resizable, high-DPI aware window whose output
// shows the portrait canvas letterboxed.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/letterbox.h"

struct SDL_Window;
struct SDL_Renderer;

namespace app {

struct WindowDef {
  std::string title = "Glimmerfin";
  int width = 540;   // points
  int height = 960;  // points
  bool fitToScreen = true;  // shrink (keeping the shape) when the screen is smaller
  bool hidden = false;
  bool vsync = true;
};

class PlatformWindow {
 public:
  // Opens the window and its renderer (SDL video must be initialised). Null with a
  // message when neither an accelerated nor a software renderer can be made.
  [[nodiscard]] static std::unique_ptr<PlatformWindow> open(const WindowDef& def, std::string* error);
  ~PlatformWindow();
  PlatformWindow(const PlatformWindow&) = delete;
  PlatformWindow& operator=(const PlatformWindow&) = delete;

  [[nodiscard]] SDL_Window* window() const { return window_; }
  [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
  // The canvas fitted into the current output size (changes when the window is resized).
  [[nodiscard]] Letterbox letterbox() const;
  // Name of the renderer in use ("opengl", "software", ...).
  [[nodiscard]] std::string rendererName() const;
  // Writes the frame drawn so far (before present) as a PNG; false with a log line.
  [[nodiscard]] bool saveScreenshot(const std::filesystem::path& file) const;
  void present();

 private:
  PlatformWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace app
