// The window game: Init (SDL, window, game, audio), the frame loop (events, Update,
// Draw), and Shutdown through the game's normal quit so the save is written.
#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "app/launch_time.h"
#include "app/options.h"

namespace app {

class App {
 public:
  // Init. Null with a message when the window, the save or the content cannot be had.
  // `launch`: what the start figures count from (app/launch_time.h).
  [[nodiscard]] static std::unique_ptr<App> create(const AppOptions& options, const LaunchTime& launch,
                                                   std::string* error);
  ~App();  // Shutdown
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Runs frames until the window closes (or the screenshot / frame count is done), then
  // quits the game normally. Returns the process exit status.
  int run();

 private:
  struct Parts;
  App() = default;
  void update(float dt);
  void draw();
  static void runScriptedSteps(Parts& p);
  void report() const;
  std::unique_ptr<Parts> p_;
};

}  // namespace app
