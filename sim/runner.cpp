// The runner's commands.
#include "engine/scene.h"
#include "engine/world.h"
#include "sim/runner.h"

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>

#include "core/scripted_input.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "services/address_opener.h"
#include "services/app_quit.h"
#include "services/clipboard.h"
#include "services/frame_read_back.h"
#include "ui/toast.h"
#include "sim/store_dump.h"
#include "sim/tree_dump.h"

namespace gf::sim {

// Reads a script line by line and turns each command into calls on a game process, on the save or
// on the clock. runScript feeds runLine, which splits off the command word and lets each command
// parse its own arguments. At most one of game_ and standalone_ is set: store() hands out the
// running game's store when there is one, and launch closes the standalone store first. The clock
// outlives the games, so time carries on from one launch to the next. The first outcome other than
// Ok ends the script without the normal save.
const char* const kUsage = R"(usage: glimmerfin-sim [--save-dir DIR] [--seed N] [SCRIPT|-]

Plays a script of commands, one per line ('#' starts a comment), against the game on
the save folder DIR (default: the normal save folder). With no SCRIPT or '-', the script
is read from standard input.

  now YYYY-MM-DD HH:MM:SS   set the local wall clock (zone from TZ); only while closed
  wait DURATION             let wall-clock time pass while the game is closed
  launch [SCENE]            start a game process (no scene: the normal start)
  run DURATION [STEP]       advance the running game in frames of STEP s (default 0.1)
  pause | resume            the app pause and resume notices
  quit                      the quit notice, the normal save; the process ends
  crash                     the process ends at once; unflushed changes are lost
  tap PATH                  tap the object at PATH of the scene tree (straight to it)
  tapat X Y                 a finger's tap at canvas point X Y (centre origin, y up):
                            it lands on whatever is drawn on top there
  type TEXT                 type TEXT into the text field being edited (tap it first),
                            then press Enter
  call PATH OPERATION [ARG] run a public operation (ARG: int, float, text or object path)
  get KEY                   print KEY=VALUE (KEY= when the key is missing)
  set KEY int|float|text VALUE
  delete KEY
  expect KEY VALUE          fail when the stored value differs (floats within 0.001;
                            VALUE <missing> expects no such key)
  dump                      print the whole store as one JSON object sorted by key
  tree [PATH]               print the object tree (* marks inactive objects, #tag,
                            [components], - marks a switched-off component)
  back                      the back key (Escape), pressed for one frame of 0.02 s
  toast                     print toast=TEXT, the last toast shown (toast= for none)

Addresses the game opens, text it copies and frames it reads back go to recorders:
the runner opens nothing outside. A game that quits by itself (the exit panel, the
back key twice) saves normally and ends its process, as quit does.

DURATION is a number with s, m, h or d: 90s, 5m, 2.5h, 3d.
get, set, delete, expect and dump work with a running game (through its store) and
without one (on the save itself). At the end of the script a running game quits.
Exit status: 0 all good, 1 an expect failed, 2 a bad command, argument, scene, path or
operation (the line number and a message go to standard error).
)";

namespace {

// Splits at white space into at most maxParts words, the last of which keeps its inner spaces.
// With 3, "name text hello world" gives "name", "text" and "hello world". A limit of 0 means no
// limit, since the size plus one is never 0.
std::vector<std::string> splitWords(const std::string& line, std::size_t maxParts) {
  std::vector<std::string> parts;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    if (parts.size() + 1 == maxParts) {
      std::string rest = line.substr(i);
      while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
      parts.push_back(rest);
      break;
    }
    std::size_t j = i;
    while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
    parts.push_back(line.substr(i, j - i));
    i = j;
  }
  return parts;
}

// Reads a local date and time into microseconds since 1970. On failure the output is left alone,
// except for a year outside 1970 to 9999, which sets it to -1 so the caller can give a better
// message. A real result is a multiple of 1,000,000 and so is never -1.
bool parseClock(const std::string& date, const std::string& time, std::int64_t* unixMicros) {
  int y, mo, d, h, mi, s;
  char c1, c2, c3, c4;
  std::istringstream ds(date), ts(time);
  // The eof test refuses trailing text: "2024-05-01x" leaves the x unread and fails.
  if (!(ds >> y >> c1 >> mo >> c2 >> d) || c1 != '-' || c2 != '-' || !ds.eof()) return false;
  if (!(ts >> h >> c3 >> mi >> c4 >> s) || c3 != ':' || c4 != ':' || !ts.eof()) return false;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) return false;
  if (y < 1970 || y > 9999) {
    *unixMicros = -1;  // a date, but not one the game's clocks hold
    return false;
  }
  std::int64_t secs;
  if (!eng::localCivilToUnix(y, mo, d, h, mi, s, &secs)) return false;
  *unixMicros = secs * 1000000;
  return true;
}

