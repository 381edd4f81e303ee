// The fuzz targets over the saved game's decoders, the content and level loaders, the
// settings loader and the store's opener.
#include "tests/fuzz/fuzz_targets.h"

#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "aquarium/egg_content.h"
#include "aquarium/fish_tables.h"
#include "bubbles/level.h"
#include "core/content.h"
#include "core/prefs.h"
#include "core/timestamp.h"
#include "engine/clock.h"
#include "engine/json_text.h"
#include "engine/log.h"
#include "engine/store.h"
#include "progression/item_tutorials_content.h"
#include "services/settings.h"
#include "shop/revival_prices.h"
#include "shop/shop_content.h"

namespace fuzz {
namespace {

std::string_view textOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

void quiet() {
  static const bool done = [] {
    eng::setLogToStderr(false);
    return true;
  }();
  (void)done;
}

// A folder of this process for the targets that need files, in memory where the system
// has such a folder: every case of the store target syncs its file.
const std::filesystem::path& scratch() {
  static const std::filesystem::path dir = [] {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    auto d = base / ("gf-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    static const std::string made = d.string();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(made, ignored);
    });
    return d;
  }();
  return dir;
}

void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A parsed timestamp is an instant that encodes back to a text reading the same, and
// the calculator reads any text as a finite number of minutes.
void timestampTarget(const std::uint8_t* data, std::size_t size) {
  quiet();
  const std::string text(textOf(data, size));
  if (const auto t = gf::parseTimestamp(text)) {
    const auto again = gf::parseTimestamp(gf::encodeTimestamp(*t));
    if (!again || *again != *t) broken("timestamp", "a parsed instant encodes back to itself");
  }
  static eng::ManualWallClock clock(1'780'000'000'000'000);
  const float minutes = gf::TimeDiffernceCalculator(text, clock);
  if (!std::isfinite(minutes)) broken("timestamp", "the calculator gives a finite number of minutes");
  (void)gf::wholeHours(minutes);
}

// A decoded vector encodes back to the same bits; a position read from any text is
// finite.
void vectorTarget(const std::uint8_t* data, std::size_t size) {
  quiet();
  const std::string_view text = textOf(data, size);
  const gf::DecodedVector d = gf::decodeVector(text);
  if (d.fault == gf::VectorFault::None) {
    const gf::DecodedVector again = gf::decodeVector(gf::encodeVector(d.value));
    if (again.fault != gf::VectorFault::None || std::bit_cast<std::uint32_t>(again.value.x) != std::bit_cast<std::uint32_t>(d.value.x) ||
        std::bit_cast<std::uint32_t>(again.value.y) != std::bit_cast<std::uint32_t>(d.value.y) ||
        std::bit_cast<std::uint32_t>(again.value.z) != std::bit_cast<std::uint32_t>(d.value.z))
      broken("vector", "a decoded vector encodes back to the same bits");
  }
  static auto store = eng::Store::inMemory();
  store->setString("pos1", std::string(text));
  const eng::Vec3 at = gf::readFiniteVector(*store, "pos1");
  if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) broken("vector", "a position is finite");
}

// Every content table's loader takes the document or refuses it with a ContentError;
// nothing else may escape.
void contentTarget(const std::uint8_t* data, std::size_t size) {
  quiet();
  nlohmann::json doc;
  std::string error;
  if (!eng::parseJsonText(textOf(data, size), &doc, &error)) {
    if (error.rfind("line ", 0) != 0) broken("content", "a refused text names its line");
    return;
  }
  auto refusedOrRead = [&](auto parse) {
    try {
      (void)parse();
    } catch (const gf::ContentError&) {
    }
  };
  refusedOrRead([&] { return gf::parseFishTables(doc, "fish.json"); });
  refusedOrRead([&] { return gf::parseShopContent(doc, "shop.json"); });
  refusedOrRead([&] { return gf::parseRevivalTuning(doc, "revival.json"); });
  refusedOrRead([&] { return gf::parseEggTuning(doc, "eggs.json"); });
  refusedOrRead([&] { return gf::parseItemHints(doc, "hints.json"); });
}

// A level file reads or is refused with its name; a level read writes back to a file
// that reads as the same level.
void levelTarget(const std::uint8_t* data, std::size_t size) {
  quiet();
  const bub::LevelLoad load = bub::parseLevel(textOf(data, size), "fuzz.json", 1);
  if (!load.level) {
    if (load.error.rfind("fuzz.json: ", 0) != 0) broken("level", "a refused level names its file");
    return;
  }
  const bub::LevelLoad again = bub::parseLevel(bub::levelToJson(*load.level), "again.json", 1);
  if (!again.level) broken("level", "a level read writes back to a level file");
  if (!(again.level->board == load.level->board) || again.level->moves != load.level->moves ||
      again.level->stars != load.level->stars)
    broken("level", "a level written back reads as the same level");
}

// The settings file reads into settings or errors; nothing escapes.
void settingsTarget(const std::uint8_t* data, std::size_t size) {
  quiet();
  const auto file = scratch() / gf::kSettingsFileName;
  writeBytes(file, textOf(data, size));
  const gf::SettingsLoad load = gf::loadSettings(file);
  for (const std::string& e : load.errors)
    if (e.find(file.string()) == std::string::npos) broken("settings", "every error names the file");
}

// Whatever bytes lie where the save goes, the store opens, takes a write and reads it
// back after a reopen (a damaged file moved aside, never written into).
void storeTarget(const std::uint8_t* data, std::size_t size) {
  quiet();
  const auto dir = scratch() / "save";
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  writeBytes(dir / eng::Store::kFileName, textOf(data, size));
  std::string why;
  {
    auto store = eng::Store::open(dir, &why);
    if (!store) broken("store", "a save folder with any file in it opens");
    store->setInt("fuzz.mark", 7);
    if (!store->flush()) broken("store", "the opened save takes a write");
  }
  auto again = eng::Store::open(dir, &why);
  if (!again || again->getInt("fuzz.mark") != 7) broken("store", "the write is there after a reopen");
}

}  // namespace

[[noreturn]] void broken(const char* target, const char* rule) {
  std::fprintf(stderr, "fuzz target %s: broke the rule: %s\n", target, rule);
  std::abort();
}

const std::vector<Target>& targets() {
  static const std::vector<Target> all = {
      // Cases per replay: about a second or less each on a desktop machine.
      {"timestamp", timestampTarget, 200000}, {"vector", vectorTarget, 200000}, {"content", contentTarget, 20000},
      {"level", levelTarget, 50000},          {"settings", settingsTarget, 5000}, {"store", storeTarget, 1000},
  };
  return all;
}

const Target* findTarget(std::string_view name) {
  for (const Target& t : targets())
    if (name == t.name) return &t;
  return nullptr;
}

}  // namespace fuzz
