// A game process on a scratch save with a manual wall clock, launched into the aquarium,
// for the shop and inventory tests: prepare the save, launch, tap objects by path (straight
// to the object, or through the hit test as a finger would), read texts and messages.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "core/keys.h"
#include "core/supply_state.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "game/assembly.h"
#include "tests/support/run_frames.h"
#include "tests/support/scratch_save.h"

namespace shoptest {

namespace fs = std::filesystem;
inline constexpr const char* kContainer = "Tank/BgForMovement/fishInstiator";
inline constexpr const char* kDecoStore = "Tank/BgForMovement/DecoBackup";
inline constexpr const char* kSupplies = "Tank/BgForMovement/SuppliesBackup";
inline constexpr const char* kShop = "Canvas/Panels/Shop";
inline constexpr const char* kShopButton = "Canvas/HUD/ShopButton";
inline constexpr const char* kBlink = "Canvas/HUD/ShopButton/Blink";
inline constexpr const char* kFishPage = "Canvas/Panels/Shop/Pages/Fish";
inline constexpr const char* kFishCatalogue = "Canvas/Panels/Shop/Pages/Fish/Catalogue";
inline constexpr const char* kDecoCatalogue = "Canvas/Panels/Shop/Pages/Decorations/Catalogue";
inline constexpr const char* kSupplyCatalogue = "Canvas/Panels/Shop/Pages/Supplies/Catalogue";
inline constexpr const char* kMyItems = "Canvas/HUD/myItems";
inline constexpr const char* kTiles = "Canvas/HUD/myItems/SidePanel/Items";
inline constexpr const char* kMsgs = "Canvas/Panels/MsgsPanel";
// 2025-03-01 10:00:00 UTC.
inline constexpr std::int64_t kStartMicros = 1'740'823'200'000'000;

class ShopGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.emplace("gf-shop");
    dir_ = scratch_->dir();
    clock_.set(kStartMicros);
  }
  void TearDown() override {
    game_.reset();
    scratch_.reset();
  }

  // Opens the save as a game that ran before (no first-launch set-up) at `level`, with
  // the given balances; `prepare` may set more keys before the scene starts.
  void open(int level = 1, int coins = 0, int gems = 0, const std::function<void(eng::Store&)>& prepare = {}) {
    std::string error;
    gf::GameConfig config;
    config.saveDir = dir_;
    config.wallClock = &clock_;
    config.seed = 7;
    game_ = gf::createGame(config, &error);
    ASSERT_TRUE(game_) << error;
    eng::Store& s = game_->store();
    if (!s.hasKey(gf::key::Lauched1)) {
      s.setInt(gf::key::Lauched1, 1);
      s.setInt("privacy", 1);  // the privacy panel was accepted in that run
      s.setInt(gf::key::FishProducer, 1);
      s.setInt(gf::key::Once, 1);
      s.setInt(gf::key::Lifes, 5);
      s.setInt(gf::key::levelShowNo, level);
      s.setInt(gf::key::Gems, coins);
      s.setInt(gf::key::coins, gems);
    }
    if (prepare) prepare(s);
  }
  // Opens (when closed) and starts the aquarium, then runs past the fish restore.
  void launch(int level = 1, int coins = 0, int gems = 0, const std::function<void(eng::Store&)>& prepare = {}) {
    if (!game_) open(level, coins, gems, prepare);
    ASSERT_TRUE(game_);
    ASSERT_TRUE(game_->launch(gf::kFishScene));
    run(0.3);
  }
  void run(double seconds, double step = 0.1) { testsupport::runFrames(*game_, clock_, seconds, step); }
  void quit() {
    game_->quit();
    game_.reset();
  }
  // The process dies: nothing more is written.
  void crash() { game_.reset(); }

  eng::World& world() { return game_->world(); }
  eng::Store& store() { return game_->store(); }
  eng::GameObject& object(const std::string& path) {
    eng::GameObject* o = eng::find(world(), path);
    EXPECT_TRUE(o) << path;
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  bool exists(const std::string& path) { return eng::find(world(), path) != nullptr; }
  bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
  std::string text(const std::string& path) { return object(path).get<eng::Text>()->text; }
  std::string sprite(const std::string& path) { return object(path).get<eng::Image>()->sprite; }
  // A message of the message panels is up.
  bool message(const std::string& name) { return shown(std::string(kMsgs) + "/" + name); }
  void closeMessages() {
    for (eng::GameObject* m : object(kMsgs).children()) m->setActive(false);
  }

  // A tap delivered to the object itself (the runner's `tap`).
  void tap(const std::string& path) {
    ASSERT_TRUE(object(path).activeInHierarchy()) << path << " is not shown";
    eng::tapObject(world(), object(path));
    eng::flushDeferred(world());
  }
  // A finger on the object's centre: the hit test decides what takes it.
  bool touch(const std::string& path) {
    const eng::Vec3 at = object(path).transform().position();
    const bool used = eng::tapAt(world(), {at.x, at.y});
    eng::flushDeferred(world());
    return used;
  }
  void call(const std::string& path, const std::string& op, const eng::OpArg& arg = {}) {
    ASSERT_TRUE(eng::callOperation(world(), object(path), op, arg)) << path << " " << op;
    eng::flushDeferred(world());
  }
  void openShop() {
    tap(kShopButton);
    ASSERT_TRUE(shown(kShop));
  }

  eng::GameObject& container() { return object(kContainer); }
  int fishCount() { return container().childCount() - 1; }
  // Puts fish straight into the tank (not bought).
  void addFish(int count, int type = 1, bool baby = false) {
    auto* producer = container().get<gf::FishProducter>();
    for (int i = 0; i < count; ++i) ASSERT_TRUE(producer->InstFish(type, baby, false));
  }
  int coins() { return store().getInt(gf::key::Gems); }
  int gems() { return store().getInt(gf::key::coins); }

  eng::ManualWallClock clock_;
  std::unique_ptr<gf::Game> game_;
  fs::path dir_;

 private:
  std::optional<testsupport::ScratchSave> scratch_;
};

}  // namespace shoptest
