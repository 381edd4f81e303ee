// The command line of the window game.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A scripted press at a moment of the run: "3 tap Canvas/HUD/ShopButton" or
// "4.5 call Tank/BgForMovement/SuppliesBackup FeedFishes" (the runner's tap and call).
struct ScriptedStep {
  double at = 0;        // seconds after the start
  std::string command;  // "tap PATH" or "call PATH OPERATION [ARG]"
};

struct AppOptions {
  std::filesystem::path saveDir;   // empty: the default save folder
  int windowWidth = 540;           // window size in points
  int windowHeight = 960;
  bool windowGiven = false;        // --window was given (no shrinking to the screen)
  std::filesystem::path screenshot;  // empty: no screenshot
  double screenshotAfter = 2;      // seconds of running before the screenshot
  int frames = 0;                  // > 0: run that many frames, print frame times, exit
  std::optional<std::uint64_t> seed;  // none: a fresh seed per run
  bool headless = false;           // hidden window on the software renderer (for Xvfb)
  bool demo = false;               // the frontend's own demo tank instead of the game's start
  std::string scene;               // empty: the normal start (the splash)
  std::filesystem::path assetDir;  // empty: the build's asset folder
  std::vector<ScriptedStep> steps;  // --do, in the order given
  bool help = false;
};

extern const char* const kUsage;

// Parses the arguments (without the program name). False with a message on a bad one.
[[nodiscard]] bool parseOptions(const std::vector<std::string>& args, AppOptions& out, std::string* error);

}  // namespace app
