// The mediation: priority order, which network shows an interstitial or a video, the
// level, review, reachability and memory rules, and the game's volume around adverts.
#include <gtest/gtest.h>

#include <memory>

#include "engine/clock.h"
#include "engine/world.h"
#include "services/ad_mediation.h"
#include "ui/sound_switch_state.h"

namespace {

using gf::NetworkId;

// Drives the advert mediation with four scripted networks, so that its choices can be read from
// the calls those networks record. The ordering function is checked alone; the later tests share a
// fixture that gives the mediation a world, the networks and callbacks for conditions, toasts and
// the connectivity probe. A test sets fill flags and conditions, makes a request, reads which
// network showed and, where the answer or the volume matters, ends the advert. One mediation
// serves a whole table, so rows reset the recorded calls and the fill flags before they ask.
TEST(InterstitialOrder, IsAStableSortOfThePriorities) {
  struct Case {
    std::array<int, 4> priorities;  // primary, video, listed, mediation
    std::array<NetworkId, 4> order;
  };
  // Lower numbers come first and equal numbers keep the argument order. For {2, 1, 2, 1} the two
  // 1s give video then mediation, and the two 2s give primary then listed.
  const Case cases[] = {
      {{0, 0, 0, 0}, {NetworkId::Primary, NetworkId::Video, NetworkId::Listed, NetworkId::Mediation}},
      {{3, 1, 0, 2}, {NetworkId::Listed, NetworkId::Video, NetworkId::Mediation, NetworkId::Primary}},
      {{2, 1, 2, 1}, {NetworkId::Video, NetworkId::Mediation, NetworkId::Primary, NetworkId::Listed}},
      {{-5, 9, 9, -5}, {NetworkId::Primary, NetworkId::Mediation, NetworkId::Video, NetworkId::Listed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.priorities));
    EXPECT_EQ(gf::interstitialOrder(c.priorities[0], c.priorities[1], c.priorities[2], c.priorities[3]), c.order);
  }
}

class MediationTest : public ::testing::Test {
 protected:
  MediationTest() {
    // The index doubles as the NetworkId, so nets_, the array given to the mediation and the
    // columns of the tables must keep one order: primary, video, listed, mediation.
    for (int i = 0; i < gf::kNetworkCount; ++i)
      nets_[static_cast<std::size_t>(i)] =
          std::make_shared<gf::ScriptedAdNetwork>(gf::networkName(static_cast<NetworkId>(i)));
    // Conditions come through a callback, so a test can change conditions_ after construction. The
    // probe counts its calls and answers before it returns, which lets a test check the result
    // straight after a placement without stepping the world.
    mediation_ = std::make_unique<gf::AdMediation>(
        world_, std::array<std::shared_ptr<gf::AdNetwork>, 4>{nets_[0], nets_[1], nets_[2], nets_[3]},
        [this] { return conditions_; }, [this](const std::string& t) { toasts_.push_back(t); },
        [this](std::function<void(bool)> answer) {
          ++probes_;
          answer(probeAnswer_);
        });
  }
  gf::ScriptedAdNetwork& net(NetworkId id) { return *nets_[static_cast<std::size_t>(id)]; }
  // The networks that showed an interstitial, as "primary,video,...".
  std::string shown() {
    // Walks network by network, so the names come out in index order and not in the order of
    // showing. Interstitials and videos both count, and calls add up until a test clears them: a
    // second show by one network repeats its name.
    std::string s;
    for (auto& n : nets_)
      for (auto& c : n->calls)
        if (c == "show" || c == "showVideo") {
          if (!s.empty()) s += ',';
          s += n->name();
        }
    return s;
  }

