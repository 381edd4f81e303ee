// The main page: the privacy panel, the back key's one owner (panels and hints first,
// then the rate or exit panel with "Tap Again To Exit", a second press in time quits),
// the rate pop-up's count and the links.
#include <gtest/gtest.h>

#include <memory>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/store.h"
#include "engine/world.h"
#include "services/address_opener.h"
#include "services/app_quit.h"
#include "services/main_page.h"
#include "services/services_process.h"
#include "ui/toast.h"

namespace {

// Presses the back key against a main page built in a small world and watches panels, toasts and
// the quit request. start() stores the privacy and rating flags and then loads the scene, whose
// builder makes a new page with its panels closed; back() lets time pass and presses the key for
// one frame. The store and the toast log outlive a reload, so a test can start the page again on
// saved values but must clear old toasts itself.
class MainPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A process-wide switch, so TearDown turns it on again for the tests that follow.
    eng::setLogToStderr(false);
    world_.scenes().add("fishscene", [this](eng::World& w) {
      eng::GameObject* page = w.create("MainPage");
      // The builder runs at every load, so page_ then points at the newest page; a pointer kept
      // from before a reload must not be used.
      page_ = page->add<gf::MainPageFunctions>();
      for (const char* name : {"ExitPanel", "RatePanel", "PrivacyPanel", "Shop", "Hint"}) {
        eng::GameObject* p = w.create(name, page);
        p->setActive(false);
      }
      page_->ExistPanel = page->find("ExitPanel")->ref();
      page_->RateUs = page->find("RatePanel")->ref();
      page_->GDPRPanel = page->find("PrivacyPanel")->ref();
      // List order is closing order: with both open, one press closes the hint and leaves the
      // shop.
      page_->closables = {{page->find("Hint")->ref(), ""}, {page->find("Shop")->ref(), ""}};
    });
  }
  void TearDown() override { eng::setLogToStderr(true); }
  void start(int privacy = 1, int rateus = 0) {
    // Written before the load because the page reads them when it starts. This overwrites earlier
    // values, so a test that wants to keep a saved flag has to pass it back in.
    store_->setInt("privacy", privacy);
    store_->setInt("rateus", rateus);
    world_.loadScene("fishscene");
    world_.flushDeferred();
    world_.step(0.1f);
  }
  bool shown(const char* name) { return world_.find(std::string("MainPage/") + name)->activeSelf(); }
  void open(const char* name) { world_.find(std::string("MainPage/") + name)->setActive(true); }
  void back(float secondsBefore = 0.1f) {
    // Time passes in frames of 0.1 seconds before the press, so back(1.0f) steps about ten frames
    // first. This gap is what the tests compare with kTapAgainSeconds.
    for (float t = 0; t < secondsBefore; t += 0.1f) world_.step(0.1f);
    world_.input().keyDown(eng::Key::Back);
    // The key is down for exactly this one frame, so one call to back() counts as one press.
    world_.step(0.02f);
    world_.input().keyUp(eng::Key::Back);
  }
  std::string toast() { return world_.context<gf::ToastLog>().last(); }

  eng::ManualWallClock clock_{0};
  std::unique_ptr<eng::Store> store_ = eng::Store::inMemory();
  eng::World world_{eng::WorldConfig{1, &clock_, store_.get()}};
  gf::MainPageFunctions* page_ = nullptr;
};

