// The booster panel and the lamp offer in a level: prices checked and charged against
// the stored balance at the moment of purchase, free boosters after the last video, the
// video counts starting again, and the quest chain's records of boosters taken.
#include "tests/shooter/flow_fixture.h"

#include <memory>
#include <utility>

#include "core/keys.h"
#include "engine/ui.h"
#include "services/rewarded_video.h"
#include "shooter/boost_shop.h"
#include "shooter/extra_booster_offer.h"
#include "shooter/level_caption.h"
#include "shooter/level_library.h"
#include "shooter/shooter_hud.h"
#include "ui/toast.h"

namespace {

using bub::BoostType;
using bub::GameState;
using flowtest::ShooterFlow;

// Adds to the level flow a start with chosen balances and short ways to the booster panel, the
// lamp offer, the lamps and the session. The video double belongs to the fixture rather than to a
// game, so its mode and its list of placements last across the several launches that some tests
// make.
class Boosters : public ShooterFlow {
 protected:
  // In play on `levelFile` with `coins` coins and `gems` gems; videos answered by `video_`.
  void play(int coins, int gems = 0, int levelFile = 1) {
    // Order matters: newPlayer writes 60 coins and no gems, so the chosen values must come after
    // it, and all of them before the launch that starts the level from the save.
    newPlayer();
    run("set OpenLevel int " + std::to_string(levelFile));
    // The store's key names run opposite to the parameters: "Gems" holds the coins and "coins"
    // holds the gems. The balance checks in these tests follow the same rule.
    run("set Gems int " + std::to_string(coins));
    run("set coins int " + std::to_string(gems));
    run("launch game");
    // The service belongs to a world, so it is installed again after each launch and before any
    // button can ask for a video.
    gf::installRewardedVideo(world(), video_);
    enterPlay();
  }
  void leave() {
    run("quit");
  }
  gf::BoostShop& shop() { return *gf::boostShop(world()); }
  gf::TembryExtraBooster& offer() { return *eng::find(world(), "Canvas/BoosterOffer")->get<gf::TembryExtraBooster>(); }
  // Lamps count from 0 here and from 1 in the scene, so lamp(1) is the object "Lamp2".
  bub::LampButton& lamp(int i) {
    return *eng::find(world(), "Canvas/Lamps/Lamp" + std::to_string(i + 1))->get<bub::LampButton>();
  }
  std::string text(const std::string& path) { return eng::find(world(), path)->get<eng::Text>()->text; }
  // Asks the session, not the panel, so it tells whether the booster is really ready for play.
  bool armed(int type) { return level().session().boostArmed(static_cast<BoostType>(type)); }

