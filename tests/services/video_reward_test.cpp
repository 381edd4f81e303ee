// The coin reward of rewarded videos: paid once per watched video, to the button pressed
// last, never for a video closed early or refused, never to an object that is gone.
#include <gtest/gtest.h>

#include <memory>

#include "core/wallet.h"
#include "engine/clock.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world.h"
#include "services/rewarded_video.h"
#include "services/video_panels.h"
#include "services/video_reward.h"

namespace {

using Mode = gf::ScriptedRewardedVideo::Mode;

// Every test gets its own world on an in-memory store, with a scripted video double installed in
// Hold mode. A request then stays pending until the test calls finish with an outcome, which lets
// a test check the balance, press another button or destroy an object while the video is still
// playing.
class VideoRewardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    video_ = std::make_shared<gf::ScriptedRewardedVideo>(Mode::Hold);
    gf::installRewardedVideo(world_, video_);
  }
  // Builds a caller together with the two objects it refers to, named after the button with
  // "Coins" and "Panel" added. shownWhenPaid, when given, receives the coins object so the test
  // can look at it after the ending.
  gf::RewadedAdCaller* button(const char* name, eng::GameObject** shownWhenPaid = nullptr) {
    eng::GameObject* b = world_.create(name);
    auto* caller = b->add<gf::RewadedAdCaller>();
    eng::GameObject* coins = world_.create(std::string(name) + "Coins");
    // Hidden from the start, so finding it active later proves that a payment showed it.
    coins->setActive(false);
    caller->coins = coins->ref();
    eng::GameObject* panel = world_.create(std::string(name) + "Panel");
    caller->panel = panel->ref();
    if (shownWhenPaid) *shownWhenPaid = coins;
    return caller;
  }
  int coins() { return gf::coinBalance(*store_); }

  // The world keeps raw pointers to the clock and the store. Both are declared before it, so they
  // are built first and destroyed last.
  eng::ManualWallClock clock_{0};
  std::unique_ptr<eng::Store> store_ = eng::Store::inMemory();
  eng::World world_{eng::WorldConfig{1, &clock_, store_.get()}};
  std::shared_ptr<gf::ScriptedRewardedVideo> video_;
};

TEST_F(VideoRewardTest, AWatchedVideoPaysFiftyCoinsOnceAndShowsThePayment) {
  eng::GameObject* shown = nullptr;
  gf::RewadedAdCaller* caller = button("Reward", &shown);
  caller->WatchRewardedVideo();
  ASSERT_EQ(video_->heldCount(), 1u);
  EXPECT_EQ(coins(), 0) << "nothing is paid while the video plays";
  video_->finish(gf::VideoOutcome::Watched);
  EXPECT_EQ(coins(), gf::kVideoRewardCoins);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(world_.resolve(caller->panel)->activeSelf());
  // With the only held request already ended, finish returns false and the balance must not move
  // again.
  EXPECT_FALSE(video_->finish(gf::VideoOutcome::Watched)) << "one request, one ending";
  EXPECT_EQ(coins(), gf::kVideoRewardCoins);
}

TEST_F(VideoRewardTest, EndingsOtherThanWatchedPayNothing) {
  // All four passes share one world and one store, so the balance would carry over: a payment for
  // any outcome would also fail the passes after it.
  for (gf::VideoOutcome outcome : {gf::VideoOutcome::Closed, gf::VideoOutcome::NoVideo,
                                   gf::VideoOutcome::NoNetwork, gf::VideoOutcome::NotOffered}) {
    SCOPED_TRACE(gf::videoOutcomeName(outcome));
    button("Reward")->WatchRewardedVideo();
    video_->finish(outcome);
    EXPECT_EQ(coins(), 0);
  }
}

TEST_F(VideoRewardTest, TheButtonPressedLastReceivesThePayment) {
  eng::GameObject* firstShown = nullptr;
  eng::GameObject* secondShown = nullptr;
  button("First", &firstShown)->WatchRewardedVideo();
  button("Second", &secondShown)->WatchRewardedVideo();
  // Two requests are held and one is ended, so exactly one reward is due. The payee is looked up
  // when the video ends, not fixed at the request, which is why the second button shows it.
  video_->finish(gf::VideoOutcome::Watched);  // the first video ends after the second press
  EXPECT_FALSE(firstShown->activeSelf());
  EXPECT_TRUE(secondShown->activeSelf());
  EXPECT_EQ(coins(), gf::kVideoRewardCoins);
}

TEST_F(VideoRewardTest, APaymentForAnObjectThatIsGonePaysNothing) {
  gf::RewadedAdCaller* caller = button("Reward");
  caller->WatchRewardedVideo();
  world_.destroy(&caller->gameObject());
  // A frame passes between the destroy and the ending, so the outcome arrives for an object
  // removed in an earlier frame.
  world_.step(0.1f);
  video_->finish(gf::VideoOutcome::Watched);
  EXPECT_EQ(coins(), 0);
}

