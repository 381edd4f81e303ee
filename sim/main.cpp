// glimmerfin-sim: plays a script against the game with no window.
#include <cstring>
#include <fstream>
#include <iostream>

#include "core/save_folder.h"
#include "sim/runner.h"

// Turns the command line into a runner configuration, plays one script from a file or from
// standard input, and returns the script's outcome as the exit status. Options and the script path
// may come in either order, and bad arguments end with status 2 before a runner exists.
int main(int argc, char** argv) {
  gf::sim::RunnerConfig config;
  std::string scriptPath;
  bool saveDirGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << gf::sim::kUsage;
      return 0;
    }
    // An option given last, without its value, fails this test and the seed test and is reported
    // as unknown.
    if (a == "--save-dir" && i + 1 < argc) {
      config.saveDir = argv[++i];
      saveDirGiven = true;
    } else if (a == "--seed" && i + 1 < argc) {
      char* end = nullptr;
      config.seed = std::strtoull(argv[++i], &end, 10);
      if (*end != '\0') {
        std::cerr << "glimmerfin-sim: --seed takes a whole number\n";
        return 2;
      }
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      std::cerr << "glimmerfin-sim: unknown option " << a << "\n" << gf::sim::kUsage;
      return 2;
    } else if (scriptPath.empty()) {
      scriptPath = a;
    } else {
      std::cerr << "glimmerfin-sim: only one script may be given\n";
      return 2;
    }
  }
  // Tests the flag, not the path, so an explicitly empty folder stays empty.
  if (!saveDirGiven) config.saveDir = gf::defaultSaveFolder();
  gf::sim::Runner runner(config, std::cout, std::cerr);
  gf::sim::Outcome outcome;
  if (scriptPath.empty() || scriptPath == "-") {
    outcome = runner.runScript(std::cin);
  } else {
    std::ifstream in(scriptPath);
    if (!in) {
      std::cerr << "glimmerfin-sim: cannot read " << scriptPath << "\n";
      return 2;
    }
    outcome = runner.runScript(in);
  }
  return static_cast<int>(outcome);
}
