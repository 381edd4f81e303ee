// The level map through the runner: open and locked levels, stars, the highlighted next
// level, pages, and playing a level from it.
#include "tests/shooter/flow_fixture.h"

#include "core/keys.h"
#include "engine/ui.h"
#include "shooter/level_map.h"
#include "ui/toast.h"

namespace {

using flowtest::ShooterFlow;

// Returns a reference into the live component, so it is good only until that object or its scene
// goes. The path must name an object with an Image.
const std::string& sprite(eng::World& w, const std::string& path) { return eng::find(w, path)->get<eng::Image>()->sprite; }

// Three levels won and OpenLevel at 4 put the border between levels 4 and 5. Level 2 holds one
// star, so its first star is full and its second empty.
TEST_F(ShooterFlow, MapOpensLevelsByProgressAndPlaysTheTappedOne) {
  run("set tt int 1");
  run("set OpenLevel int 4");
  run("set Level.001.StarsCount int 3");
  run("set Level.002.StarsCount int 1");
  run("set Level.003.StarsCount int 2");
  run("launch map");
  run("run 0.1s");
  EXPECT_EQ(sprite(world(), "Canvas/Levels/Level3"), "Shooter/level_node");
  EXPECT_EQ(sprite(world(), "Canvas/Levels/Level4"), "Shooter/level_node");
  EXPECT_EQ(sprite(world(), "Canvas/Levels/Level5"), "Shooter/level_node_locked");
  EXPECT_EQ(sprite(world(), "Canvas/Levels/Level2/Star1"), "Icons/star");
  EXPECT_EQ(sprite(world(), "Canvas/Levels/Level2/Star2"), "Icons/star_empty");
  EXPECT_TRUE(shown("Canvas/Levels/Level4/Next")) << "the next level to play is highlighted";
  EXPECT_FALSE(shown("Canvas/Levels/Level3/Next"));
  EXPECT_FALSE(shown("Canvas/Levels/Level21")) << "one page of twenty at a time";
  EXPECT_FALSE(shown("Canvas/PrevBtn"));

  run("tap Canvas/NextBtn");
  EXPECT_TRUE(shown("Canvas/Levels/Level21"));
  EXPECT_FALSE(shown("Canvas/Levels/Level4"));
  run("tap Canvas/Levels/Level21");
  run("run 0.1s");
  EXPECT_EQ(eng::activeSceneName(world()), "map") << "a locked level does not play";
  // Level 2 is on the first page, so the test turns back before tapping it.
  run("tap Canvas/PrevBtn");

  run("tap Canvas/Levels/Level2");
  run("run 0.1s");
  EXPECT_EQ(eng::activeSceneName(world()), "game");
  EXPECT_EQ(level().levelNumber(), 2);
  EXPECT_EQ(store().getInt(gf::key::OpenLevel), 4) << "a replay keeps the highest level reached";
  // The tapped level reaches the game scene through this key, which must be gone once the level
  // has started, or the next launch would replay it again.
  EXPECT_FALSE(store().hasKey(gf::key::replayLevel)) << "the replay is played once";
}

// The toast names the level just before the tapped one, not the one to play next: with OpenLevel
// 4, a tap on 12 answers "Win level 11 first". The second half checks that an open level adds no
// toast.
TEST_F(ShooterFlow, ATapOnALockedLevelSaysWhichWinOpensItAndPlaysNothing) {
  struct Case {
    int openLevel;  // "OpenLevel" stored; levels 1..openLevel - 1 won with a star
    int tapped;
    const char* toast;
  };
  const Case cases[] = {
      {1, 2, "Win level 1 first"},     // a new player's second level
      {4, 5, "Win level 4 first"},     // right after the level to play next
      {4, 12, "Win level 11 first"},   // further along the road
      {4, 21, "Win level 20 first"},   // on the next page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.tapped) + " with OpenLevel " + std::to_string(c.openLevel));
    newPlayer();
    run("set OpenLevel int " + std::to_string(c.openLevel));
    // Stars are stored to match OpenLevel, because a level's stars can open the one after it by
    // themselves.
    for (int n = 1; n < c.openLevel; ++n) run("set " + gf::key::levelStars(n) + " int 1");
    run("launch map");
    run("run 0.1s");
    const std::string node = "Canvas/Levels/Level" + std::to_string(c.tapped);
    ASSERT_FALSE(bub::levelOpen(world(), c.tapped));
    // Only the buttons of the current page are shown. With twenty to a page, 21 is the one case
    // that needs the page turned.
    if (c.tapped > bub::kLevelsPerPage) run("tap Canvas/NextBtn");
    EXPECT_TRUE(shown(node + "/Number")) << "a locked level shows its number";
    EXPECT_EQ(eng::find(world(), node + "/Number")->get<eng::Text>()->text, std::to_string(c.tapped));
    EXPECT_FALSE(shown(node + "/Star1")) << "no stars on a level not open yet";
    run("tap " + node);
    run("run 0.1s");
    EXPECT_EQ(eng::activeSceneName(world()), "map") << "nothing plays";
    EXPECT_EQ(store().getInt(gf::key::OpenLevel), c.openLevel);
    EXPECT_EQ(eng::context<gf::ToastLog>(world()).last(), c.toast);
    // An open level answers by playing, with no toast.
    const std::size_t toasts = eng::context<gf::ToastLog>(world()).shown.size();
    // Level 1 is open in every case but sits on the first page.
    if (c.tapped > bub::kLevelsPerPage) run("tap Canvas/PrevBtn");
    run("tap Canvas/Levels/Level1");
    run("run 0.1s");
    EXPECT_EQ(eng::activeSceneName(world()), "game");
    EXPECT_EQ(eng::context<gf::ToastLog>(world()).shown.size(), toasts);
    run("quit");
  }
}

// Level 1 is won again with OpenLevel at 5. The player's counter goes up to 2, but OpenLevel must
// not fall back to the level after the one replayed.
TEST_F(ShooterFlow, WinningAReplayKeepsTheHighestLevelReached) {
  newPlayer();
  run("set OpenLevel int 5");
  // The two zeros are written by hand, so this form of the key fits one-digit levels only;
  // gf::key::levelStars builds it for any number.
  for (int n = 1; n <= 4; ++n) run("set Level.00" + std::to_string(n) + ".StarsCount int 1");
  run("launch map");
  run("run 0.1s");
  run("tap Canvas/Levels/Level1");
  run("run 0.1s");
  enterPlay();
  ASSERT_EQ(level().levelNumber(), 1);
  playToWin();
  // Read straight after the win, without waiting for the win menu, so both values must be stored
  // by then.
  EXPECT_EQ(store().getInt(gf::key::levelShowNo), 2) << "every won level raises the player's level";
  EXPECT_EQ(store().getInt(gf::key::OpenLevel), 5);
}

TEST_F(ShooterFlow, ReplayingAnEarlyLevelKeepsLaterWonLevelsOpen) {
  // After replaying level 2, "OpenLevel" is 3 again; levels won before stay playable.
  run("set OpenLevel int 3");
  for (int n = 1; n <= 6; ++n) run("set Level.00" + std::to_string(n) + ".StarsCount int 2");
  run("launch map");
  run("run 0.1s");
  // OpenLevel at 3 would open only levels 1 to 3. The stars on levels 1 to 6 open the rest, and
  // the win on 6 opens 7. Level 8 stays locked because 7 has no star, and the highlight goes to 7,
  // not 3.
  for (int n = 1; n <= 7; ++n)
    EXPECT_EQ(sprite(world(), "Canvas/Levels/Level" + std::to_string(n)), "Shooter/level_node") << "level " << n;
  EXPECT_EQ(sprite(world(), "Canvas/Levels/Level8"), "Shooter/level_node_locked");
  EXPECT_TRUE(shown("Canvas/Levels/Level7/Next"));
}

// Needs both "Won" and an OpenLevel with no level after it: 100 + 1 is more than the map holds.
TEST_F(ShooterFlow, MapAfterTheLastWinShowsCongratulationsOnce) {
  run("set Won int 1");
  run("set OpenLevel int 100");
  run("launch map");
  run("run 0.1s");
  EXPECT_TRUE(shown("Canvas/Congratulations")) << "the map holds fewer than OpenLevel + 1 levels";
  // Cleared as soon as the panel shows, before OK is tapped, so closing the game at this point
  // would not bring it back.
  EXPECT_EQ(store().getInt(gf::key::Won), 0);
  run("tap Canvas/Congratulations/OkBtn");
  EXPECT_FALSE(shown("Canvas/Congratulations"));
  EXPECT_EQ(eng::activeSceneName(world()), "map");
  run("quit");
  run("launch map");
  run("run 0.1s");
  EXPECT_FALSE(shown("Canvas/Congratulations")) << "\"Won\" was cleared: shown once";
}

TEST_F(ShooterFlow, PlayMenuOpensTheMapAndTheMapGoesBackToTheTank) {
  // Marks the walk-through as done, since this test does not call newPlayer.
  run("set tt int 1");
  run("launch game");
  run("run 0.2s");
  run("tap Canvas/PlayMenu/MapBtn");
  run("run 0.1s");
  EXPECT_EQ(eng::activeSceneName(world()), "map");
  run("tap Canvas/BackBtn");
  run("run 0.1s");
  EXPECT_EQ(eng::activeSceneName(world()), "fishscene");
}

}  // namespace