// Whether the clock can move on by `seconds` and stay in the years the game holds.
bool clockCanAdvance(const eng::ManualWallClock& clock, double seconds) {
  // Compares in seconds as a double, so a huge or infinite duration is refused here before it is
  // ever turned into microseconds.
  return seconds <= static_cast<double>(kLastClockMicros - clock.nowUnixMicros()) / 1e6;
}

}  // namespace

// The last character is the unit and all before it must be one number: "2.5h" is 2.5 times 3600,
// or 9000 seconds. Text without a unit fails, and *seconds is written only on success.
bool parseDuration(const std::string& text, double* seconds) {
  if (text.size() < 2) return false;
  const char unit = text.back();
  double scale = unit == 's' ? 1 : unit == 'm' ? 60 : unit == 'h' ? 3600 : unit == 'd' ? 86400 : 0;
  if (scale == 0) return false;
  const std::string number = text.substr(0, text.size() - 1);
  char* end = nullptr;
  double v = std::strtod(number.c_str(), &end);
  // The end pointer must reach the end of the number, which refuses "5xs"; strtod also accepts
  // "inf" and "nan", so those need the finite test.
  if (end != number.c_str() + number.size() || !std::isfinite(v) || v < 0) return false;
  *seconds = v * scale;
  return true;
}

// The clock starts at the computer's present time; a script that needs repeatable dates sets it
// with "now".
Runner::Runner(RunnerConfig config, std::ostream& out, std::ostream& err)
    : config_(std::move(config)), out_(out), err_(err), clock_(eng::SystemWallClock().nowUnixMicros()) {}

// Does not call finish(), so a caller that feeds runLine itself must do so to give a running game
// its quit notice.
Runner::~Runner() = default;

// After a true result game_ is null, so callers must not touch the game, its world or its input
// again.
bool Runner::endIfQuitAsked() {
  if (!game_ || !quitRequested(game_->world())) return false;
  eng::logInfo("sim", "the game quit by itself");
  game_->quit();
  game_.reset();
  return true;
}

// Returns the outcome as well as printing, so a command can report and leave in one statement.
Outcome Runner::error(int line, const std::string& message) {
  err_ << "line " << line << ": " << message << "\n";
  return Outcome::ScriptError;
}

// The store is dropped even when the write fails; the warning is then the only trace.
void Runner::closeStandaloneStore() {
  if (standalone_ && !standalone_->flush()) eng::logWarn("sim", "could not write the save");
  standalone_.reset();
}

// Opens the save on first use and keeps it for the commands that follow. An empty folder name
// gives a store in memory, which lasts only as long as standalone_ does. Null means the save could
// not be opened, with the reason in *why.
eng::Store* Runner::store(std::string* why) {
  if (game_) return &game_->store();
  if (!standalone_) {
    if (config_.saveDir.empty()) {
      standalone_ = eng::Store::inMemory();
    } else {
      standalone_ = eng::Store::open(config_.saveDir, why);
    }
  }
  return standalone_.get();
}

Outcome Runner::runScript(std::istream& script) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    Outcome o = runLine(line, number);
    if (o != Outcome::Ok) {
      // No save after an error: a running game ends as if it crashed.
      game_.reset();
      standalone_.reset();
      return o;
    }
  }
  // getline also ends the loop on a read error, and only bad() tells that from the normal end of
  // the script.
  if (script.bad()) {
    // A folder, or a read error part way: what was read ran, the rest cannot be known.
    game_.reset();
    standalone_.reset();
    return error(number + 1, "the script cannot be read (a folder, or a read error)");
  }
  finish();
  return Outcome::Ok;
}

void Runner::finish() {
  if (game_) {
    game_->quit();
    game_.reset();
  }
  closeStandaloneStore();
}

