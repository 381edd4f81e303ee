// The mediation's rules.
#include "services/ad_mediation.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world_calls.h"
#include "ui/sound_switch_state.h"

namespace gf {

// Picks the network that serves an interstitial or a rewarded video, and silences the game around
// adverts of the primary and mediation networks. Placements and requests read fresh conditions,
// stop on the rules that apply, then try networks until one shows. An interstitial placement may
// pass through the probe and AfterInternetCheck before ShowAd; muted and unmuted share the
// showing_ count, so their calls must pair up. The stable sort here settles ties by declaration
// order: priorities 2, 1, 1, 0 give Mediation, Video, Listed, Primary.
std::array<NetworkId, kNetworkCount> interstitialOrder(int primary, int video, int listed, int mediation) {
  struct Entry {
    NetworkId id;
    int priority;
  };
  std::array<Entry, kNetworkCount> ids{{{NetworkId::Primary, primary},
                                        {NetworkId::Video, video},
                                        {NetworkId::Listed, listed},
                                        {NetworkId::Mediation, mediation}}};
  std::stable_sort(ids.begin(), ids.end(), [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
  std::array<NetworkId, kNetworkCount> order{};
  for (std::size_t i = 0; i < ids.size(); ++i) order[i] = ids[i].id;
  return order;
}

AdMediation::AdMediation(eng::World& world, std::array<std::shared_ptr<AdNetwork>, kNetworkCount> networks,
                         Conditions conditions, Toast toast, Probe probe)
    : world_(world),
      networks_(std::move(networks)),
      conditions_(std::move(conditions)),
      toast_(std::move(toast)),
      probe_(std::move(probe)) {}

// Runs before a network's show call, not after: if the closing callback ran inside the show, a
// later increment would never be undone and the game would stay silent.
void AdMediation::muted() {
  ++showing_;
  eng::audioVolume(world_) = 0;
}

void AdMediation::unmuted() {
  // With two adverts counted, the first close takes 2 to 1 and keeps the silence; the second
  // reaches 0 and restores the volume. The guard stops a surplus call from going negative.
  if (showing_ > 0) --showing_;
  // The player's own switch decides, not full volume: an advert never turns sound on.
  if (showing_ == 0) eng::audioVolume(world_) = eng::context<SoundSwitchState>(world_).volume();
}

bool AdMediation::offered() const { return !conditions_().reviewGame; }

void AdMediation::request(std::string_view placement, VideoDone done) {
  const AdConditions c = conditions_();
  const std::string where(placement);
  if (c.reviewGame) {
    eng::logInfo("ads", "rewarded videos are switched off (ReviewGame); " + where + " gets none");
    done(VideoOutcome::NotOffered);
    return;
  }
  // Takes the callback by value, so done stays usable for the next network when a show fails. The
  // volume returns before the caller hears the outcome.
  auto silencing = [this](VideoDone d) {
    return [this, d = std::move(d)](VideoOutcome o) {
      unmuted();
      d(o);
    };
  };
  AdNetwork& primary = network(NetworkId::Primary);
  // Decided before reachability, so a low-memory device can still play an already loaded video
  // while offline.
  if (!c.validDevice) {
    if (primary.hasRewardedVideo()) {
      muted();
      if (primary.showRewardedVideo(silencing(done))) return;
      unmuted();
    }
    primary.loadRewardedVideo();
    toast_("No Network Available");
    done(VideoOutcome::NoNetwork);
    return;
  }
  if (!c.reachable) {
    toast_("No Network Available");
    done(VideoOutcome::NoNetwork);
    return;
  }
  if (primary.hasRewardedVideo()) {
    muted();
    if (primary.showRewardedVideo(silencing(done))) return;
    unmuted();
  } else {
    primary.loadRewardedVideo();
  }
  AdNetwork& video = network(NetworkId::Video);
  // done goes in unwrapped because nothing was muted; calling unmuted for this video could take
  // away another advert's count.
  if (video.hasRewardedVideo() && video.showRewardedVideo(done)) return;  // leaves the volume alone
  video.loadRewardedVideo();
  AdNetwork& mediation = network(NetworkId::Mediation);
  if (mediation.hasRewardedVideo()) {
    muted();
    if (mediation.showRewardedVideo(silencing(done))) return;
    unmuted();
  } else {
    mediation.loadRewardedVideo();
  }
  eng::logInfo("ads", "no network has a rewarded video for " + where);
  toast_("No video Available");
  done(VideoOutcome::NoVideo);
}

bool AdMediation::showPrimaryInterstitial() {
  AdNetwork& primary = network(NetworkId::Primary);
  if (!primary.hasInterstitial()) {
    primary.loadInterstitial();
    return false;
  }
  muted();
  if (primary.showInterstitial([this] { unmuted(); })) return true;
  unmuted();
  return false;
}

void AdMediation::interstitialPlacement(int levelShowNo) {
  const AdConditions c = conditions_();
  if (levelShowNo < kInterstitialLevel || c.reviewGame || !c.reachable) return;
  if (!c.validDevice) {
    showPrimaryInterstitial();
    return;
  }
  if (!c.pingFirst) {
    AfterInternetCheck(true);
    return;
  }
  // The answer may come in a later frame, so this object must outlive the probe.
  probe_([this](bool available) { AfterInternetCheck(available); });
}

void AdMediation::AfterInternetCheck(bool available) {
  if (!available) {
    // An interstitial loaded earlier may still be held, so the primary network is tried even
    // without a connection.
    showPrimaryInterstitial();
    return;
  }
  // Binding to a member of the returned temporary keeps the whole AdConditions alive until the
  // function ends.
  const auto& p = conditions_().priorities;
  ShowAd(p[0], p[1], p[2], p[3]);
}

bool AdMediation::ShowAd(int primary, int video, int listed, int mediation) {
  for (NetworkId id : interstitialOrder(primary, video, listed, mediation)) {
    switch (id) {
      case NetworkId::Primary:
        if (showPrimaryInterstitial()) return true;
        break;
      case NetworkId::Video: {
        AdNetwork& n = network(id);
        if (n.hasInterstitial() && n.showInterstitial([] {})) return true;
        break;
      }
      case NetworkId::Mediation: {
        AdNetwork& n = network(id);
        if (n.hasInterstitial()) {
          muted();
          if (n.showInterstitial([this] { unmuted(); })) return true;
          unmuted();
        } else {
          n.loadInterstitial();
        }
        break;
      }
      case NetworkId::Listed:
        break;  // listed with a priority, never shown
    }
  }
  return false;
}

void AdMediation::levelInterstitial(int levelShowNo) {
  const AdConditions c = conditions_();
  if (levelShowNo < kInterstitialLevel || c.reviewGame || !c.reachable) return;
  showPrimaryInterstitial();
}

// Loading ahead matters because a placement that finds no primary interstitial only starts a load
// and shows nothing from that network.
void AdMediation::startLoads() {
  AdNetwork& primary = network(NetworkId::Primary);
  primary.loadRewardedVideo();
  if (!conditions_().reviewGame) primary.loadInterstitial();
}

}  // namespace gf
