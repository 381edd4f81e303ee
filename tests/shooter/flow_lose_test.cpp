// Losing a level through the runner: out of moves, the continue offer (paid in gems, or
// declined), the failed menu and the one life a lost level costs, whichever way out.
#include "tests/shooter/flow_fixture.h"

#include "core/keys.h"
#include "engine/ui.h"
#include "shooter/shooter_sounds.h"

namespace {

using bub::GameState;
using flowtest::ShooterFlow;

// Adds the shared road to a lost level, and no SetUp of its own: each test prepares the save,
// launches and enters play itself, then calls runOutOfMoves, which ends with the continue offer
// open.
class ShooterLoss : public ShooterFlow {
 protected:
  // In play with one move left, then a shot that cannot win: out of moves, then the offer.
  void runOutOfMoves() {
    // A baseline rather than a fixed count, since one test runs out of moves twice.
    const int clipsBefore = bub::shooterSounds(world())->playCount(bub::clip::kOutOfMoves);
    // With one move left, the single shot straight up at 90 degrees uses up the rest.
    run("call LevelManager SetMoves 1");
    run("call boxCatapult Shoot 90");
    ASSERT_TRUE(runUntil(GameState::OutOfMoves, 3));
    EXPECT_TRUE(shown("Canvas/OutOfMoves"));
    ASSERT_TRUE(runUntil(GameState::PreFailed, 2)) << "the banner shows 1.5 s, then the offer";
    EXPECT_FALSE(shown("Canvas/OutOfMoves"));
    EXPECT_TRUE(shown("Canvas/ContinueMenu"));
    EXPECT_EQ(bub::shooterSounds(world())->playCount(bub::clip::kOutOfMoves), clipsBefore + 1);
  }
};

TEST_F(ShooterLoss, DecliningTheOfferCostsOneLifeAndLeavesForTheTank) {
  newPlayer();
  run("launch game");
  enterPlay();
  runOutOfMoves();
  // Running out of moves charges nothing yet; the life goes when the offer is declined.
  EXPECT_EQ(store().getInt(gf::key::Lifes), 5) << "the offer is still open";
  run("tap Canvas/ContinueMenu/NoBtn");
  EXPECT_EQ(state(), GameState::GameOver);
  EXPECT_TRUE(shown("Canvas/FailedMenu"));
  EXPECT_EQ(store().getInt(gf::key::Lifes), 4);
  run("tap Canvas/FailedMenu/CloseBtn");
  // Gives the scene change time to finish. Lives are read again afterwards, which would reveal a
  // second charge made on leaving the level.
  run("run 2s");
  EXPECT_EQ(eng::activeSceneName(world()), "fishscene");
  EXPECT_EQ(store().getInt(gf::key::Lifes), 4) << "one life, once";
  EXPECT_EQ(store().getInt(gf::key::Won), 0);
  // The default of -1 tells a missing key from a stored number.
  EXPECT_EQ(store().getInt(gf::key::OpenLevel, -1), -1) << "a lost level does not advance";
}

TEST_F(ShooterLoss, ContinueCostsTwoGemsAndIsRefusedWithFewer) {
  newPlayer();
  // Gems are stored under the key "coins". Three pay for one continue and leave 1, which is below
  // the price of 2, so the second try is refused.
  run("set coins int 3");
  run("set task int 3");
  run("launch game");
  enterPlay();
  runOutOfMoves();
  EXPECT_EQ(store().getInt(gf::key::lifelost), 1) << "the quest hears of the run-out";
  run("tap Canvas/ContinueMenu/ContinueBtn");
  EXPECT_EQ(store().getInt(gf::key::coins), 1);
  EXPECT_EQ(level().moves(), level().session().continueMoves());
  EXPECT_FALSE(shown("Canvas/ContinueMenu"));
  EXPECT_EQ(state(), GameState::WaitAfterClose);
  // The two waits bracket the one-second delay: still waiting at 0.9 s, playing at 1.2 s at the
  // latest.
  run("run 0.9s");
  EXPECT_EQ(state(), GameState::WaitAfterClose) << "play resumes after a second";
  ASSERT_TRUE(runUntil(GameState::Playing, 0.3));

  runOutOfMoves();
  run("tap Canvas/ContinueMenu/ContinueBtn");
  EXPECT_EQ(store().getInt(gf::key::coins), 1) << "one gem does not pay";
  EXPECT_TRUE(shown("Canvas/ContinueMenu"));
  EXPECT_EQ(eng::find(world(), "Canvas/ContinueMenu/Note")->get<eng::Text>()->text, "Not enough gems");
  run("tap Canvas/ContinueMenu/NoBtn");
  // Two run-outs and one paid continue still cost a single life, charged at the final refusal.
  EXPECT_EQ(store().getInt(gf::key::Lifes), 4);
}

// Runs each way of leaving a level and expects the same price. Every list of commands ends with
// "quit", so the last check reads what was really saved and not what the running game holds.
TEST_F(ShooterLoss, NoWayOutSkipsTheLife) {
  struct Case {
    const char* name;
    std::vector<std::string> wayOut;  // after the offer is up (or, for giving up, in play)
    bool outOfMoves;
  };
  const Case cases[] = {
      {"quit with the offer up", {"quit"}, true},
      {"give up from the pause menu", {"call Canvas PauseGame", "tap Canvas/PauseMenu/QuitBtn", "tap Canvas/FailedMenu/CloseBtn", "run 2s", "quit"}, false},
      {"the back key declines, then closes the failed menu",
       {"call Canvas CloseMenu", "call Canvas CloseMenu", "run 2s", "quit"}, true},
      {"another scene takes over with the offer up", {"call Canvas LoadNext", "run 0.1s", "quit"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The save outlives a case, so the stored level is removed and the player renewed before the
    // next one.
    run("delete OpenLevel");
    newPlayer();
    run("launch game");
    enterPlay();
    if (c.outOfMoves) runOutOfMoves();
    for (const std::string& line : c.wayOut) run(line);
    run("expect Lifes 4");  // read back from the save, the game closed
  }
}

TEST_F(ShooterLoss, NoLifeLeftStaysAtZeroAndMovesNeverGoBelowZero) {
  newPlayer();
  // Has to follow newPlayer, which sets up the player's save. Taking a life from 0 must leave 0,
  // not -1.
  run("set Lifes int 0");
  run("launch game");
  enterPlay();
  run("call LevelManager SetMoves -3");
  EXPECT_EQ(level().moves(), 0) << "writes clamp at 0";
  run("call LevelManager SetMoves 1");
  run("call boxCatapult Shoot 90");
  // Waits straight for the offer, so the limit covers both the ball's flight and the 1.5 s banner.
  ASSERT_TRUE(runUntil(GameState::PreFailed, 5));
  run("tap Canvas/ContinueMenu/NoBtn");
  EXPECT_EQ(store().getInt(gf::key::Lifes), 0);
}

// Changes the game while the banner is up, then lets the banner's time run out. Its step to the
// offer may happen only if the game is still out of moves.
TEST_F(ShooterLoss, TheBannerMovesOnOnlyFromTheStateItStartedIn) {
  struct Case {
    const char* name;
    std::string meanwhile;  // during the out-of-moves banner
    GameState after;
  };
  const Case cases[] = {
      {"nothing: the continue offer", "", GameState::PreFailed},
      {"moves given back: play goes on", "call LevelManager SetMoves 3", GameState::Playing},
      {"a win came: it is not undone", "call LevelState SetStatus 9", GameState::WinMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newPlayer();
    run("launch game");
    enterPlay();
    run("call LevelManager SetMoves 1");
    run("call boxCatapult Shoot 90");
    ASSERT_TRUE(runUntil(GameState::OutOfMoves, 3));
    if (!c.meanwhile.empty()) run(c.meanwhile);
    // Longer than the 1.5 s banner, so its delayed step has come due by the time the state is
    // read.
    run("run 2s");
    // For the win only the absence of the offer is checked, not the exact state reached: the win
    // sequence runs on its own time.
    if (c.after == GameState::WinMenu) {
      EXPECT_NE(state(), GameState::PreFailed);
      EXPECT_FALSE(shown("Canvas/ContinueMenu")) << "no continue offer over the win";
    } else {
      EXPECT_EQ(state(), c.after);
    }
    run("quit");
    // A win can raise the stored level and counter, so both are removed, after the game has
    // closed, before the next case.
    run("delete OpenLevel");
    run("delete levelShowNo");
  }
}

}  // namespace