Outcome Runner::runLine(const std::string& rawLine, int n) {
  std::string line = rawLine;
  // Cuts at the first # wherever it stands, so a stored or typed text cannot contain one.
  if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
  auto words = splitWords(line, 2);
  if (words.empty()) return Outcome::Ok;
  const std::string cmd = words[0];
  const std::string rest = words.size() > 1 ? words[1] : std::string{};

  if (cmd == "now") {
    auto a = splitWords(rest, 0);
    std::int64_t micros = 0;
    if (a.size() != 2 || !parseClock(a[0], a[1], &micros)) {
      // Must come before the general message, as both cases arrive here as a failed parse.
      if (micros == -1) return error(n, "now: the date must lie in the years 1970 to 9999");
      return error(n, "now: expected YYYY-MM-DD HH:MM:SS");
    }
    // The year can be in range while the instant is not: midnight on 1970-01-01 in a zone east of
    // Greenwich lies before zero, and the last day of 9999 in UTC lies past the limit.
    if (micros < 0 || micros > kLastClockMicros) return error(n, "now: the date must lie in the years 1970 to 9999");
    if (game_) return error(n, "now: the game is running (quit or crash first)");
    clock_.set(micros);
    return Outcome::Ok;
  }
  if (cmd == "wait") {
    double secs;
    if (!parseDuration(rest, &secs)) return error(n, "wait: expected a duration such as 90s, 5m, 2.5h or 3d");
    if (game_) return error(n, "wait: the game is running (use run, or quit first)");
    if (!clockCanAdvance(clock_, secs)) return error(n, "wait: the clock would pass the year 9999");
    clock_.advanceSeconds(secs);
    return Outcome::Ok;
  }
  if (cmd == "launch") {
    if (game_) return error(n, "launch: a game is already running");
    // Writes out and closes the save before the game is created on the same folder, so values set
    // by earlier lines are there for it.
    closeStandaloneStore();
    GameConfig gc;
    gc.saveDir = config_.saveDir;
    gc.wallClock = &clock_;
    // Each launch gets its own seed, yet a replay gets the same ones: with seed 1 the first launch
    // uses 1 and the second 2.
    gc.seed = config_.seed + static_cast<std::uint64_t>(launches_++);
    gc.contentDir = config_.contentDir;
    gc.assetDir = config_.assetDir;
    std::string why;
    auto game = createGame(gc, &why);
    if (!game) return error(n, "launch: " + why);
    // Checked while the game is still a local, so a wrong scene name never becomes the running
    // game.
    if (!rest.empty() && game->world().scenes().indexOf(rest) < 0) return error(n, "launch: no scene named " + rest);
    game_ = std::move(game);
    // Nothing leaves the runner: pages, the clipboard and the frame go to recorders.
    installAddressOpener(game_->world(), std::make_shared<RecordingOpener>());
    // The recorders go in before launch() so that the first scene already finds them.
    installClipboard(game_->world(), std::make_shared<RecordingClipboard>());
    installFrameReadBack(game_->world(), std::make_shared<RecordingReadBack>());
    if (!game_->launch(rest)) return error(n, "launch: no scene named " + rest);
    return Outcome::Ok;
  }
  if (cmd == "run") {
    auto a = splitWords(rest, 0);
    double secs, step = 0.1;
    if (a.empty() || a.size() > 2 || !parseDuration(a[0], &secs))
      return error(n, "run: expected a duration such as 90s, 5m, 2.5h or 3d");
    if (a.size() == 2) {
      float f;
      // Written as !(f > 0) so that NaN is refused too; f <= 0 would let it through.
      if (!parseFloatArg(a[1], &f) || !(f > 0) || f > 60) return error(n, "run: STEP must be seconds above 0, at most 60");
      step = f;
    }
    if (!game_) return error(n, "run: no game is running (launch first)");
    if (!clockCanAdvance(clock_, secs)) return error(n, "run: the clock would pass the year 9999");
    // Counted in whole frames, so a run always ends: subtracting a step from a huge
    // remainder would leave it unchanged.
    const double frameCount = std::ceil(secs / step - 1e-9);
    // Compared as a double before the cast below, because converting a double too large for the
    // integer type is undefined.
    if (frameCount > static_cast<double>(kMaxRunFrames)) {
      std::ostringstream why;
      why << "run: " << a[0] << " in steps of " << step << " s is " << std::fixed << std::setprecision(0) << frameCount
          << " frames, more than the " << kMaxRunFrames << " one run may take (use a longer STEP or several runs)";
      return error(n, why.str());
    }
    // Whole frames; the last one is shortened so the run lasts exactly DURATION.
    const auto frames = static_cast<std::int64_t>(frameCount);
    // A run of 1s in steps of 0.3 takes four frames: 1 / 0.3 is 3.33, rounded up, so three frames
    // of 0.3 and a last one of 0.1. The small amount taken off before rounding keeps a quotient
    // just above a whole number from adding a frame. A run of 0s takes none.
    for (std::int64_t i = 0; i < frames; ++i) {
      const double dt = i + 1 < frames ? step : secs - static_cast<double>(frames - 1) * step;
      if (dt <= 1e-9) break;
      // The clock moves first, so the frame sees the wall time at its own end.
      clock_.advanceSeconds(dt);
      game_->frame(static_cast<float>(dt));
      // The game is gone once this is true, so the loop has to stop; the rest of the duration is
      // not added to the clock.
      if (endIfQuitAsked()) break;
    }
    return Outcome::Ok;
  }
  if (cmd == "back") {
    if (!game_) return error(n, "back: no game is running");
    if (!rest.empty()) return error(n, "back: takes no argument");
    eng::Input& input = game_->world().input();
    input.keyDown(eng::Key::Back);
    clock_.advanceSeconds(kBackFrameSeconds);
    game_->frame(kBackFrameSeconds);
    // Released before the quit check, which may destroy the game that owns this input.
    input.keyUp(eng::Key::Back);
    endIfQuitAsked();
    return Outcome::Ok;
  }
  if (cmd == "toast") {
    if (!game_) return error(n, "toast: no game is running");
    out_ << "toast=" << game_->world().context<ToastLog>().last() << "\n";
    return Outcome::Ok;
  }
  if (cmd == "pause" || cmd == "resume") {
    if (!game_) return error(n, cmd + ": no game is running");
    cmd == "pause" ? game_->pause() : game_->resume();
    return Outcome::Ok;
  }
  if (cmd == "quit") {
    if (!game_) return error(n, "quit: no game is running");
    game_->quit();
    game_.reset();
    return Outcome::Ok;
  }
  if (cmd == "crash") {
    if (!game_) return error(n, "crash: no game is running");
    game_.reset();  // no notice, no flush
    return Outcome::Ok;
  }
  if (cmd == "tapat") {
    if (!game_) return error(n, "tapat: no game is running");
    auto a = splitWords(rest, 0);
    float x, y;
    if (a.size() != 2 || !parseFloatArg(a[0], &x) || !parseFloatArg(a[1], &y)) return error(n, "tapat: expected X Y");
    // A tap that hits nothing is only logged; the script goes on.
    if (!game_->world().tapAt({x, y})) eng::logInfo("sim", "tap at " + a[0] + " " + a[1] + " did nothing");
    game_->world().flushDeferred();
    return Outcome::Ok;
  }
  if (cmd == "type") {
    if (!game_) return error(n, "type: no game is running");
    eng::InputField* field = eng::focusedInputField(game_->world());
    if (!field) return error(n, "type: no text field is being edited (tap one first)");
    field->type(rest);
    field->endEdit();
    game_->world().flushDeferred();
    return Outcome::Ok;
  }
  if (cmd == "tap" || cmd == "call") {
    if (!game_) return error(n, cmd + ": no game is running");
    // Runs the quit check from its destructor, so every return below is covered, and only after
    // the tap or call has finished with the world.
    struct QuitCheck {
      Runner& r;
      ~QuitCheck() { r.endIfQuitAsked(); }
    } quitCheck{*this};
    // A tap takes the whole rest as its path, spaces included. A call splits off path and
    // operation, so there only the argument may hold spaces.
    auto a = splitWords(rest, cmd == "call" ? 3 : 1);
    if (a.empty()) return error(n, cmd + ": expected a PATH");
    std::string why;
    if (cmd == "tap") {
      bool used = false;
      if (!tapByPath(game_->world(), a[0], &used, &why)) return error(n, "tap: " + why);
      if (!used) eng::logInfo("sim", "tap on " + a[0] + " did nothing");
      return Outcome::Ok;
    }
    if (a.size() < 2) return error(n, "call: expected PATH OPERATION [ARG]");
    if (!callByPath(game_->world(), a[0], a[1], a.size() > 2 ? a[2] : std::string{}, &why))
      return error(n, "call: " + why);
    return Outcome::Ok;
  }
  if (cmd == "get" || cmd == "set" || cmd == "delete" || cmd == "expect" || cmd == "dump") {
    std::string why;
    eng::Store* s = store(&why);
    if (!s) return error(n, cmd + ": " + why);
    if (cmd == "dump") {
      if (!rest.empty()) return error(n, "dump takes no argument");
      out_ << dumpStoreJson(*s) << "\n";
      return Outcome::Ok;
    }
    // The last part keeps its spaces, so set and expect can take a text of several words. For get
    // and delete a second part is an error.
    auto a = splitWords(rest, cmd == "set" ? 3 : 2);
    if (a.empty()) return error(n, cmd + ": expected a KEY");
    const std::string& key = a[0];
    if (cmd == "get") {
      if (a.size() != 1) return error(n, "get: expected one KEY");
      out_ << key << "=" << formatStoreValue(s->find(key)) << "\n";
      return Outcome::Ok;
    }
    if (cmd == "delete") {
      if (a.size() != 1) return error(n, "delete: expected one KEY");
      s->deleteKey(key);
    } else if (cmd == "set") {
      if (a.size() < 2) return error(n, "set: expected KEY int|float|text VALUE");
      const std::string& kind = a[1];
      // A missing value counts as empty, so "set KEY text" stores an empty text.
      const std::string value = a.size() > 2 ? a[2] : std::string{};
      if (kind == "int") {
        int v;
        if (!parseIntArg(value, &v)) return error(n, "set: " + value + " is not an int");
        s->setInt(key, v);
      } else if (kind == "float") {
        float v;
        if (!parseFloatArg(value, &v)) return error(n, "set: " + value + " is not a float");
        s->setFloat(key, v);
      } else if (kind == "text") {
        s->setString(key, value);
      } else {
        return error(n, "set: the kind must be int, float or text, not " + kind);
      }
    } else {  // expect
      const std::string expected = a.size() > 1 ? a[1] : std::string{};
      const eng::StoreValue* v = s->find(key);
      bool same;
      // Tested before the value's type, so this word always asks for an absent key and cannot
      // match a stored text that reads the same.
      if (expected == "<missing>") {
        same = v == nullptr;
      } else if (!v) {
        same = false;
      } else if (auto* i = std::get_if<int>(v)) {
        int e;
        same = parseIntArg(expected, &e) && e == *i;
      } else if (auto* f = std::get_if<float>(v)) {
        float e;
        // With 0.7 expected, a stored 0.7004 passes and 0.702 fails. NaN never compares equal,
        // even to itself, so it needs its own test.
        same = parseFloatArg(expected, &e) && (std::fabs(e - *f) <= 0.001f || (std::isnan(e) && std::isnan(*f)));
      } else {
        same = std::get<std::string>(*v) == expected;
      }
      if (!same) {
        err_ << "line " << n << ": expect " << key << ": expected " << expected << ", actual "
             << (v ? formatStoreValue(v) : std::string("<missing>")) << "\n";
        // Ends the script like an error, but with exit status 1.
        return Outcome::ExpectFailed;
      }
      // Returns before the flush below, which only set and delete reach.
      return Outcome::Ok;
    }
    // Writes without a game go to disk at once; with a game they behave as the game's.
    if (!game_ && !s->flush()) return error(n, cmd + ": the save could not be written");
    return Outcome::Ok;
  }
  if (cmd == "tree") {
    if (!game_) return error(n, "tree: no game is running");
    if (rest.empty()) {
      out_ << dumpTree(game_->world(), nullptr);
    } else {
      eng::GameObject* o = game_->world().find(rest);
      if (!o) return error(n, "tree: no object at " + rest);
      out_ << dumpTree(game_->world(), o);
    }
    return Outcome::Ok;
  }
  // Reached only when no command matched, since each branch above returns; a new command belongs
  // before this line.
  return error(n, "unknown command " + cmd);
}

}  // namespace gf::sim
