// Level files: reading a good one, clear errors for bad ones, stars and powers, which
// file plays for a level number, and every level file the game ships.
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "bubbles/level.h"
#include "bubbles/level_files.h"
#include "tests/bubbles/test_support.h"

namespace {

// The fixtures are kept apart from the shipped levels, since nearly all of them are broken on
// purpose.
const std::filesystem::path kFixtures = std::filesystem::path(GF_TEST_DATA_DIR) / "bubbles/fixtures/levels";

// The level number comes from the caller, not from the file's name or text: good.json becomes
// level 7. The second half writes the level out, parses that text and compares the fields, so a
// key the writer forgets or the reader misreads shows up here.
TEST(BubbleLevel, ReadsAGoodFileAndWritesItBackTheSame) {
  const bub::LevelLoad load = bub::loadLevelFile(kFixtures / "good.json", 7);
  ASSERT_TRUE(load.level.has_value()) << load.error;
  const bub::Level& level = *load.level;
  EXPECT_EQ(level.number, 7);
  EXPECT_EQ(level.colors, 3);
  EXPECT_EQ(level.moves, 20);
  EXPECT_EQ(level.continueMoves, 4);
  EXPECT_EQ(level.target, bub::TargetType::PopBalls);
  // For a pop target the total is the file's targetCount, not the 23 bubbles on the board.
  EXPECT_EQ(bub::targetTotal(level), 12);
  EXPECT_EQ(level.stars, (std::array<int, 3>{100, 200, 300}));
  EXPECT_EQ(level.powers, (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(level.board.count(), 23);
  EXPECT_EQ(level.board.at({1, 1}), bub::Bubble::fish(0));
  EXPECT_EQ(level.board.at({1, 5}), bub::Bubble::stone());
  EXPECT_EQ(level.board.at({2, 10}), bub::Bubble::plain(2));

  const bub::LevelLoad again = bub::parseLevel(bub::levelToJson(level), "written", 7);
  ASSERT_TRUE(again.level.has_value()) << again.error;
  EXPECT_TRUE(again.level->board == level.board);
  EXPECT_EQ(again.level->targetCount, level.targetCount);
  EXPECT_EQ(again.level->stars, level.stars);
  EXPECT_EQ(again.level->powers, level.powers);
  EXPECT_EQ(again.level->continueMoves, level.continueMoves);
}

// Each fixture has one fault, and the table pins the wording a level author gets to see. In these
// messages rows count from 0 but columns from 1: "rows"[2], column 12 is the last cell of an even
// row. The colour limits follow the file's own colour count, so with three colours '4' is refused
// although other levels may use it.
TEST(BubbleLevel, BadFilesNameTheFileThePlaceAndWhatWasExpected) {
  struct Case {
    const char* file;
    const char* message;  // after "<path>: "
  };
  const Case cases[] = {
      {"not_json.json", "(whole file): expected valid JSON, found an error: "},
      {"top_level_array.json", "(top level): expected an object"},
      {"missing_moves.json", "\"moves\": expected a whole number from 1 to 999, found nothing (the key is missing)"},
      {"moves_text.json", "\"moves\": expected a whole number from 1 to 999, found \"ten\""},
      {"too_many_colors.json", "\"colors\": expected a whole number from 3 to 6, found 7"},
      {"unknown_key.json", "\"movs\": expected one of the keys colors, moves,"},
      {"bad_target.json", "\"target\": expected one of \"clearAll\", \"popBalls\", \"freeFish\", found \"winAll\""},
      {"stars_not_rising.json", "\"stars\"[1]: expected 3 whole-number scores above 0, each above the one before, found 200"},
      {"powers_short.json", "\"powers\": expected 3 flags (true/false or 1/0), one per lamp power 1..3, found [true]"},
      {"odd_row_too_long.json", "\"rows\"[1]: expected 11 cells (row 1 is an odd row), found 12"},
      {"colour_out_of_range.json",
       "\"rows\"[0], column 4: expected '.', '#', a colour '0'-'2' or a fish 'a'-'c', found '4'"},
      {"loose_bubble.json", "\"rows\"[2], column 12: expected every bubble to hang from row 0 through other bubbles"},
      {"stone_in_top_row.json", "\"rows\"[0], column 2: expected no stone in row 0"},
      {"empty_top_row.json", "\"rows\"[0]: expected at least one bubble in the top row"},
      {"pop_count_too_big.json", "\"targetCount\": expected a whole number from 1 to 23, found 999"},
      {"count_without_pop_target.json", "\"targetCount\": expected no count for the target \"clearAll\", found 5"},
      {"fish_target_without_fish.json", "\"rows\": expected at least one fish bubble ('a'-'f') for the target \"freeFish\""},
      {"no_such_file.json", "(whole file): expected a readable level file, found none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::filesystem::path path = kFixtures / c.file;
    const bub::LevelLoad load = bub::loadLevelFile(path, 1);
    EXPECT_FALSE(load.level.has_value());
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. The
    // rest of the text, such as the JSON parser's own words, stays free to change.
    EXPECT_EQ(load.error.rfind(path.string() + ": " + c.message, 0), 0u) << load.error;
  }
}

// Play must go on when a file cannot be read: the caller still gets a level, with the built-in
// board but the number that was asked for. The log object is made before the call so that it can
// catch the message.
TEST(BubbleLevel, ABadFileAtPlayTimeIsLoggedAndTheBuiltInLevelPlays) {
  bubtest::LogLines log;
  const bub::Level level = bub::loadLevelForPlay(kFixtures, 404);
  EXPECT_EQ(level.number, 404);
  EXPECT_TRUE(level.board == bub::builtinLevel().board);
  EXPECT_TRUE(log.contains("[bubbles] "));
  EXPECT_TRUE(log.contains("404.json: (whole file): expected a readable level file"));
}

// A win gives at least one star whatever the score, so 99 and 100 both earn one and the first star
// score decides nothing here. 200 earns two and 300 three, the limits included. A loss earns none,
// even with 5000 points.
TEST(BubbleLevel, StarsNeedAWinAndPowersAreCheckedByNumber) {
  bub::Level level;
  level.stars = {100, 200, 300};
  level.powers = {true, false, true};
  struct Case {
    int score;
    bool won;
    int stars;
  };
  for (const Case c : {Case{0, true, 1}, Case{99, true, 1}, Case{100, true, 1}, Case{200, true, 2},
                       Case{299, true, 2}, Case{300, true, 3}, Case{5000, true, 3}, Case{5000, false, 0}}) {
    EXPECT_EQ(bub::starsForScore(level, c.score, c.won), c.stars) << c.score << (c.won ? " won" : " lost");
  }
  // Powers are numbered from 1 while the array starts at 0, so powers[1] = false switches off
  // power 2. Numbers outside 1 to 3 are refused instead of being used as an index.
  EXPECT_TRUE(bub::powerAllowed(level, 1));
  EXPECT_FALSE(bub::powerAllowed(level, 2));
  EXPECT_TRUE(bub::powerAllowed(level, 3));
  for (int bad : {0, -1, 4, 1000}) EXPECT_FALSE(bub::powerAllowed(level, bad)) << bad;
}

// Up to the last file a number maps to itself. Beyond it a file is drawn from the replay range, 70
// - 30 + 1 = 41 levels. With 2000 draws from a fixed seed, a level that never turns up points to a
// wrong range, not to bad luck.
TEST(BubbleLevel, LevelNumbersMapToFilesAndReplayAfterTheLast) {
  bub::Rng rng(3);
  for (int n : {1, 2, 57, 100}) EXPECT_EQ(bub::levelFileFor(n, 100, rng), n);
  std::set<int> replays;
  for (int i = 0; i < 2000; ++i) {
    const int file = bub::levelFileFor(101 + i, 100, rng);
    EXPECT_GE(file, bub::kReplayFirstLevel);
    EXPECT_LE(file, bub::kReplayLastLevel);
    replays.insert(file);
  }
  EXPECT_EQ(replays.size(), 41u);  // every level from 30 to 70 comes up
  // With 20 files the replay range starting at 30 does not exist, so the last file is used.
  EXPECT_EQ(bub::levelFileFor(25, 20, rng), 20);  // fewer files than the replay range

  bubtest::LogLines log;
  EXPECT_EQ(bub::levelFileFor(0, 100, rng), 1);
  EXPECT_EQ(bub::levelFileFor(-7, 100, rng), 1);
  EXPECT_TRUE(log.contains("level number -7 is below 1"));
}

TEST(BubbleLevel, EveryShippedLevelFileIsValid) {
  const bub::LevelSet set = bub::loadLevelSet(bub::defaultLevelDir());
  // ADD_FAILURE does not stop the test, so one run lists all the bad files.
  for (const std::string& error : set.errors) ADD_FAILURE() << error;
  ASSERT_GE(set.levels.size(), 100u);
  // Levels must come sorted and without gaps, starting at 1 for index 0.
  for (std::size_t i = 0; i < set.levels.size(); ++i) EXPECT_EQ(set.levels[i].number, static_cast<int>(i) + 1);
}

}  // namespace