  eng::ManualWallClock clock_{0};
  eng::World world_{eng::WorldConfig{1, &clock_, nullptr}};
  std::array<std::shared_ptr<gf::ScriptedAdNetwork>, 4> nets_;
  gf::AdConditions conditions_;
  bool probeAnswer_ = true;
  int probes_ = 0;
  std::vector<std::string> toasts_;
  // Declared last so that it is destroyed first, while the world, conditions and toast list that
  // its callbacks refer to still exist.
  std::unique_ptr<gf::AdMediation> mediation_;
};

TEST_F(MediationTest, TheFirstNetworkWithFillInPriorityOrderShowsTheInterstitial) {
  struct Case {
    const char* name;
    std::array<int, 4> priorities;
    std::array<bool, 4> filled;  // primary, video, listed, mediation
    const char* shown;
    bool loadsPrimary;  // the primary had none and was asked to load
  };
  // In "mediation first" the order is listed (0), video (1), mediation (2), primary (3). Listed is
  // passed over despite its fill, video is empty and mediation shows; primary is not reached, so
  // it gets no load request.
  const Case cases[] = {
      {"all zero, primary filled", {0, 0, 0, 0}, {true, true, false, true}, "primary", false},
      {"all zero, primary empty", {0, 0, 0, 0}, {false, true, false, true}, "video", true},
      {"only mediation", {0, 0, 0, 0}, {false, false, false, true}, "mediation", true},
      {"mediation first", {3, 1, 0, 2}, {true, false, true, true}, "mediation", false},
      {"listed never shows", {1, 1, 0, 1}, {false, false, true, false}, "", true},
      {"no fill anywhere", {0, 0, 0, 0}, {false, false, false, false}, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t i = 0; i < 4; ++i) {
      nets_[i]->calls.clear();
      nets_[i]->interstitialLoaded = c.filled[i];
    }
    mediation_->ShowAd(c.priorities[0], c.priorities[1], c.priorities[2], c.priorities[3]);
    EXPECT_EQ(shown(), c.shown);
    const auto& primaryCalls = net(NetworkId::Primary).calls;
    EXPECT_EQ(std::find(primaryCalls.begin(), primaryCalls.end(), "load") != primaryCalls.end(), c.loadsPrimary);
    // Closes whatever the primary or mediation network still has open, since the volume only
    // returns at the close. The video network is not closed here, so the row it wins also requires
    // its interstitial to leave the volume alone.
    while (net(NetworkId::Primary).closeInterstitial() || net(NetworkId::Mediation).closeInterstitial()) {
    }
    EXPECT_EQ(world_.audioVolume, 1.0f) << "volume back after the advert";
  }
}

// The fill that arrives through the load is not shown by the placement that asked for it. Calls
// are not cleared between the two placements, so the final "primary" also proves that there was
// just one show.
TEST_F(MediationTest, APrimaryWithNothingLoadedStartsALoadAndTheNextPlacementShowsIt) {
  net(NetworkId::Primary).fillOnLoad = true;
  mediation_->interstitialPlacement(6);
  EXPECT_EQ(shown(), "");
  mediation_->interstitialPlacement(6);
  EXPECT_EQ(shown(), "primary");
}

TEST_F(MediationTest, PlacementRules) {
  struct Case {
    const char* name;
    int level;
    bool reviewGame, reachable, validDevice, pingFirst, probeAnswer;
    const char* shown;
    int probes;
  };
  // The video network is filled too: only a full choice reaches it.
  const Case cases[] = {
      {"level 5", 5, false, true, true, false, true, "", 0},
      {"level 6", 6, false, true, true, false, true, "primary", 0},
      {"ReviewGame", 9, true, true, true, false, true, "", 0},
      {"unreachable", 9, false, false, true, false, true, "", 0},
      {"probe says yes", 9, false, true, true, true, true, "primary", 1},
      {"low memory, primary only", 9, false, true, false, true, true, "primary", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& n : nets_) n->calls.clear();
    net(NetworkId::Primary).interstitialLoaded = true;
    net(NetworkId::Video).interstitialLoaded = true;
    // Filled by position: reviewGame, reachable, validDevice, pingFirst. Reordering the fields of
    // AdConditions would silently swap these booleans.
    conditions_ = {c.reviewGame, c.reachable, c.validDevice, c.pingFirst, {}};
    probeAnswer_ = c.probeAnswer;
    probes_ = 0;
    // The low-memory row sets pingFirst yet expects no probe: such a device goes to the primary
    // network directly. The probe count therefore tells the two paths apart even though both show
    // "primary".
    mediation_->interstitialPlacement(c.level);
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(probes_, c.probes);
    net(NetworkId::Primary).closeInterstitial();
  }
}

// Only the video network is given fill, so a wrong fall-through would show up as "video". The
// calls are never cleared, so the one check at the end covers both placements.
TEST_F(MediationTest, AFailedProbeOrALowMemoryDeviceNeverReachesTheOtherNetworks) {
  net(NetworkId::Video).interstitialLoaded = true;
  conditions_.pingFirst = true;
  probeAnswer_ = false;
  mediation_->interstitialPlacement(7);
  // Back to the defaults first, so that the second placement is held back by low memory alone and
  // not by the failed probe.
  conditions_ = {};
  conditions_.validDevice = false;
  mediation_->interstitialPlacement(7);
  EXPECT_EQ(shown(), "");
}

TEST_F(MediationTest, RewardedVideoChoiceAndToasts) {
  struct Case {
    const char* name;
    bool reachable, validDevice, reviewGame;
    std::array<bool, 4> videos;
    const char* shown;
    gf::VideoOutcome refusal;  // when nothing shows
    const char* toast;
  };
  // With low memory and an empty primary the answer is NoNetwork, not NoVideo, although two other
  // networks have a video. The ReviewGame row is refused without a toast.
  const Case cases[] = {
      {"primary first", true, true, false, {true, true, false, true}, "primary", {}, ""},
      {"then video", true, true, false, {false, true, false, true}, "video", {}, ""},
      {"then mediation", true, true, false, {false, false, false, true}, "mediation", {}, ""},
      {"none", true, true, false, {false, false, false, false}, "", gf::VideoOutcome::NoVideo, "No video Available"},
      {"offline", false, true, false, {true, true, false, true}, "", gf::VideoOutcome::NoNetwork, "No Network Available"},
      {"1 GB, primary empty", true, false, false, {false, true, false, true}, "", gf::VideoOutcome::NoNetwork,
       "No Network Available"},
      {"1 GB, primary has one", true, false, false, {true, false, false, false}, "primary", {}, ""},
      {"ReviewGame", true, true, true, {true, true, false, true}, "", gf::VideoOutcome::NotOffered, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t i = 0; i < 4; ++i) {
      nets_[i]->calls.clear();
      nets_[i]->videoLoaded = c.videos[i];
    }
    toasts_.clear();
    conditions_ = {c.reviewGame, c.reachable, c.validDevice, false, {}};
    // A counter and not a flag, so that a request answered twice fails the test.
    int ended = 0;
    gf::VideoOutcome outcome{};
    mediation_->request("coins", [&](gf::VideoOutcome o) {
      ++ended;
      outcome = o;
    });
    EXPECT_EQ(shown(), c.shown);
    if (*c.shown == '\0') {
      // A refusal is answered inside request(), before it returns; a shown video answers only when
      // it ends.
      EXPECT_EQ(ended, 1);
      EXPECT_EQ(outcome, c.refusal);
      EXPECT_EQ(world_.audioVolume, 1.0f) << "a refused video never leaves the game muted";
    } else {
      EXPECT_EQ(ended, 0) << "the answer waits for the video";
      // Ends the video on all four networks without asking which one is playing; the count of 1
      // below shows that the idle ones add no answer.
      for (auto& n : nets_) n->endVideo(gf::VideoOutcome::Watched);
      EXPECT_EQ(ended, 1);
      EXPECT_EQ(outcome, gf::VideoOutcome::Watched);
    }
    EXPECT_EQ(toasts_.empty() ? "" : toasts_.back(), std::string(c.toast));
  }
}

TEST_F(MediationTest, AdvertsSilenceTheGameAndGiveBackTheSoundSwitchsVolume) {
  struct Case {
    const char* name;
    int switchVal;
    NetworkId network;
    float during;
  };
  // Switch values 1 and 2 both stand for full volume here and 0 for silence. The video network's
  // row expects 1 during the video: its adverts leave the game's volume to itself.
  const Case cases[] = {
      {"primary, sound on", 2, NetworkId::Primary, 0},
      {"mediation, sound on", 1, NetworkId::Mediation, 0},
      {"video network leaves it", 1, NetworkId::Video, 1},
      {"primary, sound off", 0, NetworkId::Primary, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_.context<gf::SoundSwitchState>().val = c.switchVal;
    world_.audioVolume = world_.context<gf::SoundSwitchState>().volume();
    // Leaves the row's network as the only one with a video, so the choice must fall on it.
    for (auto& n : nets_) n->videoLoaded = false;
    net(c.network).videoLoaded = true;
    mediation_->request("coins", [](gf::VideoOutcome) {});
    EXPECT_EQ(world_.audioVolume, c.switchVal == 0 ? 0.0f : c.during);
    // Ended as Closed, so the volume has to come back after an abandoned video as well as a
    // watched one.
    net(c.network).endVideo(gf::VideoOutcome::Closed);
    EXPECT_EQ(world_.audioVolume, c.switchVal == 0 ? 0.0f : 1.0f) << "the switch's volume, not full volume";
  }
}

}  // namespace
