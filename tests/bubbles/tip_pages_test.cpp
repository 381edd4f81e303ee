// The tips at a level's start agree with the levels of the game's content: a tip about a
// kind of level or bubble comes at the first level that has it, never at one without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "bubbles/level.h"
#include "bubbles/tutorial_pages.h"

namespace {

// Bounds both the level files read and the level numbers asked for a tip, so the two tests look at
// the same range.
constexpr int kLastLevel = 100;

// Keyed by level number, so a walk over the map meets the lowest level first. A file that does not
// load is left out and does not fail here.
std::map<int, bub::Level> contentLevels() {
  std::map<int, bub::Level> levels;
  const std::filesystem::path dir = std::filesystem::path(GF_CONTENT_DIR) / "levels";
  for (int n = 1; n <= kLastLevel; ++n) {
    const bub::LevelLoad load = bub::loadLevelFile(dir / (std::to_string(n) + ".json"), n);
    if (load.level) levels.emplace(n, *load.level);
  }
  return levels;
}

TEST(TipPages, AFeatureTipComesAtTheFirstLevelWithTheFeature) {
  const auto levels = contentLevels();
  // Unloadable levels are skipped silently above, so a wrong content directory shows up here.
  ASSERT_GE(levels.size(), 41u);
  const struct {
    const char* feature;
    int page;
    bool mustBeFirst;  // false: at a level that has it (another tip took the first)
    std::function<bool(const bub::Level&)> has;
  } cases[] = {
      {"pop a number", 8, true, [](const bub::Level& l) { return l.target == bub::TargetType::PopBalls; }},
      {"free the fish", 10, true,
       [](const bub::Level& l) {
         return l.target == bub::TargetType::FreeFish || l.board.countOf(bub::BubbleKind::Fish) > 0;
       }},
      {"stones", 9, true, [](const bub::Level& l) { return l.board.countOf(bub::BubbleKind::Stone) > 0; }},
      {"row blast", 13, true, [](const bub::Level& l) { return bub::powerAllowed(l, 2); }},
      {"colour blast", 11, false, [](const bub::Level& l) { return bub::powerAllowed(l, 3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.feature);
    int first = 0;
    // The order is ascending and the first hit sticks. 0 can stand for "none" because levels are
    // numbered from 1.
    for (const auto& [n, level] : levels)
      if (!first && c.has(level)) first = n;
    ASSERT_NE(first, 0) << "no level has it";
    int shownAt = 0;
    for (const auto& [n, level] : levels)
      if (bub::tutorialPageFor(n) == c.page) {
        EXPECT_EQ(shownAt, 0) << "the tip shows twice";
        shownAt = n;
        // Holds for both kinds of case, so a tip placed before its feature fails here.
        EXPECT_TRUE(c.has(level)) << "level " << n << " shows the tip but has no " << c.feature;
      }
    if (c.mustBeFirst) {
      // A page that is never shown leaves shownAt at 0, which fails too, since first is not 0 by
      // now.
      EXPECT_EQ(shownAt, first) << "the first level with it is " << first;
    } else {
      // With the feature first at level 12, a tip at 12 or 13 passes and one at 14 fails.
      EXPECT_LE(shownAt - first, 1) << "the tip comes late: the first level with it is " << first;
    }
  }
}

TEST(TipPages, EveryTipIsShownOnceAndNoneOutOfRange) {
  std::map<int, int> shownAt;
  for (int n = 0; n <= kLastLevel + 1; ++n)
    if (const auto page = bub::tutorialPageFor(n)) {
      EXPECT_GE(n, 1);
      EXPECT_FALSE(bub::tutorialPageText(*page).empty()) << "level " << n;
      // emplace keeps the earlier entry when the page is already there, so the message can name
      // both levels.
      EXPECT_TRUE(shownAt.emplace(*page, n).second) << "page " << *page << " at levels " << shownAt[*page] << " and " << n;
    }
  EXPECT_EQ(shownAt.size(), static_cast<std::size_t>(bub::kTutorialPageCount));
}

}  // namespace