  std::shared_ptr<gf::ScriptedRewardedVideo> video_ = std::make_shared<gf::ScriptedRewardedVideo>();
};

TEST_F(Boosters, ExactPriceBuysAndOneShortRefusesWithNothingCharged) {
  // The expected prices are those of a default level definition. The panel's price text is
  // compared with them before buying, so a level with other prices would fail there first.
  const bub::ShooterLevelDef prices;
  for (int type = 0; type < bub::kBoostTypeCount; ++type) {
    const int price = prices.boostPrices[static_cast<std::size_t>(type)];
    // Two separate games for each booster: the exact price must leave 0 coins, and one coin less
    // must leave the balance as it was.
    for (const int coins : {price, price - 1}) {
      SCOPED_TRACE("booster " + std::to_string(type) + " with " + std::to_string(coins) + " coins");
      play(coins);
      run("tap Canvas/Boosters/Boost" + std::to_string(type));
      ASSERT_TRUE(shown("Canvas/BoostShop"));
      EXPECT_EQ(text("Canvas/BoostShop/BuyBtn/Price"), std::to_string(price));
      EXPECT_EQ(text("Canvas/BoostShop/Balance/Amount"), std::to_string(coins));
      run("tap Canvas/BoostShop/BuyBtn");
      EXPECT_FALSE(shown("Canvas/BoostShop")) << "the panel closes either way";
      const bool bought = coins >= price;
      EXPECT_EQ(armed(type), bought);
      EXPECT_EQ(store().getInt(gf::key::Gems), bought ? 0 : coins);
      // A refusal is a toast on its own band (readable over the field), naming the price.
      EXPECT_EQ(eng::context<gf::ToastLog>(world()).last(), bought ? "" : bub::boosterRefusal(price));
      // The game ends here without an orderly quit, so the next line can only see what had already
      // been written to the save.
      run("crash");  // the purchase was saved with its charge
      run("expect Gems " + std::to_string(bought ? 0 : coins));
    }
  }
}

TEST_F(Boosters, LastVideoGivesTheBoosterFreeAndTheCountStartsAgain) {
  play(100);
  const int needed = gf::BoostShopDef{}.videoTime[static_cast<std::size_t>(BoostType::AimBoost)];
  // With at least two videos needed, the loop below runs at least once and a partial count is
  // really tested. If three were needed, the button would show 2, then 1, and the third video
  // would give the booster.
  ASSERT_GE(needed, 2);
  run("tap Canvas/Boosters/Boost2");
  EXPECT_EQ(text("Canvas/BoostShop/Description"), "SUPER \nAIM \nBOOSTER");
  for (int watched = 1; watched < needed; ++watched) {
    run("tap Canvas/BoostShop/VideoBtn");
    EXPECT_EQ(text("Canvas/BoostShop/VideoBtn/Count/Videos"), std::to_string(needed - watched));
    EXPECT_FALSE(armed(2));
  }
  run("tap Canvas/BoostShop/VideoBtn");
  EXPECT_TRUE(armed(2)) << "the last video gives it";
  EXPECT_FALSE(shown("Canvas/BoostShop"));
  EXPECT_EQ(store().getInt(gf::key::Gems), 100) << "a free booster costs nothing";
  // The count is back at its full value, so the next free booster needs the whole series again.
  EXPECT_EQ(shop().videosLeft(BoostType::AimBoost), needed) << "one more video does not give another";
  EXPECT_EQ(video_->placements.size(), static_cast<std::size_t>(needed));
}

TEST_F(Boosters, TheTitleNamesTheAimBoosterOnOneLineAndTheOthersKeepThePanelTitle) {
  play(100);
  // Read before any booster is opened, as the title the scene itself supplies. The check that it
  // is not empty keeps the later comparisons meaningful.
  const std::string panelTitle = text("Canvas/BoostShop/Title");
  ASSERT_FALSE(panelTitle.empty());
  // The aim booster, then the others: a name shown once must not stay for the next.
  const struct {
    int type;
    std::string title;
  } cases[] = {{2, "SUPER AIM BOOSTER"}, {0, panelTitle}, {2, "SUPER AIM BOOSTER"}, {1, panelTitle}};
  for (const auto& c : cases) {
    SCOPED_TRACE("booster " + std::to_string(c.type));
    run("tap Canvas/Boosters/Boost" + std::to_string(c.type));
    // Longer than the 0.1 s after which the booster row hides, so the title is read with the panel
    // fully up. Closing then has to bring the row back for the next tap.
    run("run 0.2s");
    EXPECT_EQ(text("Canvas/BoostShop/Title"), c.title) << "one line, in the title's place";
    run("tap Canvas/BoostShop/CloseBtn");
    run("run 0.2s");
  }
}

TEST_F(Boosters, VideoNotWatchedToTheEndCountsNothing) {
  for (const auto mode : {gf::ScriptedRewardedVideo::Mode::Refuse, gf::ScriptedRewardedVideo::Mode::Close}) {
    // The double outlives each game, so the mode can be set before the launch; play installs the
    // same double in the new world.
    video_->mode = mode;
    play(0);
    run("tap Canvas/Boosters/Boost1");
    run("tap Canvas/BoostShop/VideoBtn");
    // Still the full count for this type: neither a refused video nor one closed early takes
    // anything off.
    EXPECT_EQ(shop().videosLeft(BoostType::ColorBallBoost), gf::BoostShopDef{}.videoTime[1]);
    EXPECT_TRUE(shown("Canvas/BoostShop"));
    EXPECT_FALSE(text("Canvas/BoostShop/Note").empty()) << "the panel says why";
    run("tap Canvas/BoostShop/CloseBtn");
    EXPECT_FALSE(shown("Canvas/BoostShop"));
    EXPECT_FALSE(armed(1));
    leave();
  }
}

TEST_F(Boosters, BoostersTakenByVideoAreRecordedForTheQuestTask) {
  // One row: the quest task in the save, the booster granted, the store key to read afterwards and
  // the value expected there.
  struct Case {
    int task;
    BoostType type;
    const char* key;
    int value;
  };
  // Rows come in contrasts. On task 2 the colour ball sets "booster" to 1 and the aim booster
  // leaves it at 0; on task 4 it is the other way round. The aim booster adds to "bootserDown" on
  // task 8 but not on task 7, and task 3 leaves "booster" alone.
  const Case cases[] = {
      {2, BoostType::ColorBallBoost, "booster", 1},  {2, BoostType::AimBoost, "booster", 0},
      {4, BoostType::AimBoost, "booster", 1},        {4, BoostType::ColorBallBoost, "booster", 0},
      {5, BoostType::ExtraSwitchBallsBoost, "boost", 1}, {5, BoostType::AimBoost, "boost", 0},
      {7, BoostType::ExtraSwitchBallsBoost, "checkbst", 1}, {7, BoostType::ColorBallBoost, "checkbstd", 1},
      {7, BoostType::AimBoost, "bootserDown", 0},    {8, BoostType::AimBoost, "checkbstdd", 1},
      {8, BoostType::AimBoost, "bootserDown", 1},    {3, BoostType::ColorBallBoost, "booster", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("task " + std::to_string(c.task) + ", booster " + std::to_string(static_cast<int>(c.type)));
    newPlayer();
    run("set task int " + std::to_string(c.task));
    run("launch game");
    enterPlay();
    const std::string t = std::to_string(static_cast<int>(c.type));
    // SetBoostForAds chooses the type and AfterAd grants it, so they must run in this order.
    // Calling them directly tests the record without a video.
    run("call Canvas/BoostShop SetBoostForAds " + t);
    run("call Canvas/BoostShop AfterAd");
    EXPECT_TRUE(armed(static_cast<int>(c.type))) << "granted free";
    EXPECT_EQ(store().getInt(c.key), c.value);
    leave();
    // The save lives on through the loop and newPlayer does not touch these keys. Without the
    // deletes, the 1 from the first row would still be there when the second row expects 0.
    for (const char* k : {"booster", "boost", "checkbst", "checkbstd", "checkbstdd", "bootserDown"})
      run(std::string("delete ") + k);
  }
}

TEST_F(Boosters, EachTypeCountsOnceDuringTheLastQuests) {
  newPlayer();
  run("set task int 7");
  run("launch game");
  enterPlay();
  for (int i = 0; i < 2; ++i) {
    run("call Canvas/BoostShop SetBoostForAds 0");
    run("call Canvas/BoostShop AfterAd");
    // Clears the armed booster, so the second pass is a fresh grant of the same type and not one
    // refused because it is still armed.
    run("call LevelManager ResetBoosts");
  }
  EXPECT_EQ(store().getInt(gf::key::bootserDown), 1) << "the extra bubble twice counts once";
  // A different type does raise the count, from 1 to 2.
  run("call Canvas/BoostShop SetBoostForAds 1");
  run("call Canvas/BoostShop AfterAd");
  EXPECT_EQ(store().getInt(gf::key::bootserDown), 2);
  // An advert's grant without the quest record: free, counted nowhere.
  run("call Canvas/BoostShop SetBoostForAds 2");
  // AfterAdvert arms the booster as AfterAd does but leaves the quest count at 2, although this
  // type had not been counted yet.
  run("call Canvas/BoostShop AfterAdvert");
  EXPECT_TRUE(armed(2));
  EXPECT_EQ(store().getInt(gf::key::bootserDown), 2);
  EXPECT_FALSE(shown("Canvas/BoostShop")) << "set for an advert, the panel never showed";
}

// The first part buys lamp 2 with gems, once with the exact price and once one short. The second
// part charges lamp 3 with videos and checks that neither balance moves.
TEST_F(Boosters, LampOfferChargesForGemsOrFreeAfterItsVideos) {
  const gf::ExtraBoosterDef def;
  constexpr int kAllPowers = 25;  // the first level that allows every lamp
  // Bought: the exact price in gems charges the lamp; one short closes the offer.
  for (const int gems : {def.prices[1], def.prices[1] - 1}) {
    SCOPED_TRACE(gems);
    play(50, gems, kAllPowers);
    run("tap Canvas/Lamps/Lamp2/Plus");
    ASSERT_TRUE(shown("Canvas/BoosterOffer"));
    EXPECT_EQ(text("Canvas/BoosterOffer/BuyBtn/Price"), std::to_string(def.prices[1]));
    // The description is three separate texts of the definition, joined by line breaks.
    EXPECT_EQ(text("Canvas/BoosterOffer/Description"), def.firstLine[1] + "\n" + def.seconfLine[1] + "\n" + def.thirdLine[1]);
    run("tap Canvas/BoosterOffer/BuyBtn");
    EXPECT_FALSE(shown("Canvas/BoosterOffer"));
    const bool bought = gems >= def.prices[1];
    EXPECT_EQ(lamp(1).charged(), bought);
    EXPECT_FALSE(lamp(0).charged()) << "only the lamp offered";
    // Gems are stored under "coins", so the exact price leaves 0 here while the 50 coins under
    // "Gems" stay.
    EXPECT_EQ(store().getInt(gf::key::coins), bought ? 0 : gems);
    EXPECT_EQ(store().getInt(gf::key::Gems), 50) << "a gem price never takes coins";
    EXPECT_EQ(eng::context<gf::ToastLog>(world()).last(), bought ? "" : gf::lampRefusal(def.prices[1]));
    run("crash");
    run("expect coins " + std::to_string(bought ? 0 : gems));
  }
  // By videos: the last one charges it and takes nothing, neither gems nor coins.
  play(50, 10, kAllPowers);
  run("tap Canvas/Lamps/Lamp3/Plus");
  // The offer stays open between videos, so the same button can be tapped until the count is used
  // up.
  for (int i = 0; i < def.videoAmnt[2]; ++i) run("tap Canvas/BoosterOffer/VideoBtn");
  EXPECT_TRUE(lamp(2).charged());
  EXPECT_FALSE(shown("Canvas/BoosterOffer"));
  EXPECT_EQ(store().getInt(gf::key::coins), 10);
  EXPECT_EQ(store().getInt(gf::key::Gems), 50);
  EXPECT_EQ(offer().videosLeft(2), def.videoAmnt[2]) << "the count starts again";
  // The plus is checked one frame after the charge, when the lamp has had an update to hide it.
  run("run 0.1s");
  EXPECT_FALSE(shown("Canvas/Lamps/Lamp3/Plus")) << "a charged lamp offers nothing";
}

TEST_F(Boosters, OfferOpensOnlyInPlay) {
  newPlayer();
  run("launch game");
  run("run 0.2s");
  ASSERT_EQ(state(), GameState::PlayMenu);
  // The operation is called by path instead of tapped, so the result does not depend on whether
  // the play menu covers the button.
  run("call Canvas/Lamps/Lamp1/Plus ActivePanel 0");
  EXPECT_FALSE(shown("Canvas/BoosterOffer"));
  run("quit");
}

}  // namespace

namespace {

using bub::GameState;

// Runs the booster fixture on a level written in the test, so the colours on the field, and with
// them the lamp that charges, are known in advance.
class Lamps : public Boosters {
 protected:
  // Level 1 replaced by `json`, then played: the library is the process's, read when the
  // level scene starts.
  void playLevel(const std::string& json) {
    newPlayer();
    // Starting in the aquarium gives a world whose library can be changed before the level scene
    // reads it. Replacing the level after loadScene would come too late.
    run("launch fishscene");
    run("run 0.5s");
    auto& library = eng::context<bub::LevelLibrary>(world());
    bub::LevelLoad load = bub::parseLevel(json, "test level", 1);
    ASSERT_TRUE(load.level) << load.error;
    // Level numbers start at 1 and the list at 0, so this entry is level 1.
    library.levels.at(0) = *load.level;
    eng::loadScene(world(), "game");
    run("run 0.1s");
    gf::installRewardedVideo(world(), video_);
    enterPlay();
  }
  // The store key has the same name as the lamp's object. Its value is the lamp's stage: 0 before
  // the first charge, 1 once charged, 2 once fired.
  std::string key(int i) { return "Lamp" + std::to_string(i + 1); }
};

// Forty-six red bubbles and nothing else: every ball dealt is red, and one shot pops
// them all.
constexpr const char* kAllRed = R"({"colors": 3, "moves": 10, "continueMoves": 5, "target": "clearAll",
  "stars": [100, 200, 300], "powers": [true, true, true],
  "rows": ["000000000000", "00000000000", "000000000000", "00000000000"]})";

