// bubbles-levelgen OUTDIR --seed N [--count N]: writes the level files 1.json..N.json.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "bubbles/level_files.h"
#include "bubbles/levelgen.h"

namespace {

// Turns a seed into a folder of level files, finishing and writing one level before starting the
// next. The whole command line is checked before the disk is touched, so a wrong one exits with 2
// and changes nothing. A later failure exits with 1 and leaves the files already written in place.
int usage() {
  std::fprintf(stderr, "usage: bubbles-levelgen OUTDIR --seed N [--count N]\n");
  return 2;
}

// The end check refuses trailing text: "12x" parses as 12 but stops at the x. A number too large
// for T fails through ec.
template <class T>
bool parseNumber(std::string_view text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path outDir;
  std::uint64_t seed = 0;
  // Kept apart from the value because 0 is a valid seed.
  bool haveSeed = false;
  int count = bub::kGeneratedLevels;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A flag given last, without its value, fails this test and is also barred from being the
    // folder, so it ends in usage.
    if (arg == "--seed" && i + 1 < argc) {
      if (!parseNumber(argv[++i], seed)) return usage();
      haveSeed = true;
    } else if (arg == "--count" && i + 1 < argc) {
      if (!parseNumber(argv[++i], count) || count < 1) return usage();
    } else if (outDir.empty() && !arg.starts_with("--")) {
      outDir = arg;
    } else {
      return usage();
    }
  }
  if (outDir.empty() || !haveSeed) return usage();

  std::error_code ec;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    std::fprintf(stderr, "bubbles-levelgen: cannot create %s: %s\n", outDir.string().c_str(), ec.message().c_str());
    return 1;
  }
  for (int n = 1; n <= count; ++n) {
    const bub::GeneratedLevel gen = bub::generateLevel(n, seed);
    // Stopping keeps the numbering whole, since countLevelFiles would end at a skipped number.
    if (!gen.check.won) {
      std::fprintf(stderr, "bubbles-levelgen: level %d: no layout the bot can win in %d attempts\n", n, gen.attempts);
      return 1;
    }
    const std::filesystem::path path = bub::levelFilePath(outDir, n);
    std::ofstream out(path, std::ios::binary);
    out << bub::levelToJson(gen.level);
    // A failed open shows up here too, as it leaves the stream in a failed state.
    if (!out) {
      std::fprintf(stderr, "bubbles-levelgen: cannot write %s\n", path.string().c_str());
      return 1;
    }
    const bub::Level& level = gen.level;
    // Passing true as won holds because a lost check has already returned above.
    std::printf("level %3d: %d colours, %2d rows, %-8s %2d moves, bot %2d shots, %d stars, %d attempt(s)\n", n,
                level.colors, level.board.usedRows(), std::string(bub::targetName(level.target)).c_str(),
                level.moves, gen.check.shots, bub::starsForScore(level, gen.check.score, true), gen.attempts);
  }
  return 0;
}
