// Every sprite a scene asks for is drawn by the art generator: a misspelt name would
// leave an invisible panel or button in the game without any error.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/sprites.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "game/assembly.h"

namespace {

std::set<std::string> missingSprites(eng::World& w) {
  std::set<std::string> missing;
  auto check = [&](const std::string& sprite, const eng::GameObject& o) {
    if (!sprite.empty() && !eng::spritesOf(w).find(sprite)) missing.insert(sprite + " (" + o.path() + ")");
  };
  eng::forEachObject(w, [&](eng::GameObject& o) {
    if (auto* img = o.get<eng::Image>()) check(img->sprite, o);
    if (auto* sr = o.get<eng::SpriteRenderer>()) check(sr->sprite, o);
    if (auto* ps = o.get<eng::ParticleSystem>()) check(ps->sprite, o);
    if (auto* anim = o.get<eng::Animator>())
      for (const auto& [name, state] : anim->states)
        for (const auto& frame : state.frames) check(frame, o);
  });
  return missing;
}

TEST(SpriteNames, EverySceneUsesOnlyGeneratedSprites) {
  const std::filesystem::path manifest = std::filesystem::path(GF_ASSET_DIR) / "manifest.json";
  if (!std::filesystem::exists(manifest)) GTEST_SKIP() << "no generated art at " << manifest;
  eng::setLogToStderr(false);
  eng::ManualWallClock clock(1'740'823'200'000'000);
  for (const char* scene : {gf::kSplashScene, gf::kFishScene, gf::kShooterScene, gf::kMapScene}) {
    SCOPED_TRACE(scene);
    gf::GameConfig config;
    config.wallClock = &clock;
    std::string error;
    auto game = gf::createGame(config, &error);
    ASSERT_TRUE(game) << error;
    ASSERT_TRUE(game->launch(scene));
    for (int i = 0; i < 5; ++i) game->frame(0.1f);
    // Panels take some pictures only when they open: look at the first fish.
    if (eng::GameObject* fish = eng::find(game->world(), "Tank/BgForMovement/fishInstiator/Type1Amnt1")) {
      eng::tapObject(game->world(), *fish);
      game->frame(0.1f);
    }
    const auto missing = missingSprites(game->world());
    std::string list;
    for (const auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "sprites the art does not draw:" << list;
  }
  eng::setLogToStderr(true);
}

}  // namespace
