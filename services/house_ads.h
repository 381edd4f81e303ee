// The house-ads network: the game's own adverts, drawn from content/house_ads.json as
// scene objects on the "Adverts" root (it survives scene loads). It serves all three
// kinds: a banner strip, a full-screen card whose close button appears after a few
// seconds, and a rewarded card with a countdown that pays only when it reaches zero.
// A load completes one frame later, as a real network's would some time later.
//
// Controls the runner can tap: Adverts/Interstitial/CloseBtn, Adverts/RewardedVideo/CloseBtn.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "services/ad_network.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace gf {

inline constexpr const char* kHouseAdsFile = "house_ads.json";
inline constexpr const char* kAdvertsRoot = "Adverts";

struct HouseAdCard {
  std::string title;
  std::string text;
  std::string sprite;
};

struct HouseAdsContent {
  float interstitialCloseSeconds = 3;  // before the close button shows
  float videoSeconds = 6;              // a rewarded card's countdown
  std::vector<HouseAdCard> cards;      // at least one
  std::string banner;
};

// Reads and checks the file; throws ContentError naming the file and the place.
[[nodiscard]] HouseAdsContent loadHouseAds(const std::filesystem::path& file);

class HouseAds : public AdNetwork {
 public:
  HouseAds(eng::World& world, HouseAdsContent content);
  [[nodiscard]] std::string name() const override { return "house"; }
  [[nodiscard]] bool hasInterstitial() const override { return interstitialLoaded_; }
  void loadInterstitial() override;
  bool showInterstitial(std::function<void()> closed) override;
  [[nodiscard]] bool hasRewardedVideo() const override { return videoLoaded_; }
  void loadRewardedVideo() override;
  bool showRewardedVideo(VideoDone done) override;
  void setBannerShown(bool shown) override;

  // Completes the loads asked for before this frame (called once a frame).
  void poll();
  [[nodiscard]] bool cardShowing() const;

 private:
  eng::GameObject& root();
  const HouseAdCard& nextCard();

  eng::World& world_;
  HouseAdsContent content_;
  std::size_t next_ = 0;
  bool interstitialLoaded_ = false, videoLoaded_ = false;
  bool interstitialLoading_ = false, videoLoading_ = false;
};

// The countdown of a card on screen: shows the close button after `closeAfter`
// seconds; a rewarded card reports Watched when `seconds` run out. Counts real time,
// so a paused level does not stop the advert.
class HouseAdCountdown : public eng::ComponentT<HouseAdCountdown> {
 public:
  static constexpr const char* kTypeName = "HouseAdCountdown";
  float seconds = 0;     // the video's length; 0: an interstitial
  float closeAfter = 0;  // the close button's delay
  std::function<void()> onClosed;       // interstitial: the card is gone
  VideoDone onVideoEnd;                 // rewarded: how the video ended

  void Update() override;
  // The close button.
  void Close();
  static void registerOps(eng::OpBuilder<HouseAdCountdown>& b) { b.op("Close", &HouseAdCountdown::Close); }

 private:
  void end(VideoOutcome outcome);
  float age_ = 0;
  bool ended_ = false;
};

}  // namespace gf
