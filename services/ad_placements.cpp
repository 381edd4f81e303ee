// The advert placements of the scenes.
#include "services/ad_placements.h"

#include "core/keys.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world_calls.h"
#include "services/services_process.h"

namespace gf {
namespace {

// Passes scene events on to the mediation and the house network, doing nothing when the service
// concerned is not set. The interstitial paths take their level from the store here; without a
// store or a saved value it is 1, below the threshold of 6, so no interstitial shows.
int levelShowNo(eng::World& world) {
  return eng::hasStore(world) ? eng::storeOf(world).getInt(key::levelShowNo, 1) : 1;
}

}  // namespace

void InterstialAdCaller::OnEnable() {
  if (preference != Adspref::ShowAds) return;
  ServicesProcess& s = services(world());
  if (s.mediation) s.mediation->interstitialPlacement(levelShowNo(world()));
}

void bannerController::Start() {
  ServicesProcess& s = services(world());
  if (s.house) s.house->setBannerShown(true);
}

void bannerController::OnDestroy() {
  ServicesProcess& s = services(world());
  // Undoes the banner request made in Start.
  if (s.house) s.house->setBannerShown(false);
}

void Ads_Initialization::OnEnable() {
  ServicesProcess& s = services(world());
  if (s.mediation) s.mediation->startLoads();
}

void showLevelInterstitial(eng::World& world) {
  ServicesProcess& s = services(world);
  if (s.mediation) s.mediation->levelInterstitial(levelShowNo(world));
}

}  // namespace gf
