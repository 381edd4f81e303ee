// The message panels: showing and closing messages over the dimming layer, the way to
// the shop from a message, the runner's paths, and the checks of the message texts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/content.h"
#include "core/sound_bank.h"
#include "tests/aquarium/supplies_fixture.h"
#include "ui/msgs_panel.h"
#include "ui/msgs_panel_texts.h"

namespace {
using namespace caretest;

// Stands in for the shop's panel opener.
class FakeShop : public eng::ComponentT<FakeShop> {
 public:
  static constexpr const char* kTypeName = "FakeShop";
  int opened = 0;
  void Shop() { ++opened; }
  // Makes Shop callable by its name. The message panel is given only an object reference, not this
  // class, so the name is how its call arrives here.
  static void registerOps(eng::OpBuilder<FakeShop>& b) { b.op("Shop", &FakeShop::Shop); }
};

// Base of the tests that run in a game: it turns a message's name into its path under the panel
// and tells whether the dimming layer is showing. The messages share one layer, so the tests check
// it along with the message itself.
class MsgsPanelTest : public CareGameTest {
 protected:
  std::string msg(const std::string& name) { return std::string(kMsgs) + "/" + name; }
  bool dimmed() { return shown(msg("blackLayer")); }
};

TEST_F(MsgsPanelTest, EveryMessageShowsItsTextsOverTheDimLayerAndItsCloseHidesIt) {
  launch();
  // The loop walks the game's own list of names, so a message added there is tested here too. Each
  // one is closed again before the next is shown, which is why every round can expect a hidden
  // start.
  for (const char* name : gf::kMessageNames) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(shown(msg(name))) << "hidden until shown";
    // An ASSERT, since the text and close checks below make no sense for a message that did not
    // open.
    ASSERT_TRUE(gf::showMessage(world(), name));
    EXPECT_TRUE(shown(msg(name)));
    EXPECT_TRUE(dimmed());
    EXPECT_FALSE(text(msg(name) + "/Title").empty());
    EXPECT_FALSE(text(msg(name) + "/Text").empty());
    tap(msg(name) + "/Close");
    EXPECT_FALSE(shown(msg(name)));
    EXPECT_FALSE(dimmed());
    EXPECT_EQ(gf::soundBank(world())->lastPlayed(), "popClose");
  }
  EXPECT_EQ(text(msg("noCoins") + "/Title"), "Not enough coins");
}

TEST_F(MsgsPanelTest, TwoFailedPurchasesShowOneMessageThatOneCloseHides) {
  launch();
  gf::showMessage(world(), "noCoins");
  // The second call must not pile up on the first. If showings were counted, one close would leave
  // the message or the dimming layer on screen.
  gf::showMessage(world(), "noCoins");
  tap(msg("noCoins/Close"));
  EXPECT_FALSE(shown(msg("noCoins")));
  EXPECT_FALSE(dimmed());
}

TEST_F(MsgsPanelTest, AMessageNeverHidesAnother) {
  launch();
  gf::showMessage(world(), "capictyFull");
  gf::showMessage(world(), "supplyGot");
  EXPECT_TRUE(shown(msg("capictyFull")));
  EXPECT_TRUE(shown(msg("supplyGot")));
  tap(msg("supplyGot/Close"));
  EXPECT_TRUE(shown(msg("capictyFull"))) << "each message stays until its own close";
  // The capture has to exist before the bad call, because the name is looked for in what was
  // logged after this point.
  eng::LogCapture log;
  // An unknown name gives false and a log entry that carries the name; the messages already open
  // are not affected.
  EXPECT_FALSE(gf::showMessage(world(), "noSuchMessage"));
  EXPECT_TRUE(log.contains("noSuchMessage"));
}

TEST_F(MsgsPanelTest, TheShopButtonOfAMessageOpensTheShop) {
  launch();
  eng::beginBatch(world());
  eng::GameObject* shopObj = eng::create(world(), "ShopOpener");
  auto* shop = shopObj->add<FakeShop>();
  eng::endBatch(world());
  gf::msgsPanel(world())->shopPanel = shopObj->ref();
  // A message without a shop page of its own opens the panel's shop.
  eng::GameObject& full = object(msg("capictyFull"));
  // capictyFull has a shop opener of its own. With it gone, the Shop button falls back to
  // shopPanel, and the counter in FakeShop shows whether that happened.
  full.removeComponent(full.findComponent("UpperPanelOpener"));
  run(0.1);
  // Cleared beforehand, so the true found after the tap must have been set on the way to the shop.
  eng::context<gf::PanelLayersState>(world()).isfromMsg = false;
  gf::showMessage(world(), "capictyFull");
  tap(msg("capictyFull/Shop"));
  EXPECT_EQ(shop->opened, 1);
  EXPECT_TRUE(eng::context<gf::PanelLayersState>(world()).isfromMsg) << "the shop goes in front";
  EXPECT_FALSE(shown(msg("capictyFull")));
  EXPECT_FALSE(dimmed());
  EXPECT_EQ(gf::soundBank(world())->lastPlayed(), "popClose");
}

TEST_F(MsgsPanelTest, MessagesAreShownAndClosedFromTheRunner) {
  // An empty result means that each line of the script went through. ShowMessage takes the bare
  // message name, while ActivePanel and DeActivePanel take the full object path.
  EXPECT_EQ(runScript("launch fishscene\n"
                      "run 1s\n"
                      "call Canvas/Panels/MsgsPanel ShowMessage noGems\n"
                      "call Canvas/Panels/MsgsPanel ActivePanel Canvas/Panels/MsgsPanel/gotlife\n"
                      "tap Canvas/Panels/MsgsPanel/noGems/Close\n"
                      "call Canvas/Panels/MsgsPanel DeActivePanel Canvas/Panels/MsgsPanel/gotlife\n"),
            "");
}

TEST(MessageTextsTest, TheMessageFileIsCheckedWhenTheGameStarts) {
  const nlohmann::json good = gf::loadJsonFile(std::filesystem::path(GF_CONTENT_DIR) / gf::kMessageTextsFile);
  const gf::MessageTexts texts = gf::parseMessageTexts(good, "messages.json");
  // An ASSERT, because the checks below read entry 6 and a shorter list would be read past its
  // end.
  ASSERT_EQ(texts.messages.size(), gf::kMessageNames.size());
  EXPECT_EQ(texts.messages[6].name, "capictyFull");
  EXPECT_TRUE(texts.messages[6].shopButton);
  struct Case {
    const char* what;
    // Spoils one thing in the document it is given, so the error that follows has a single cause.
    std::function<void(nlohmann::json&)> damage;
    const char* message;
  };
  const Case cases[] = {
      {"a message missing", [](nlohmann::json& d) { d["messages"].erase(0); }, "a message named noCoins"},
      {"a name twice", [](nlohmann::json& d) { d["messages"][1]["name"] = "noCoins"; }, "only once"},
      {"an unknown name", [](nlohmann::json& d) { d["messages"][2]["name"] = "noMoney"; }, "message names"},
      {"an empty text", [](nlohmann::json& d) { d["messages"][3]["text"] = ""; }, "a text"},
      {"a title of the wrong kind", [](nlohmann::json& d) { d["messages"][3]["title"] = 5; }, "title"},
      {"no list", [](nlohmann::json& d) { d.erase("messages"); }, "messages"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case damages its own copy. Changing the good document itself would carry one case's
    // damage into the next.
    nlohmann::json doc = good;
    c.damage(doc);
    expectContentError([&] { (void)gf::parseMessageTexts(doc, "messages.json"); }, c.message);
  }
}

}  // namespace
