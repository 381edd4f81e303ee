// The headless runner: plays a script of commands against game processes on one save
// folder, with a wall clock it controls. Used by `glimmerfin-sim`, by flow tests and by
// players' and testers' tools. The command contract is printed by kUsage.
#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "game/assembly.h"

namespace gf::sim {

extern const char* const kUsage;

struct RunnerConfig {
  std::filesystem::path saveDir;
  std::uint64_t seed = 1;
  std::filesystem::path contentDir = GF_CONTENT_DIR;
  std::filesystem::path assetDir = GF_ASSET_DIR;
};

// Exit codes of a script run.
enum class Outcome { Ok = 0, ExpectFailed = 1, ScriptError = 2 };

class Runner {
 public:
  Runner(RunnerConfig config, std::ostream& out, std::ostream& err);
  ~Runner();

  // Runs every line; stops at the first failed expect or error.
  Outcome runScript(std::istream& script);
  // Runs one line (1-based number for messages); comments and blank lines do nothing.
  Outcome runLine(const std::string& line, int lineNumber);
  // Ends the script: a game still running gets the quit notice and saves.
  void finish();

  // For flow tests: the running game (null when closed) and the clock.
  [[nodiscard]] Game* game() { return game_.get(); }
  [[nodiscard]] eng::ManualWallClock& clock() { return clock_; }

 private:
  static constexpr float kBackFrameSeconds = 0.02f;
  Outcome error(int line, const std::string& message);
  // A game that asked to quit (exit panel, back key) gets the quit notice and its save;
  // true when it ended.
  bool endIfQuitAsked();
  eng::Store* store(std::string* why);  // the running game's store, or the save itself
  void closeStandaloneStore();

  RunnerConfig config_;
  std::ostream& out_;
  std::ostream& err_;
  eng::ManualWallClock clock_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<eng::Store> standalone_;
  int launches_ = 0;
};

// The wall clock the runner can set and move: 1970-01-01 00:00:00 UTC to the end of
// 9999 (less a day, so every local time zone still reads a year 9999 date), the years
// the game's clock texts hold.
inline constexpr std::int64_t kLastClockMicros = (253'402'300'799LL - 86'400) * 1'000'000;
// The frames one `run` may take: a month in steps of 0.1 s fits (25.9 million).
inline constexpr std::int64_t kMaxRunFrames = 50'000'000;

// Parses "90s", "5m", "2.5h", "3d" into seconds; false when malformed or negative.
[[nodiscard]] bool parseDuration(const std::string& text, double* seconds);

}  // namespace gf::sim
