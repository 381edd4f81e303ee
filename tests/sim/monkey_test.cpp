// A player who presses anything: thousands of taps on random shown controls of the
// aquarium and a shooter level, with time passing, pauses, restarts and crashes in
// between. Nothing may crash, and the balances and counts must stay sane.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/keys.h"
#include "engine/clock.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "game/assembly.h"
#include "tests/support/scratch_save.h"

namespace {

std::vector<eng::ObjRef> shownButtons(eng::World& w) {
  std::vector<eng::ObjRef> out;
  eng::forEachObject(w, [&](eng::GameObject& o) {
    if (auto* b = o.get<eng::Button>(); b && b->interactable && b->enabled()) out.push_back(o.ref());
  }, false);
  return out;
}

TEST(Monkey, RandomTapsNeverBreakTheGame) {
  testsupport::ScratchSave save("gf-monkey");
  eng::ManualWallClock clock(1'780'000'000'000'000);
  std::mt19937 rnd(20261223);
  std::unique_ptr<gf::Game> game;
  auto open = [&](const char* scene) {
    gf::GameConfig config;
    config.saveDir = save.dir();
    config.wallClock = &clock;
    config.seed = rnd();
    std::string error;
    game = gf::createGame(config, &error);
    ASSERT_TRUE(game) << error;
    ASSERT_TRUE(game->launch(scene));
  };
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      clock.advanceSeconds(0.1);
      game->frame(0.1f);
    }
  };
  open(gf::kFishScene);
  frames(5);
  game->store().setInt(gf::key::Gems, 3000);
  game->store().setInt(gf::key::coins, 300);
  game->store().setInt(gf::key::levelShowNo, 30);

  int taps = 0;
  for (int round = 0; round < 12; ++round) {
    for (int i = 0; i < 250; ++i) {
      auto buttons = shownButtons(game->world());
      if (!buttons.empty()) {
        eng::GameObject* target = buttons[rnd() % buttons.size()].get();
        ASSERT_NE(target, nullptr);
        eng::tapObject(game->world(), *target);
        eng::flushDeferred(game->world());
        ++taps;
      }
      frames(1 + static_cast<int>(rnd() % 8));
      if (rnd() % 200 == 0) {
        game->pause();
        game->resume();
      }
    }
    eng::Store& s = game->store();
    EXPECT_GE(s.getInt(gf::key::Gems), 0) << "coins never go below zero";
    EXPECT_GE(s.getInt(gf::key::coins), 0) << "gems never go below zero";
    EXPECT_GE(s.getInt(gf::key::Lifes), 0);
    EXPECT_GE(s.getInt(gf::key::eggId), 0);
    EXPECT_GE(s.getInt(gf::key::eggtank), 0);
    // Close the way a player might, and come back some hours later, maybe to a level.
    if (round % 3 == 2) {
      game.reset();  // a crash
    } else {
      game->quit();
      game.reset();
    }
    clock.advanceSeconds(3600.0 * (1 + rnd() % 6));
    open(round % 4 == 1 ? gf::kShooterScene : gf::kFishScene);
    frames(30);
  }
  EXPECT_GT(taps, 2000);
  game->quit();
}

}  // namespace
