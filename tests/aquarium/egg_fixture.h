// An aquarium with the shop tables loaded, for egg tests: place eggs through the scene's
// `StaticFuncs`, find the waiting eggs, read their counts and placing keys.
#pragma once
#include <string>
#include <vector>

#include "aquarium/egg.h"
#include "aquarium/egg_slots.h"
#include "aquarium/static_funcs.h"
#include "core/keys.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "progression/hint_queue.h"
#include "shop/fish_unlock.h"
#include "shop/shop_content.h"
#include "shop/status_panel_part.h"
#include "tests/aquarium/tank_fixture.h"

namespace aquariumtest {

class EggTest : public TankTest {
 protected:
  void SetUp() override {
    TankTest::SetUp();
    start();
  }
  // Starts (or restarts) the aquarium on the save, with the largest tank on show.
  void start(double runSeconds = 0.3) {
    open();
    if (gf::shopContent(world()).fishesInAq.empty()) gf::installShop(*game_);
    store().setInt(gf::key::bgvalue1, static_cast<int>(gf::shopContent(world()).fishesInAq.size()) - 1);
    launch(runSeconds);
    eng::context<gf::ItemHintState>(world()).checkStatus = [](float) {};
  }
  void restart(double closedSeconds = 0) {
    quit();
    wait(closedSeconds);
    start();
  }
  // A new game on an empty save.
  void freshSave() {
    game_.reset();
    fs::remove_all(dir_);
    start();
  }
  int capacity() { return gf::shopContent(world()).fishesInAq.back(); }

  gf::StaticFuncsComponent& funcs() { return *eng::find(world(), gf::kStaticFuncsPath)->get<gf::StaticFuncsComponent>(); }
  void place(bool rare = false) { eng::callOperation(world(), *eng::find(world(), gf::kStaticFuncsPath), rare ? "HatchRare" : "Hatch"); }
  // The eggs waiting in the tank, in child order (hatched ones excluded).
  std::vector<eng::GameObject*> eggs() {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* c : eng::find(world(), gf::kEggParentPath)->children())
      if (!c->destroyPending() && c->get<gf::egg>() && !c->get<gf::egg>()->hatched()) out.push_back(c);
    return out;
  }
  std::vector<std::string> eggNames() {
    std::vector<std::string> names;
    for (eng::GameObject* e : eggs()) names.push_back(e->name());
    return names;
  }
  eng::GameObject* eggNamed(const std::string& name) { return eng::find(world(), std::string(gf::kEggParentPath) + "/" + name); }
  std::string eggText(const std::string& name) {
    return eggNamed(name)->child(gf::kEggTimeTextChild)->get<eng::Text>()->text;
  }
  int eggId() { return store().getInt(gf::key::eggId); }
  int rareEggId() { return store().getInt(gf::key::RareeggId); }
  int eggtank() { return store().getInt(gf::key::eggtank); }
  std::string placed(const std::string& name) { return store().getString(gf::eggDateKey(name)); }
  int babies() {
    int n = 0;
    for (int i = 1; i <= fishCount(); ++i) n += fish(i).isBaby ? 1 : 0;
    return n;
  }
  void unlocked(int common, int rare) {
    auto& s = gf::fishUnlockState(world());
    s.fish = common;
    s.fishrare = rare;
  }
  // Game time with the app open, in one-second frames (the eggs check once a minute).
  void runMinutes(double minutes) { run(minutes * 60, 1.0); }
};

}  // namespace aquariumtest
