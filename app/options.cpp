// Command-line parsing: every flag is checked so a typo fails loudly instead of being
// ignored by a game that then silently uses another save folder.
#include "app/options.h"

#include <charconv>
#include <cstdio>

namespace app {

// Turns the command line into AppOptions in one left-to-right pass, stopping at the first bad
// argument with a message for the caller. Flags with a value take the next argument, and the
// number parsers below accept a text only when it is consumed whole and fits. Repeating a flag
// overwrites its earlier value, except --do, whose steps add up.
const char* const kUsage =
    "usage: glimmerfin [options]\n"
    "  --save-dir DIR        save folder (default: $XDG_DATA_HOME/glimmerfin)\n"
    "  --window WxH          window size in points (default 540x960)\n"
    "  --screenshot FILE     write a PNG of the rendered frame, then quit normally\n"
    "  --after SECONDS       when to take the screenshot (default 2)\n"
    "  --do \"S tap PATH\"     at S seconds, tap the control at PATH (as glimmerfin-sim's tap);\n"
    "  --do \"S call PATH OP [ARG]\"  or run an operation; repeatable, for tests and screenshots\n"
    "  --frames N            run N frames, print median and p99 frame times, then quit\n"
    "  --seed N              random seed (default: a fresh one)\n"
    "  --headless            hidden window on the software renderer (for Xvfb); no desktop reminder\n"
    "  --scene NAME          start in that scene instead of the splash\n"
    "  --demo                the frontend's demo tank (100 fish, 50 decorations, HUD)\n"
    "  --asset-dir DIR       generated sprites and sounds (default: the build's assets)\n"
    "  --help                this text\n"
    "Environment: SDL_RENDER_DRIVER=software (or opengl, ...) picks the renderer,\n"
    "SDL_AUDIODRIVER=dummy plays into nothing, GF_DRAW_THREADS=N draws the software\n"
    "renderer's frame on N threads (default: the hardware threads, at most 8).\n";

namespace {

// Succeeds only if from_chars uses up the whole text, so "12x", an empty text and a leading space
// or plus sign are refused, as is a number too big for T. With "12x" it returns false but has
// already stored 12 in out.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// no number. Both sides must lie in 64 to 16384, ends included.
bool parseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w >= 64 && h >= 64 &&
         w <= 16384 && h <= 16384;
}

// The upper bound also refuses infinity, which from_chars can read from text.
bool parseSeconds(const std::string& text, double& out) {
  // from_chars for double is fine in g++ 12; reject negatives and NaN.
  return parseNumber(text, out) && out >= 0 && out < 1e6;
}

}  // namespace

bool parseOptions(const std::vector<std::string>& args, AppOptions& out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    // Steps i onto the value, so call it once per flag. It has no bounds check: a new flag with a
    // value must join the !hasValue list below, or args[++i] reads past the end when that flag
    // comes last.
    auto value = [&]() -> const std::string& { return args[++i]; };
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--demo") {
      out.demo = true;
    } else if (!hasValue && (a == "--save-dir" || a == "--window" || a == "--screenshot" || a == "--after" ||
                             a == "--frames" || a == "--seed" || a == "--scene" || a == "--asset-dir" ||
                             a == "--do")) {
      return fail(a + " needs a value");
    } else if (a == "--save-dir") {
      out.saveDir = value();
      if (out.saveDir.empty()) return fail("--save-dir needs a folder");
    } else if (a == "--asset-dir") {
      out.assetDir = value();
    } else if (a == "--window") {
      if (!parseSize(value(), out.windowWidth, out.windowHeight))
        return fail("--window takes WIDTHxHEIGHT in points, e.g. 540x960");
      out.windowGiven = true;
    } else if (a == "--screenshot") {
      out.screenshot = value();
      if (out.screenshot.empty()) return fail("--screenshot needs a file name");
    } else if (a == "--after") {
      if (!parseSeconds(value(), out.screenshotAfter)) return fail("--after takes seconds, e.g. 2.5");
    } else if (a == "--frames") {
      if (!parseNumber(value(), out.frames) || out.frames <= 0) return fail("--frames takes a positive count");
    } else if (a == "--seed") {
      // Unsigned, so a minus sign is refused; out.seed is left alone unless the text parses.
      std::uint64_t seed = 0;
      if (!parseNumber(value(), seed)) return fail("--seed takes a whole number");
      out.seed = seed;
    } else if (a == "--scene") {
      out.scene = value();
    } else if (a == "--do") {
      const std::string& step = value();
      // Only the first space splits: "3 tap Canvas/HUD/ShopButton" gives at = 3 and the command
      // "tap Canvas/HUD/ShopButton"; later spaces stay in the command.
      const auto space = step.find(' ');
      ScriptedStep parsed;
      if (space == std::string::npos || !parseSeconds(step.substr(0, space), parsed.at))
        return fail("--do takes \"SECONDS tap PATH\" or \"SECONDS call PATH OPERATION [ARG]\"");
      parsed.command = step.substr(space + 1);
      if (parsed.command.rfind("tap ", 0) != 0 && parsed.command.rfind("call ", 0) != 0)
        return fail("--do: the command must be tap or call, not " + parsed.command);
      out.steps.push_back(parsed);
    } else {
      return fail("unknown option " + a);
    }
  }
  // Checked after the loop, so the order of the two flags does not matter.
  if (out.demo && !out.scene.empty()) return fail("--demo and --scene exclude each other");
  return true;
}

}  // namespace app