TEST_F(Lamps, MatchingBallsOfAShotChargeTheLampAndTheFirstChargeShowsItsHint) {
  playLevel(kAllRed);
  EXPECT_FALSE(lamp(0).charged());
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(store().getInt(key(0), -1), -1) << "never charged";
  run("call boxCatapult Shoot 90");
  ASSERT_EQ(state(), GameState::BlockedGame);
  // Waits at most 3 s, 30 frames of 0.1 s, for the shot to settle; the lamp is checked only after
  // that.
  for (int i = 0; i < 30 && state() == GameState::BlockedGame; ++i) run("run 0.1s");
  EXPECT_TRUE(lamp(0).charged()) << "fifteen or more red bubbles charge the red lamp";
  EXPECT_FALSE(lamp(1).charged());
  EXPECT_EQ(store().getInt(key(0)), 1);
  EXPECT_EQ(store().getInt(key(1)), 0);
  EXPECT_TRUE(shown("Canvas/Lamps/Lamp1/Hint"));
  EXPECT_TRUE(shown("Canvas/Lamps/Lamp1/Light"));
  EXPECT_FALSE(shown("Canvas/Lamps/Lamp1/Plus"));
  // The board is clear: the win routine's bonus shots and falling balls charge nothing.
  const int before = level().session().lamps().count(0);
  ASSERT_TRUE(runUntil(GameState::WinBanner, 30));
  EXPECT_EQ(level().session().lamps().count(0), before);
  EXPECT_EQ(store().getInt(key(0)), 1);
}

