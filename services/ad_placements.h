// Where adverts appear in the scenes: an interstitial placement on an object (each
// time it is shown), the banner at a scene's start, the primary network's loads, and
// the shooter level's interstitial when its menu layer starts.
#pragma once
#include "engine/component.h"

namespace eng {
class World;
}

namespace gf {

enum class Adspref { none = 0, ShowAds = 1 };

// `InterstialAdCaller`: each time its object is shown, an interstitial may show (level
// 6 or more, no "ReviewGame", `ShowAds`, a reachable network; the probe first when the
// remote "ping" asks).
class InterstialAdCaller : public eng::ComponentT<InterstialAdCaller> {
 public:
  static constexpr const char* kTypeName = "InterstialAdCaller";
  Adspref preference = Adspref::ShowAds;
  void OnEnable() override;
};

// `bannerController`: shows the banner at start and takes it away with its scene.
class bannerController : public eng::ComponentT<bannerController> {
 public:
  static constexpr const char* kTypeName = "bannerController";
  void Start() override;
  void OnDestroy() override;
};

// `Ads_Initialization`: when enabled, starts the primary network's video load and,
// unless "ReviewGame", its interstitial load.
class Ads_Initialization : public eng::ComponentT<Ads_Initialization> {
 public:
  static constexpr const char* kTypeName = "Ads_Initialization";
  void OnEnable() override;
};

// The shooter level's interstitial, once per level when its menu layer starts.
void showLevelInterstitial(eng::World& world);

// On the level scene's menu layer: its start is the level's interstitial notice.
class LevelInterstitial : public eng::ComponentT<LevelInterstitial> {
 public:
  static constexpr const char* kTypeName = "LevelInterstitial";
  void Start() override { showLevelInterstitial(world()); }
};

}  // namespace gf
