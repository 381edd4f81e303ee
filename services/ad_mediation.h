// The mediation: which network serves an advert and what the game does around it. An
// interstitial tries the networks in the order of their remote priorities (lowest
// first, equal ones in the order primary, video, listed, mediation); a rewarded video
// asks primary, video, then mediation. Adverts of the primary and mediation networks
// silence the game while they show and give back the sound switch's volume after; the
// video network's leave the volume alone. "ReviewGame" switches interstitials and
// videos off, interstitials wait for level 6, and a device with 1024 MB or less uses
// the primary network only.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "services/ad_network.h"
#include "services/rewarded_video.h"

namespace eng {
class World;
}

namespace gf {

inline constexpr int kInterstitialLevel = 6;      // "levelShowNo" from which interstitials show
inline constexpr int kLowMemoryMegabytes = 1024;  // this much or less: primary network only

// The networks in the order an interstitial tries them: a stable sort by priority.
[[nodiscard]] std::array<NetworkId, kNetworkCount> interstitialOrder(int primary, int video, int listed, int mediation);

// What the rules read, gathered by the caller (the process's services fill it).
struct AdConditions {
  bool reviewGame = false;        // remote "ReviewGame"
  bool reachable = true;          // the network is reachable at all
  bool validDevice = true;        // more than 1024 MB of memory (`IsValidDevice`)
  bool pingFirst = false;         // remote "ping": probe before an interstitial
  std::array<int, kNetworkCount> priorities{};  // primary, video, listed, mediation
};

class AdMediation : public RewardedVideo {
 public:
  using Conditions = std::function<AdConditions()>;
  using Toast = std::function<void(const std::string&)>;
  // Runs the connectivity probe; the callback gets the answer.
  using Probe = std::function<void(std::function<void(bool available)>)>;

  AdMediation(eng::World& world, std::array<std::shared_ptr<AdNetwork>, kNetworkCount> networks,
              Conditions conditions, Toast toast, Probe probe);

  [[nodiscard]] AdNetwork& network(NetworkId id) { return *networks_[static_cast<std::size_t>(id)]; }

  // RewardedVideo (`CallingRewardedVideo`'s choice of network).
  [[nodiscard]] bool offered() const override;
  void request(std::string_view placement, VideoDone done) override;

  // An interstitial placement appeared (`InterstialAdCaller` enabled): the level, review,
  // reachability and device rules, the probe when asked, then the priority choice.
  void interstitialPlacement(int levelShowNo);
  // `AfterInternetCheck`: the continuation after the probe.
  void AfterInternetCheck(bool available);
  // `ShowAd`: tries the networks by priority; true when one showed something.
  bool ShowAd(int primary, int video, int listed, int mediation);
  // The shooter level's interstitial (once per level, when its menu layer starts): the
  // primary network only, when loaded.
  void levelInterstitial(int levelShowNo);
  // The primary network's loads at a scene's start (`Ads_Initialization`).
  void startLoads();

  [[nodiscard]] bool advertShowing() const { return showing_ > 0; }

 private:
  bool showPrimaryInterstitial();
  void muted();
  void unmuted();

  eng::World& world_;
  std::array<std::shared_ptr<AdNetwork>, kNetworkCount> networks_;
  Conditions conditions_;
  Toast toast_;
  Probe probe_;
  int showing_ = 0;  // adverts on screen that silenced the game
};

}  // namespace gf