TEST_F(Lamps, FiringDismissesTheHintForGoodAndABoughtChargeShowsItOnlyTheFirstTime) {
  playLevel(kAllRed);
  // Gives the charge a purchase would give, without opening the offer or paying.
  run("call Canvas/Lamps/Lamp1 AfterBuy");
  run("run 0.1s");
  EXPECT_EQ(store().getInt(key(0)), 1);
  EXPECT_TRUE(shown("Canvas/Lamps/Lamp1/Hint"));
  run("tap Canvas/Lamps/Lamp1");
  EXPECT_FALSE(lamp(0).charged()) << "fired into the loaded red ball";
  // The charge has moved from the lamp into the ball about to be shot, which now carries a power.
  EXPECT_TRUE(level().session().current().power != bub::Power::None);
  EXPECT_EQ(store().getInt(key(0)), 2);
  EXPECT_FALSE(shown("Canvas/Lamps/Lamp1/Hint"));
  EXPECT_TRUE(shown("Canvas/Lamps/Lamp1/Lightning"));
  run("quit");
  // The next level: a charge shows no hint any more.
  playLevel(kAllRed);
  // newPlayer does not reset "Lamp1", so the 2 saved by firing is still there. The new charge must
  // neither lower it to 1 nor show the hint.
  run("call Canvas/Lamps/Lamp1 AfterBuy");
  run("run 0.1s");
  EXPECT_TRUE(lamp(0).charged());
  EXPECT_EQ(store().getInt(key(0)), 2);
  EXPECT_FALSE(shown("Canvas/Lamps/Lamp1/Hint"));
}

