// The level's state holder: listeners in order, nested changes after the first is told,
// repeated writes, gone listeners, numbers that are no state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "shooter/shooter_status.h"

namespace {

using bub::GameState;

// Tests the state holder alone, in a bare world with a hand-driven clock and one object carrying
// the component. The members are built in the order declared, which matters: the world takes the
// clock's address, and the status is created inside the world. One test records what two listeners
// hear as strings and compares whole sequences; the other passes raw numbers and checks the state
// and the log.
struct StatusWorld {
  eng::ManualWallClock clock;
  eng::World world{eng::WorldConfig{1, &clock, nullptr}};
  bub::ShooterStatus* status = world.create("LevelState")->add<bub::ShooterStatus>();
};

TEST(ShooterStatus, ListenersHearEveryChangeInOrder) {
  StatusWorld w;
  ASSERT_EQ(bub::shooterStatus(w.world), w.status);
  std::vector<std::string> heard;
  eng::GameObject* a = w.world.create("A");
  eng::GameObject* b = w.world.create("B");
  // A answers Tutorial with Playing at once, as a driver does for a seasoned player.
  w.status->listen(a->ref(), [&](GameState s) {
    heard.push_back("A:" + std::string(bub::gameStateName(s)));
    if (s == GameState::Tutorial) w.status->setStatus(GameState::Playing);
  });
  w.status->listen(b->ref(), [&](GameState s) {
    // B also notes the state held while it is being told. Were A's nested change applied at once,
    // this would read B:Tutorial/Playing.
    heard.push_back("B:" + std::string(bub::gameStateName(s)) + "/" + std::string(bub::gameStateName(w.status->status())));
  });
  w.status->setStatus(GameState::Tutorial);
  EXPECT_EQ(heard, (std::vector<std::string>{"A:Tutorial", "B:Tutorial/Tutorial", "A:Playing", "B:Playing/Playing"}))
      << "every listener hears Tutorial before anyone hears Playing";
  EXPECT_EQ(w.status->status(), GameState::Playing);
  EXPECT_EQ(w.status->oldStatus(), GameState::Tutorial);

  heard.clear();
  w.status->setStatus(GameState::Playing);
  EXPECT_TRUE(heard.empty()) << "writing the current state tells nobody";
  w.status->setStatus(GameState::WaitAfterClose);
  w.status->setStatus(GameState::WaitAfterClose);
  // Two writes heard by two listeners make 4; a dropped repeat would leave 2.
  EXPECT_EQ(heard.size(), 4u) << "except WaitAfterClose, told each time";

  heard.clear();
  w.world.destroy(a);
  // Completes the destruction before the next change, so that A is really gone when Pause is told.
  w.world.flushDeferred();
  w.status->setStatus(GameState::Pause);
  EXPECT_EQ(heard, (std::vector<std::string>{"B:Pause/Pause"})) << "a gone listener is not called";
}

TEST(ShooterStatus, NumbersThatAreNoStateAreLoggedAndIgnored) {
  eng::setLogToStderr(false);
  StatusWorld w;
  eng::LogCapture log;
  // 18 is one past WaitForTarget2, which is 17, and -1 lies below zero; neither may move the state
  // from Loading.
  w.status->SetStatus(18);
  w.status->SetStatus(-1);
  EXPECT_EQ(w.status->status(), GameState::Loading);
  EXPECT_TRUE(log.contains("state 18 does not exist")) << log.text();
  w.status->SetStatus(9);
  EXPECT_EQ(w.status->status(), GameState::WinProccess);
  EXPECT_EQ(bub::gameStateNumber(GameState::WaitForTarget2), 17);
}

}  // namespace
