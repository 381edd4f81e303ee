// The process's outside services, made once when the game starts (installServices) and
// reached through services(world): the settings, the network transfers, the remote
// configuration, the connectivity probe, the advert networks and their mediation. The
// `AdsValues` object, a root that survives scene loads, polls them every frame.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/component.h"
#include "services/ad_mediation.h"
#include "services/connectivity_probe.h"
#include "services/curl_transfers.h"
#include "services/house_ads.h"
#include "services/remote_config.h"
#include "services/settings.h"
#include "services/social_client.h"

namespace eng {
class World;
}

namespace gf {

class Game;

inline constexpr const char* kAdsValuesObject = "AdsValues";

struct ServicesProcess {
  bool installed = false;
  std::filesystem::path saveDir;  // empty: a game that never touches the disk
  Settings settings;
  std::unique_ptr<CurlTransfers> transfers;
  RemoteConfig remote;
  InternetConnectivity probe;
  std::shared_ptr<HouseAds> house;
  std::shared_ptr<AdMediation> mediation;
  SocialClient social;
  int memoryMegabytes = 0;  // the device's (or the settings' stand-in)
  // The link settings `AdsValues` publishes: the maker's games, this game's store page,
  // the privacy policy (and the terms page beside them).
  std::string more_games, rates_us, privacy_policy, terms_of_use;
};

// The process's services; a world whose game never installed them gets defaults that
// reach no server.
[[nodiscard]] ServicesProcess& services(eng::World& world);

// At game start: reads the settings file in the save folder (errors logged), starts the
// remote configuration, makes the networks and the mediation and installs it as the
// rewarded video, and makes `AdsValues` at every scene load that lacks it. Throws
// ContentError for a bad content/house_ads.json.
void installServices(Game& game);

// `AdsValues.IsValidDevice()`: more than 1024 MB of memory.
[[nodiscard]] bool IsValidDevice(eng::World& world);
// What the advert rules read now.
[[nodiscard]] AdConditions adConditions(eng::World& world);
// Reads the device's memory in MB (0 when unknown).
[[nodiscard]] int systemMemoryMegabytes();

// `AdsValues`: polls the transfers, the probe and the house network every frame, in
// real time, on the root that survives scene loads.
class AdsValues : public eng::ComponentT<AdsValues> {
 public:
  static constexpr const char* kTypeName = "AdsValues";
  void Update() override;

 private:
  ServicesProcess* services_ = nullptr;  // the world's, found at the first frame (it lives as long)
};

}  // namespace gf
