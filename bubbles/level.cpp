// Level rules (targets, stars, powers) and the validated JSON file form.
#include "bubbles/level.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/json_text.h"

namespace bub {

using nlohmann::json;

namespace {

// A name's position here is its TargetType value: readTarget casts the position to the enum and
// targetName indexes with it, so the order must follow the enum.
constexpr std::array<std::string_view, 3> kTargetNames = {"clearAll", "popBalls", "freeFish"};
// parseLevel refuses any key that is not listed, so a new level field has to be added here as well
// as read.
constexpr std::array<std::string_view, 8> kKeys = {"colors", "moves", "continueMoves", "target",
                                                   "targetCount", "stars", "powers", "rows"};

std::string keyName(std::string_view key) {
  std::string name;
  name.reserve(key.size() + 2);
  name.append(1, '"').append(key).append(1, '"');
  return name;
}

// A whole number as written; an unsigned one beyond 63 bits would wrap to a negative.
bool isWhole(const json& value) {
  // The library reports unsigned numbers as integers too, hence the second test. A number written
  // as 3.0 is a float to it and is refused.
  return value.is_number_integer() &&
         (!value.is_number_unsigned() || value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX));
}

// Shortens long values for messages: above 40 characters, the first 37 are kept and three dots
// added.
std::string describe(const json& value) {
  std::string text = value.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// Collects the first problem of a level file as one message.
class Checker {
 public:
  // Holds only a view of the source name, so that text must outlive the checker. An empty error_
  // means no problem so far.
  explicit Checker(std::string_view source) : source_(source) {}
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Later failures are ignored once one is recorded, so a caller may carry on after a bad field
  // and still report the first. An empty `found` leaves out the last part of the message.
  void fail(const std::string& place, const std::string& expected, const std::string& found) {
    if (!ok()) return;
    error_ = std::string(source_) + ": " + place + ": expected " + expected;
    if (!found.empty()) error_ += ", found " + found;
  }

  // An integer field in lo..hi; a missing field is an error unless it has a default.
  int integer(const json& root, std::string_view key, int lo, int hi, std::optional<int> fallback = {}) {
    const std::string expected = "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    const auto it = root.find(key);
    if (it == root.end()) {
      // The default stands in only for a missing key and is not range-checked; a key that is
      // present with a bad value still fails.
      if (fallback) return *fallback;
      fail(keyName(key), expected, "nothing (the key is missing)");
      return lo;
    }
    // The range is tested as long long before narrowing, so 4294967297 is refused instead of
    // turning into 1.
    if (!isWhole(*it) || it->get<long long>() < lo || it->get<long long>() > hi) {
      fail(keyName(key), expected, describe(*it));
      // The low bound is only a filler that lets reading go on; callers must look at ok() before
      // relying on the result.
      return lo;
    }
    return static_cast<int>(it->get<long long>());
  }

  // The returned pointer refers into `root` and is valid only as long as it is. Null means the
  // failure is already recorded, so callers just return.
  const json* array(const json& root, std::string_view key, const std::string& expected) {
    const auto it = root.find(key);
    if (it == root.end()) {
      fail(keyName(key), expected, "nothing (the key is missing)");
      return nullptr;
    }
    if (!it->is_array()) {
      fail(keyName(key), expected, describe(*it));
      return nullptr;
    }
    return &*it;
  }

 private:
  std::string_view source_;
  std::string error_;
};

std::string charText(char ch) { return std::string{'\'', ch, '\''}; }

std::string rowPlace(int row) { return "\"rows\"[" + std::to_string(row) + "]"; }
// Rows are named from 0 as in the JSON array, columns from 1: row 2, col 4 reads `"rows"[2],
// column 5`.
std::string cellPlace(int row, int col) { return rowPlace(row) + ", column " + std::to_string(col + 1); }

void readTarget(const json& root, Checker& check, Level& level) {
  const auto it = root.find("target");
  const std::string expected = "one of \"clearAll\", \"popBalls\", \"freeFish\"";
  if (it == root.end()) return check.fail("\"target\"", expected, "nothing (the key is missing)");
  // A value that is not a text becomes an empty name, matches no target and ends in the same error
  // as an unknown name.
  const auto name = it->is_string() ? it->get<std::string>() : std::string();
  const auto known = std::find(kTargetNames.begin(), kTargetNames.end(), name);
  if (known == kTargetNames.end()) return check.fail("\"target\"", expected, describe(*it));
  level.target = static_cast<TargetType>(known - kTargetNames.begin());
}

void readStars(const json& root, Checker& check, Level& level) {
  const std::string expected = "3 whole-number scores above 0, each above the one before";
  const json* stars = check.array(root, "stars", expected);
  if (!stars) return;
  if (stars->size() != kStarCount) return check.fail("\"stars\"", expected, describe(*stars));
  // Starting at 0 makes the first score at least 1, and each later one must be strictly higher:
  // [100, 100, 200] fails at "stars"[1].
  int previous = 0;
  for (int i = 0; i < kStarCount; ++i) {
    const json& s = (*stars)[i];
    if (!isWhole(s) || s.get<long long>() <= previous || s.get<long long>() > 100000000) {
      return check.fail("\"stars\"[" + std::to_string(i) + "]", expected, describe(s));
    }
    previous = static_cast<int>(s.get<long long>());
    level.stars[i] = previous;
  }
}

void readPowers(const json& root, Checker& check, Level& level) {
  const std::string expected = std::to_string(kPowerCount) + " flags (true/false or 1/0), one per lamp power 1.." +
                               std::to_string(kPowerCount);
  const json* powers = check.array(root, "powers", expected);
  if (!powers) return;
  // The length is checked before the loop indexes the array. Entry 0 belongs to power 1, as
  // powerAllowed reads it.
  if (powers->size() != kPowerCount) return check.fail("\"powers\"", expected, describe(*powers));
  for (int i = 0; i < kPowerCount; ++i) {
    const json& p = (*powers)[i];
    if (p.is_boolean()) {
      level.powers[i] = p.get<bool>();
    } else if (isWhole(p) && (p.get<long long>() == 0 || p.get<long long>() == 1)) {
      level.powers[i] = p.get<long long>() == 1;
    } else {
      return check.fail("\"powers\"[" + std::to_string(i) + "]", expected, describe(p));
    }
  }
}

// Names only the characters this level may use: with 4 colours the ranges are '0'-'3' and 'a'-'d'.
std::string cellExpectation(int colors) {
  const char lastDigit = static_cast<char>('0' + colors - 1);
  const char lastFish = static_cast<char>('a' + colors - 1);
  return "'.', '#', a colour '0'-'" + std::string(1, lastDigit) + "' or a fish 'a'-'" + std::string(1, lastFish) + "'";
}

// Fills level.board cell by cell and needs level.colors to be read already. A failure returns at
// once and can leave the board partly filled.
void readRows(const json& root, Checker& check, Level& level) {
  const std::string expected = "1 to " + std::to_string(kMaxLevelRows) + " row texts";
  const json* rows = check.array(root, "rows", expected);
  if (!rows) return;
  if (rows->empty() || rows->size() > kMaxLevelRows) return check.fail("\"rows\"", expected, describe(*rows));
  for (int row = 0; row < static_cast<int>(rows->size()) && check.ok(); ++row) {
    const json& text = (*rows)[row];
    const int width = rowWidth(row);
    const std::string widthText = std::to_string(width) + " cells (row " + std::to_string(row) + " is " +
                                  (row % 2 == 0 ? "an even" : "an odd") + " row)";
    if (!text.is_string()) return check.fail(rowPlace(row), "a text of " + widthText, describe(text));
    const std::string cells = text.get<std::string>();
    // The length must match exactly, 12 for even rows and 11 for odd ones, so the loop below can
    // index `cells` up to `width`.
    if (static_cast<int>(cells.size()) != width) {
      return check.fail(rowPlace(row), widthText, std::to_string(cells.size()));
    }
    for (int col = 0; col < width; ++col) {
      const std::optional<Bubble> b = bubbleFromChar(cells[col]);
      // bubbleFromChar accepts all six colours, so the level's own limit is applied here: with 4
      // colours, '4' and 'e' are refused.
      if (!b || (b->hasColor() && b->color >= level.colors)) {
        return check.fail(cellPlace(row, col), cellExpectation(level.colors), charText(cells[col]));
      }
      // heldFromCeiling counts everything in row 0 as held, so a stone there would stay for the
      // whole level.
      if (row == 0 && b->kind == BubbleKind::Stone) {
        return check.fail(cellPlace(row, col), "no stone in row 0 (nothing could ever make it fall)", "'#'");
      }
      level.board.set({row, col}, *b);
    }
  }
}

// Every bubble must hang from row 0, or it would fall before the first shot.
void checkHanging(Checker& check, const Level& level) {
  // After an earlier failure the board may be incomplete, and judging it would make no sense.
  if (!check.ok()) return;
  bool topRowUsed = false;
  for (int col = 0; col < rowWidth(0); ++col) topRowUsed = topRowUsed || level.board.occupied({0, col});
  // Without this test a board with no bubbles at all would pass, since the loop below looks only
  // for loose ones.
  if (!topRowUsed) return check.fail(rowPlace(0), "at least one bubble in the top row", "an empty row");
  const CellMarks held = heldFromCeiling(level.board);
  for (int i = 0; i < kCellCount; ++i) {
    const Cell c = cellFromIndex(i);
    // Skips the unused last slot of odd rows, such as index 23, which maps to row 1, column 11.
    if (isOnBoard(c) && level.board.occupied(c) && !held[i]) {
      return check.fail(cellPlace(c.row, c.col), "every bubble to hang from row 0 through other bubbles",
                        "a bubble held by nothing");
    }
  }
}

// Runs after the rows are read, because the allowed count and the fish test both depend on the
// filled board.
void checkTarget(const json& root, Checker& check, Level& level) {
  if (!check.ok()) return;
  const bool hasCount = root.contains("targetCount");
  if (level.target == TargetType::PopBalls) {
    // The count may not exceed the bubbles on the board; std::max keeps the range from ever
    // reading 1 to 0.
    level.targetCount = check.integer(root, "targetCount", 1, std::max(1, level.board.count()));
  } else if (hasCount) {
    // A count given for another target is refused, not silently ignored. Knowing that the key
    // exists also makes the lookup on the const object valid.
    check.fail("\"targetCount\"", "no count for the target \"" + std::string(targetName(level.target)) + "\"",
               describe(root["targetCount"]));
  }
  // With no fish, targetTotal would be 0 and there would be nothing to free.
  if (level.target == TargetType::FreeFish && level.board.countOf(BubbleKind::Fish) == 0) {
    check.fail("\"rows\"", "at least one fish bubble ('a'-'f') for the target \"freeFish\"", "none");
  }
}

}  // namespace

// A value outside the list reads as "clearAll". The views point at constants, so they stay valid.
std::string_view targetName(TargetType type) {
  const auto i = static_cast<std::size_t>(type);
  return i < kTargetNames.size() ? kTargetNames[i] : std::string_view("clearAll");
}

// Works from the level's own board, so it gives the total at the start of play. Clearing counts
// every filled cell, stones included.
int targetTotal(const Level& level) {
  switch (level.target) {
    case TargetType::ClearAll: return level.board.count();
    case TargetType::PopBalls: return level.targetCount;
    case TargetType::FreeFish: return level.board.countOf(BubbleKind::Fish);
  }
  return 0;
}

// Counts the thresholds reached, with at least one star for a win. With stars 100, 200, 300, a won
// score of 250 gives 2 and 50 gives 1, while a loss gives 0.
int starsForScore(const Level& level, int score, bool won) {
  if (!won) return 0;
  int stars = 0;
  for (const int threshold : level.stars) stars += (score >= threshold) ? 1 : 0;
  return std::max(1, stars);
}

bool powerAllowed(const Level& level, int powerNumber) {
  // The range test comes first, so number 0 (no power) returns false without touching the array.
  return powerNumber >= 1 && powerNumber <= kPowerCount && level.powers[powerNumber - 1];
}

// Either returns a complete level with an empty error, or no level and one message that names the
// source. The number comes from the caller, as it is not among the file's keys.
LevelLoad parseLevel(std::string_view text, std::string_view source, int number) {
  json root;
  if (std::string error; !eng::parseJsonText(text, &root, &error)) {
    return {std::nullopt, std::string(source) + ": (whole file): expected valid JSON, found an error: " + error};
  }
  Checker check(source);
  if (!root.is_object()) {
    check.fail("(top level)", "an object with the keys colors, moves, target, stars, powers, rows", describe(root));
    return {std::nullopt, check.error()};
  }
  // Unknown keys are checked before the fields are read, so a misspelt "move" is reported itself
  // and not as a missing "moves".
  for (const auto& [key, value] : root.items()) {
    if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end()) {
      check.fail(keyName(key), "one of the keys colors, moves, continueMoves, target, targetCount, stars, powers, rows",
                 "an unknown key");
    }
  }
  Level level;
  level.number = number;
  // Colours must come before the rows, whose cells are checked against them. The three integer
  // reads need no guard between them because only the first failure is kept.
  level.colors = check.integer(root, "colors", kMinColors, kColorCount);
  level.moves = check.integer(root, "moves", 1, kMaxMoves);
  level.continueMoves = check.integer(root, "continueMoves", 1, kMaxContinueMoves, 5);
  if (check.ok()) readTarget(root, check, level);
  if (check.ok()) readStars(root, check, level);
  if (check.ok()) readPowers(root, check, level);
  if (check.ok()) readRows(root, check, level);
  // This check and the next test ok() themselves; hanging comes first, so the target is judged on
  // a board known to be sound.
  checkHanging(check, level);
  checkTarget(root, check, level);
  if (!check.ok()) return {std::nullopt, check.error()};
  return {std::move(level), {}};
}