// The stages run from 0 to 2, so the 9 saved here is out of range. It has to read as 2, which lets
// the lamp charge normally but keeps the hint away.
TEST_F(Lamps, DamagedLampKeyReadsAsFiredBefore) {
  run("set Lamp1 int 9");
  playLevel(kAllRed);
  run("call Canvas/Lamps/Lamp1 AfterBuy");
  run("run 0.1s");
  EXPECT_TRUE(lamp(0).charged());
  EXPECT_FALSE(shown("Canvas/Lamps/Lamp1/Hint"));
  EXPECT_EQ(lamp(0).stage(), 2);
}

}  // namespace

namespace {

// The counter is rounded down to a ten and the range ends nine later: 85 gives 80 to 89, and 1234
// gives 1230 to 1239. Below 80, negative numbers included, there is no caption.
TEST(LevelCaption, NamesTheTenLevelsFromEighty) {
  const std::pair<int, const char*> cases[] = {
      {85, "Level  80 - 89"}, {80, "Level  80 - 89"}, {100, "Level  100 - 109"}, {1234, "Level  1230 - 1239"}};
  // A missing caption turns into "none" and fails as a plain mismatch that names the counter.
  for (const auto& [counter, caption] : cases) EXPECT_EQ(gf::levelRangeCaption(counter).value_or("none"), caption) << counter;
  for (const int counter : {79, 0, -85}) EXPECT_FALSE(gf::levelRangeCaption(counter)) << counter << " keeps the scene text";
}

// The row hides 0.1 s after the panel opens but comes back as soon as it closes.
TEST_F(Boosters, BoosterRowStepsAsideWhileThePanelIsUp) {
  play(100);
  run("tap Canvas/Boosters/Boost0");
  EXPECT_TRUE(shown("Canvas/Boosters")) << "not before 0.1 s";
  run("run 0.2s");
  EXPECT_FALSE(shown("Canvas/Boosters"));
  run("tap Canvas/BoostShop/CloseBtn");
  EXPECT_TRUE(shown("Canvas/Boosters"));
  run("tap Canvas/Boosters/Boost0");
  run("tap Canvas/BoostShop/CloseBtn");  // closed within the delay: the row stays
  // Runs past the moment when the hide was due. If closing did not cancel it, the row would vanish
  // with no panel open to bring it back.
  run("run 0.2s");
  EXPECT_TRUE(shown("Canvas/Boosters"));
}

}  // namespace
