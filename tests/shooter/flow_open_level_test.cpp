// What level the scene plays for the stored "OpenLevel", damaged values included, and
// the level-start writes.
#include "tests/shooter/flow_fixture.h"

#include "core/keys.h"
#include "engine/ui.h"
#include "shooter/background.h"

namespace {

using flowtest::ShooterFlow;

// Values from 1 to 100 are played as stored, and a missing key means level 1 without a log line.
// Anything outside is pulled to the nearer end and logged: -5 plays 1, 150 plays 100.
TEST_F(ShooterFlow, OpenLevelPicksTheLevelAndDamagedValuesAreClamped) {
  struct Case {
    const char* set;  // a runner line, or nothing for a missing key
    int level;
    bool logged;
  };
  const Case cases[] = {
      {nullptr, 1, false},
      {"set OpenLevel int 7", 7, false},
      {"set OpenLevel int 100", 100, false},
      {"set OpenLevel int 0", 1, true},
      {"set OpenLevel int -5", 1, true},
      {"set OpenLevel int 150", 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set ? c.set : "no OpenLevel");
    // Removes the previous case's value; the missing-key case depends on it.
    run("delete OpenLevel");
    if (c.set) run(c.set);
    // Must exist before the launch, where the value is read, and is new for each case so that
    // earlier messages do not count.
    eng::LogCapture log;
    run("launch game");
    run("run 0.2s");
    EXPECT_EQ(level().levelNumber(), c.level);
    EXPECT_EQ(log.contains("\"OpenLevel\" holds"), c.logged) << log.text();
    EXPECT_EQ(eng::find(world(), "Canvas/PlayMenu/Title")->get<eng::Text>()->text, "Level " + std::to_string(c.level));
    run("quit");
  }
}

TEST_F(ShooterFlow, LevelStartClearsWonAndOnQuestFiveStoresTheMoveLimit) {
  run("set Won int 1");
  run("set task int 5");
  run("set OpenLevel int 3");
  run("launch game");
  EXPECT_EQ(store().getInt(gf::key::Won), 0);
  EXPECT_EQ(store().getInt(gf::key::amntMove), level().session().level().moves);
  // Ends the game without the save a normal quit could make.
  run("crash");
  run("expect Won 0");  // saved at level start, not only at quit
}

// Twenty levels share a picture, index (level - 1) / 20: level 45 gives 44 / 20 = 2. Level 101
// gives 5, past the last of five pictures.
TEST_F(ShooterFlow, BackgroundFollowsTheLevelNumber) {
  EXPECT_EQ(bub::backgroundIndex(1, 5), 0u);
  EXPECT_EQ(bub::backgroundIndex(20, 5), 0u);
  EXPECT_EQ(bub::backgroundIndex(21, 5), 1u);
  EXPECT_EQ(bub::backgroundIndex(100, 5), 4u);
  EXPECT_EQ(bub::backgroundIndex(101, 5), std::nullopt) << "no picture past the last";
  run("set OpenLevel int 45");
  run("launch game");
  run("run 0.1s");
  EXPECT_EQ(eng::find(world(), "Background")->get<eng::SpriteRenderer>()->sprite, "Shooter/bg/2");
}

}  // namespace
