// Making and polling the process's services.
#include "services/services_process.h"

#include <fstream>
#include <sstream>

#include "core/content.h"
#include "core/game.h"
#include "core/quest_counters.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world_calls.h"
#include "services/rewarded_video.h"
#include "ui/toast.h"

namespace gf {

// The transfers are made on first access, so code that runs before installServices, or in a world
// that never calls it, can still use the pointer without a check.
ServicesProcess& services(eng::World& world) {
  auto& s = eng::context<ServicesProcess>(world);
  if (!s.transfers) s.transfers = std::make_unique<CurlTransfers>();
  return s;
}

// Reads word by word: a line whose first word isn't the wanted key is skipped to its end. The
// figure is in kB, so 2097152 becomes 2048. A file that can't be opened ends the loop at once and
// gives 0.
int systemMemoryMegabytes() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long long kb = 0;
  while (in >> key) {
    if (key == "MemTotal:") {
      in >> kb;
      return static_cast<int>(kb / 1024);
    }
    std::string rest;
    std::getline(in, rest);
  }
  return 0;
}

// The comparison is strict, so a device with exactly the limit does not pass.
bool IsValidDevice(eng::World& world) {
  const ServicesProcess& s = services(world);
  // Unknown memory counts as enough: a desktop that hides its figure is no small phone.
  return s.memoryMegabytes == 0 || s.memoryMegabytes > kLowMemoryMegabytes;
}

// Builds a fresh snapshot on each call, so remote values that arrive after the start count from
// the next call on.
AdConditions adConditions(eng::World& world) {
  ServicesProcess& s = services(world);
  AdConditions c;
  c.reviewGame = s.remote.getBool(remote::kReviewGame);
  c.reachable = s.settings.online;
  c.validDevice = IsValidDevice(world);
  c.pingFirst = s.remote.getBool(remote::kPing);
  // The order primary, video, listed, mediation must match the network array in installServices,
  // where the house network takes the first place.
  c.priorities = {s.remote.getInt(remote::kPrimaryPriority), s.remote.getInt(remote::kVideoPriority),
                  s.remote.getInt(remote::kListedPriority), s.remote.getInt(remote::kMediationPriority)};
  return c;
}

namespace {

// Both cases return a network without fill; an address only adds the log line.
std::shared_ptr<AdNetwork> otherNetwork(const std::string& name, const std::string& address) {
  if (!address.empty())
    eng::logInfo("ads", "the " + name + " network has an address, but speaks no protocol this build knows; it stays without fill");
  return std::make_shared<UnavailableNetwork>(name);
}

// An object already marked for destruction doesn't count as present, so a replacement is made in
// its place.
void ensureAdsValues(eng::World& world) {
  for (eng::GameObject* r : eng::roots(world))
    if (r->name() == kAdsValuesObject && !r->destroyPending()) return;
  eng::GameObject* o = eng::create(world, kAdsValuesObject);
  o->dontDestroyOnLoad();
  o->add<AdsValues>();
}

}  // namespace

// Settings are loaded first because the memory figure, the remote address, the links, the social
// client and the networks are all taken from them.
void installServices(Game& game) {
  eng::World& world = game.world();
  ServicesProcess& s = services(world);
  s.installed = true;
  s.saveDir = game.config().saveDir;
  if (!s.saveDir.empty()) {
    const SettingsLoad load = loadSettings(s.saveDir / kSettingsFileName);
    for (const auto& e : load.errors) eng::logError("settings", e);
    if (!load.found) eng::logInfo("settings", "no " + std::string(kSettingsFileName) + " in the save folder; no outside server is used");
    s.settings = load.settings;
  }
  // A positive figure in the settings wins over the measured one; 0 means measure.
  s.memoryMegabytes = s.settings.memoryMegabytes > 0 ? s.settings.memoryMegabytes : systemMemoryMegabytes();
  s.remote.begin(s.settings.remoteConfig, s.saveDir.empty() ? std::filesystem::path{} : s.saveDir / kRemoteConfigCacheName,
                 *s.transfers);
  s.more_games = s.settings.makerPage;
  s.rates_us = s.settings.storePage;
  s.privacy_policy = s.settings.privacyPage;
  s.terms_of_use = s.settings.termsPage;
  s.social.configure(s.settings.social.apiBase, s.settings.social.token, s.settings.social.loginAddress);
  // The store is looked up at log-in time, as there may be none at that moment.
  s.social.onLoggedIn = [&world] {
    if (eng::hasStore(world)) questlog::socialLoggedIn(eng::storeOf(world));
  };

  // Shared by the mediation, which asks it for adverts, and by s.house, through which AdsValues
  // polls it.
  s.house = std::make_shared<HouseAds>(world, loadHouseAds(game.config().contentDir / kHouseAdsFile));
  std::array<std::shared_ptr<AdNetwork>, kNetworkCount> networks{
      s.house, otherNetwork("video", s.settings.adNetworks.video), otherNetwork("listed", s.settings.adNetworks.listed),
      otherNetwork("mediation", s.settings.adNetworks.mediation)};
  s.mediation = std::make_shared<AdMediation>(
      world, networks, [&world] { return adConditions(world); },
      [&world](const std::string& text) { showToast(world, text); },
      [&world](std::function<void(bool)> answer) {
        ServicesProcess& sp = services(world);
        // Without the key the probe keeps its own threshold; reading it regardless would set 0.
        if (sp.remote.has(remote::kPingThreshold)) sp.probe.ping = sp.remote.getInt(remote::kPingThreshold);
        sp.probe.CheckInternetConnection(sp.settings.probeAddress, *sp.transfers,
                                         [answer](bool available, int) { answer(available); });
      });
  // From here on rewardedVideo(world) returns the mediation in place of the refusing double.
  installRewardedVideo(world, s.mediation);
  eng::onSceneLoaded(world, [&world](const std::string&) { ensureAdsValues(world); });
}

void AdsValues::Update() {
  if (!services_) services_ = &services(world());
  ServicesProcess& s = *services_;
  // No null check is needed, since services() has made the transfers. The house network is checked
  // because only installServices makes it.
  s.transfers->poll();
  s.probe.poll(*s.transfers);
  if (s.house) s.house->poll();
  s.social.poll();
}

}  // namespace gf
