// The game killed with SIGKILL at random moments while it buys, sells, hatches and goes
// to a level and back, then opened again, over and over. Each time the save must open
// whole (SQLite's integrity check), nothing it had written a second and a half before
// the kill may be missing, and the value the player holds (coins, the fish at their sale
// price, the supplies at theirs) may never rise: a payment counted twice would raise it.
//
// GF_KILL_CYCLES sets the number of kills (scripts/kill_loop.sh runs any number).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/keys.h"
#include "engine/log.h"
#include "engine/store.h"
#include "sim/runner.h"
#include "tests/support/scratch_save.h"

namespace {
namespace fs = std::filesystem;

constexpr const char* kDoneKey = "killloop.done";  // actions finished, written with them
constexpr const char* kFishCatalogue = "Canvas/Panels/Shop/Pages/Fish/Catalogue";
constexpr const char* kSupplyCatalogue = "Canvas/Panels/Shop/Pages/Supplies/Catalogue";
constexpr int kCapacity = 25;  // tank 5, the one on show ("bgvalue1")

int cycles() {
  const char* text = std::getenv("GF_KILL_CYCLES");
  return text ? std::max(1, std::atoi(text)) : 50;
}

// The value held, from the store: what a double payment would raise.
struct Prices {
  std::vector<int> fishSale;  // per fish type
  std::vector<int> supply;    // per supply number, in coins (gem supplies count 0)
};

Prices loadPrices() {
  Prices p;
  std::ifstream fish(fs::path(GF_CONTENT_DIR) / "fish.json"), shop(fs::path(GF_CONTENT_DIR) / "shop.json");
  const auto f = nlohmann::json::parse(fish), s = nlohmann::json::parse(shop);
  p.fishSale = f.at("SellPriceFishes").get<std::vector<int>>();
  p.supply = s.at("supplies").at("prices").get<std::vector<int>>();
  return p;
}

long long valueHeld(const eng::Store& s, const Prices& prices) {
  long long value = s.getInt(gf::key::Gems);
  for (int i = 1; i <= s.getInt(gf::key::FishNumber); ++i) {
    const int type = s.getInt(gf::key::numbered(gf::key::Type, i));
    const bool counts = s.getInt(gf::key::numbered(gf::key::isBaby, i)) != 1 &&
                        s.getInt(gf::key::numbered(gf::key::isDead, i)) != 1;
    if (counts && type >= 1 && type <= static_cast<int>(prices.fishSale.size())) value += prices.fishSale[type - 1];
  }
  // Supplies 1 to 5 are bought with coins; the kill loop buys only those.
  for (int n = 1; n <= 5 && n <= static_cast<int>(prices.supply.size()); ++n)
    value += static_cast<long long>(s.getInt(gf::key::numbered(gf::key::supply, n))) * prices.supply[n - 1];
  return value;
}

// The child: plays until it is killed, telling the parent "<done> <value>" on `fd` each
// time an action has been on disk for a second and a half of game time.
[[noreturn]] void playUntilKilled(const fs::path& dir, unsigned seed, int fd, const Prices& prices) {
  std::ostringstream out, err;
  gf::sim::Runner runner({.saveDir = dir, .seed = seed}, out, err);
  int line = 0;
  auto run = [&](const std::string& command) {
    if (runner.runLine(command, ++line) != gf::sim::Outcome::Ok) {
      const std::string text = "error " + command + ": " + err.str() + "\n";
      (void)!::write(fd, text.data(), text.size());
      ::_exit(3);
    }
  };
  std::mt19937 rnd(seed);
  // Every start at the same moment: the clocks left by the run before lie ahead and read
  // as now, so no fish earns a coin period during the loop and the value only falls.
  run("now 2026-12-23 12:00:00");
  run("launch fishscene");
  if (rnd() % 2) {
    // A purchase in the first moment, before the stored fish are back.
    run(std::string("call ") + kFishCatalogue + " PreviewImageData 1");
    run(std::string("call ") + kFishCatalogue + " BuyFish");
  }
  run("run 0.3s");
  (void)!::write(fd, "ready\n", 6);
  int done = runner.game()->store().getInt(kDoneKey);
  for (;;) {
    const int fish = runner.game()->store().getInt(gf::key::FishNumber);
    switch (rnd() % 7) {
      case 0:
      case 1:
        run(std::string("call ") + kFishCatalogue + " PreviewImageData " + std::to_string(1 + rnd() % 3));
        run(std::string("call ") + kFishCatalogue + " BuyFish");
        break;
      case 2:
      case 6:
        run("call Canvas/Panels/StatusPanel SetValue " + std::to_string(1 + rnd() % std::max(1, fish)));
        run("call Canvas/Panels/StatusPanel Sale");
        break;
      case 3:
        run(std::string("call ") + kSupplyCatalogue + " PreviewImageData " + std::to_string(1 + rnd() % 2));
        run(std::string("call ") + kSupplyCatalogue + " BuySupply");
        break;
      case 4:
        if (fish > 12) break;  // babies cannot be sold: a tank full of them buys nothing
        run("call StaticFuncs Hatch");
        run("run 0.2s");
        run("call StaticFuncs DelayHatch");
        break;
      case 5:
        run("tap Canvas/HUD/PlayButton");
        run("run 3s");
        run("tap Canvas/PlayMenu/HomeBtn");
        run("run 3s");
        break;
    }
    run("run 0.1s");
    run("set " + std::string(kDoneKey) + " int " + std::to_string(++done));
    run("run 1.6s");
    const std::string text =
        std::to_string(done) + " " + std::to_string(valueHeld(runner.game()->store(), prices)) + "\n";
    (void)!::write(fd, text.data(), text.size());
  }
}

std::string integrityOf(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return result;
}

std::string readAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

// Reads the child's lines until its "ready" (or 20 s, or its end); returns what was read.
std::string readUntilReady(int fd) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (text.find("ready\n") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

TEST(KillLoop, KilledAtRandomMomentsTheSaveOpensWholeAndNothingIsPaidTwice) {
  testsupport::ScratchSave save("gf-kill");
  const Prices prices = loadPrices();
  long long startValue = 0;
  {
    // A first game with a large tank and coins to spend.
    std::ostringstream out, err;
    gf::sim::Runner runner({.saveDir = save.dir()}, out, err);
    std::istringstream script(
        "now 2026-12-23 12:00:00\nlaunch fishscene\nrun 1s\nset Gems int 2000000000\nset bgvalue1 int 5\n"
        "set tt int 1\nquit\n");
    ASSERT_EQ(runner.runScript(script), gf::sim::Outcome::Ok) << err.str();
    std::string error;
    auto store = eng::Store::open(save.dir(), &error);
    ASSERT_TRUE(store) << error;
    startValue = valueHeld(*store, prices);
  }
  std::mt19937 rnd(16);
  long long lastValue = startValue;
  int checkpoints = 0;
  for (int cycle = 0; cycle < cycles(); ++cycle) {
    SCOPED_TRACE("kill " + std::to_string(cycle + 1));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      playUntilKilled(save.dir(), static_cast<unsigned>(cycle + 1), pipeFds[1], prices);
    }
    ::close(pipeFds[1]);
    // Most kills fall while the game plays (after it says it is ready, however slow the
    // machine); one in five may fall anywhere, the start and the restore included.
    std::string report;
    if (rnd() % 5 != 0) report = readUntilReady(pipeFds[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(rnd() % 100'000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    report += readAll(pipeFds[0]);
    ::close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped on its own: " << report;

    // The last action the game had on disk a second and a half before the kill.
    int lastDone = -1;
    long long value = -1;
    std::istringstream lines(report);
    for (std::string entry; std::getline(lines, entry);) {
      if (entry == "ready") continue;
      std::istringstream words(entry);
      if (words >> lastDone >> value) ++checkpoints;
      ASSERT_LE(value, lastValue) << "the value held rose while the game ran: " << entry;
      lastValue = value;
    }

    const fs::path file = save.dir() / eng::Store::kFileName;
    ASSERT_EQ(integrityOf(file), "ok");
    std::string error, notice;
    auto store = eng::Store::open(save.dir(), &error, &notice);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(notice, "") << "the save was taken for damaged";
    if (lastDone >= 0) {
      EXPECT_GE(store->getInt(kDoneKey), lastDone) << "an action on disk before the kill was lost";
    }
    EXPECT_LE(store->getInt(gf::key::FishNumber), kCapacity) << "more fish than the tank holds";
    const long long held = valueHeld(*store, prices);
    if (std::getenv("GF_KILL_VERBOSE"))
      std::fprintf(stderr, "kill %d: %zu checkpoints so far, %d fish, %d coins, %zu keys, value %lld\n", cycle + 1,
                   static_cast<std::size_t>(checkpoints), store->getInt(gf::key::FishNumber), store->getInt(gf::key::Gems), store->all().size(), held);
    EXPECT_LE(held, lastValue) << "the value held rose across the kill";
    lastValue = std::min(lastValue, held);
    for (const auto& entry : fs::directory_iterator(save.dir()))
      EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  }
  EXPECT_GT(checkpoints, 0) << "no kill came after an action was saved";
  EXPECT_LT(lastValue, startValue) << "the game bought nothing";
}

}  // namespace