TEST_F(VideoRewardTest, TheDoubleGrantsOrRefusesAtOnce) {
  // Grant and Refuse answer without a finish call. The refused request leaves the balance at one
  // reward but is still listed in placements, hence two entries.
  video_->mode = Mode::Grant;
  button("Reward")->WatchRewardedVideo();
  EXPECT_EQ(coins(), gf::kVideoRewardCoins);
  video_->mode = Mode::Refuse;
  button("Reward")->WatchRewardedVideo();
  EXPECT_EQ(coins(), gf::kVideoRewardCoins);
  EXPECT_EQ(video_->placements.size(), 2u);
}

TEST(RewardedVideoSlot, WithNothingInstalledAVideoIsRefusedAndNothingPaid) {
  eng::ManualWallClock clock{0};
  auto store = eng::Store::inMemory();
  eng::World world{eng::WorldConfig{1, &clock, store.get()}};
  bool ended = false;
  // The callback captures locals by reference and must run before request returns. The ended flag
  // proves that it ran; without it, the outcome check inside could be skipped unnoticed.
  gf::rewardedVideo(world).request("booster", [&](gf::VideoOutcome o) {
    ended = true;
    EXPECT_EQ(o, gf::VideoOutcome::NoVideo);
  });
  EXPECT_TRUE(ended);
}

}  // namespace

// The question panels: Yes on "watch a video?" plays one for the button that asked last,
// and pays it; No and OK only close.
class VideoPanelsTest : public VideoRewardTest {};

TEST_F(VideoPanelsTest, YesPlaysAVideoForTheButtonThatAskedAndTheOthersOnlyClose) {
  eng::GameObject* root = gf::buildVideoPanels(world_, nullptr);
  world_.step(0.02f);
  gf::StaticRef* refs = gf::staticRef(world_);
  ASSERT_NE(refs, nullptr);
  for (const char* panel : {"VideoConformiation", "NoVideo", "NoInternet"})
    EXPECT_FALSE(root->find(panel)->activeSelf()) << panel << " starts hidden";

  gf::RewadedAdCaller* caller = button("Reward");
  // Set by hand in place of a button press, so that Yes has an object to pay when the video ends.
  world_.context<gf::InilizationRewardedVideo>().callBackObject = caller->object();
  refs->ShowConformationVideo();
  ASSERT_TRUE(root->find("VideoConformiation")->activeSelf());
  // Operations are found by name, so the assert also catches a name that the panel does not answer
  // to.
  ASSERT_TRUE(world_.callOperation(*root, "WatchVideoSure")) << "the Yes button's operation";
  EXPECT_FALSE(root->find("VideoConformiation")->activeSelf());
  ASSERT_EQ(video_->heldCount(), 1u);
  video_->finish(gf::VideoOutcome::Watched);
  EXPECT_EQ(coins(), gf::kVideoRewardCoins);

  refs->ShowNoVideo();
  refs->ShowNoInternet();
  // One call has to close both panels opened just before it.
  refs->ClosedGameObj();
  EXPECT_FALSE(root->find("NoVideo")->activeSelf());
  EXPECT_FALSE(root->find("NoInternet")->activeSelf());
  EXPECT_EQ(video_->heldCount(), 0u) << "closing plays nothing";
}

TEST_F(VideoPanelsTest, ATouchOnAnAdvertSendsItsMessageAndNextPlaySwapsTheCard) {
  eng::GameObject* target = world_.create("Target");
  gf::RewadedAdCaller* caller = target->add<gf::RewadedAdCaller>();
  eng::GameObject* card = world_.create("Card");
  auto* click = card->add<gf::AdsClick>();
  click->TragetObject = target->ref();
  // The message is the name of the operation to call on the target. The target's coins and panel
  // stay unset, which is enough here because the video is never finished.
  click->SendMessageToTraget = "WatchRewardedVideo";
  EXPECT_FALSE(click->OnPointerDown({0, 0})) << "the touch goes on to what is below";
  EXPECT_EQ(video_->heldCount(), 1u);
  (void)caller;

  eng::GameObject* coinsPanel = world_.create("CoinsPanel");
  coinsPanel->setActive(false);
  auto* next = card->add<gf::playAdvert>();
  next->coinsPanel = coinsPanel->ref();
  // The card is its own current object, so NextPlay hides the very object that its component sits
  // on.
  next->current = card->ref();
  next->NextPlay();
  EXPECT_TRUE(coinsPanel->activeSelf());
  EXPECT_FALSE(card->activeSelf());
}
