// A player's round through the runner: buy a supply in the shop, open the inventory and
// use it; the documented object paths are what the runner taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/log.h"
#include "sim/runner.h"

namespace {
namespace fs = std::filesystem;

TEST(InventoryFlow, BuyASupplyInTheShopAndUseItFromTheInventory) {
  const fs::path dir = fs::temp_directory_path() / ("gf-inventory-flow-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  eng::setLogToStderr(false);
  std::ostringstream out, err;
  gf::sim::RunnerConfig config;
  config.saveDir = dir;
  gf::sim::Runner runner(config, out, err);
  std::istringstream script(R"(now 2025-03-01 10:00:00
launch fishscene
run 1s
set Gems int 100
set coins int 20
tap Canvas/HUD/ShopButton
tap Canvas/Panels/Shop/Tabs/SupplyTab
tap Canvas/Panels/Shop/Pages/Supplies/Items/Item11
tap Canvas/Panels/Shop/Pages/Supplies/Catalogue/Buy
tap Canvas/Panels/Shop/Pages/Supplies/Items/Item2
tap Canvas/Panels/Shop/Pages/Supplies/Catalogue/Buy
expect supply11 1
expect supply2 1
expect coins 16
expect Gems 40
tap Canvas/Panels/Shop/Close
tap Canvas/HUD/myItems/ItemsButton
run 1s
tap Canvas/HUD/myItems/SidePanel/Items/Supply11
run 2s
expect supply11 0
expect autofeederexist 0
tap Canvas/HUD/myItems/SidePanel/Items/Supply2
run 1s
expect supply2 0
quit
expect autofeederexist 1
)");
  EXPECT_EQ(runner.runScript(script), gf::sim::Outcome::Ok) << err.str();
  runner.finish();
  eng::setLogToStderr(true);
  fs::remove_all(dir);
}

}  // namespace