LevelLoad loadLevelFile(const std::filesystem::path& path, int number) {
  // Binary mode hands the bytes over unchanged; the JSON parser accepts carriage returns as white
  // space.
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, path.string() + ": (whole file): expected a readable level file, found none"};
  std::ostringstream text;
  text << in.rdbuf();
  return parseLevel(text.str(), path.string(), number);
}

// Writes the keys in a fixed order with one board row per line. The level's number is left out,
// and rows below the lowest bubble are dropped by rowsText.
std::string levelToJson(const Level& level) {
  std::ostringstream out;
  out << "{\n";
  out << "  \"colors\": " << level.colors << ",\n";
  out << "  \"moves\": " << level.moves << ",\n";
  out << "  \"continueMoves\": " << level.continueMoves << ",\n";
  out << "  \"target\": " << json(std::string(targetName(level.target))).dump() << ",\n";
  // Written only for this target, because checkTarget refuses the key for the others.
  if (level.target == TargetType::PopBalls) out << "  \"targetCount\": " << level.targetCount << ",\n";
  out << "  \"stars\": [" << level.stars[0] << ", " << level.stars[1] << ", " << level.stars[2] << "],\n";
  out << "  \"powers\": [";
  for (int i = 0; i < kPowerCount; ++i) out << (i ? ", " : "") << (level.powers[i] ? "true" : "false");
  out << "],\n";
  out << "  \"rows\": [\n";
  const std::vector<std::string> rows = level.board.rowsText();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The last row gets no comma, since JSON does not allow a trailing one.
    out << "    " << json(rows[i]).dump() << (i + 1 < rows.size() ? ",\n" : "\n");
  }
  out << "  ]\n}\n";
  return out.str();
}

}  // namespace bub