TEST_F(MainPageTest, TheBackKeyTable) {
  struct Case {
    const char* name;
    std::vector<const char*> open;  // before the press
    int rateus;
    const char* closed;   // closed by the press ("" none)
    const char* opened;   // opened by the press ("" none)
    bool tapAgainToast;
  };
  const Case cases[] = {
      {"a panel open", {"Shop"}, 0, "Shop", "", false},
      {"a hint over a panel: the hint first", {"Shop", "Hint"}, 0, "Hint", "", false},
      {"nothing open, never rated", {}, 0, "", "RatePanel", true},
      {"nothing open, rated before", {}, 1, "", "ExitPanel", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // toast() returns the latest entry, so a leftover "Tap Again To Exit" from an earlier row
    // would hide a missing one or fake a wrong one.
    world_.context<gf::ToastLog>().shown.clear();
    start(1, c.rateus);
    for (const char* o : c.open) open(o);
    back();
    if (*c.closed) {
      EXPECT_FALSE(shown(c.closed));
    }
    // One press may close one thing only: whatever else was open has to stay open.
    for (const char* o : c.open) {
      if (std::string(o) != c.closed) {
        EXPECT_TRUE(shown(o)) << o << " stays";
      }
    }
    if (*c.opened) {
      EXPECT_TRUE(shown(c.opened));
    }
    EXPECT_EQ(toast() == "Tap Again To Exit", c.tapAgainToast);
    // In none of the rows may the first press quit, not even when nothing was open.
    EXPECT_FALSE(gf::quitRequested(world_));
  }
}

TEST_F(MainPageTest, ASecondPressInTimeQuitsALaterOneClosesThePanel) {
  start();
  back();
  ASSERT_TRUE(shown("RatePanel"));
  // Half a second past the limit. The late press closes the panel and does not open a new offer,
  // so it takes two more presses, one second apart, to quit.
  back(gf::kTapAgainSeconds + 0.5f);
  EXPECT_FALSE(gf::quitRequested(world_)) << "too late";
  EXPECT_FALSE(shown("RatePanel")) << "the late press closes the panel";
  back(1.0f);  // shows it again, with the toast
  back(1.0f);
  EXPECT_TRUE(gf::quitRequested(world_));
}

TEST_F(MainPageTest, ThePrivacyPanelStaysUntilAccepted) {
  start(0);
  EXPECT_TRUE(shown("PrivacyPanel"));
  back();
  EXPECT_TRUE(shown("PrivacyPanel")) << "a back press only clears the open flag";
  EXPECT_FALSE(shown("RatePanel"));
  // Waits past the limit, so this press counts as a new first press and not as the confirming
  // second one.
  back(gf::kTapAgainSeconds + 0.5f);
  EXPECT_TRUE(shown("RatePanel")) << "the second press shows the rate panel over it";
  page_->CloseGDPRPanel();
  EXPECT_FALSE(shown("PrivacyPanel"));
  EXPECT_EQ(store_->getInt("privacy"), 1);
  // Passes the saved value on, because start() writes the flag; a fixed 1 would pass even if
  // accepting had stored nothing.
  start(store_->getInt("privacy"));
  EXPECT_FALSE(shown("PrivacyPanel")) << "not again once accepted";
}

TEST_F(MainPageTest, LinksOpenTheirPagesAndFollowingTheStoreLinkSwitchesToTheExitPanel) {
  auto opener = std::make_shared<gf::RecordingOpener>();
  gf::installAddressOpener(world_, opener);
  auto& s = gf::services(world_);
  // Two addresses are filled in and the one for more games is left unset, so that its button has
  // to answer with a toast and open nothing.
  s.rates_us = "https://store.example.test/glimmerfin";
  s.privacy_policy = "https://maker.example.test/privacy";
  start();
  page_->RateUsLink();
  page_->PrivacyPolicyLink();
  page_->MoreGames();  // not set: a toast says so
  EXPECT_EQ(opener->opened, (std::vector<std::string>{s.rates_us, s.privacy_policy}));
  EXPECT_EQ(toast(), "Page Not Available");
  // Following the store link marks the player as having rated, which is why the next back press
  // offers the exit panel instead of the rate panel.
  EXPECT_EQ(store_->getInt("rateus"), 1);
  back();
  EXPECT_TRUE(shown("ExitPanel"));
}

TEST_F(MainPageTest, TheRatePopUpShowsAtTheThirdAndFifthStartAndNeverAfterTheStoreButton) {
  world_.scenes().add("room", [](eng::World& w) {
    eng::GameObject* holder = w.create("RateHolder");
    eng::GameObject* popup = w.create("Popup", holder);
    popup->setActive(false);
    // The component sits on the active holder and not on the pop-up, so it can run and count while
    // the pop-up is hidden.
    holder->add<gf::RateUs>()->oth = popup->ref();
  });
  std::vector<bool> seen;
  // Each load builds a new holder with a hidden pop-up, so the count must live outside the scene.
  // Loads 1 to 5 give hidden, hidden, shown, hidden, shown.
  for (int i = 0; i < 5; ++i) {
    world_.loadScene("room");
    world_.flushDeferred();
    world_.step(0.1f);
    seen.push_back(world_.find("RateHolder/Popup")->activeSelf());
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, false, true, false, true}));
  world_.find("RateHolder")->get<gf::RateUs>()->GoingToStore();
  // This flag is spelled "RateUs", while the main page tests use "rateus"; keep the two spellings
  // apart when changing either.
  EXPECT_EQ(store_->getInt("RateUs"), 1);
  // Four more loads, the sixth to the ninth in all, must stay hidden once the store button has
  // been used.
  for (int i = 0; i < 4; ++i) {
    world_.loadScene("room");
    world_.flushDeferred();
    world_.step(0.1f);
    EXPECT_FALSE(world_.find("RateHolder/Popup")->activeSelf());
  }
}

}  // namespace
