// Rewarded-video payment through the "VideoWatches" message.
#include "services/video_reward.h"

#include <string>

#include "core/wallet.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world_calls.h"
#include "services/rewarded_video.h"
#include "ui/text_counter.h"

namespace gf {

// Plays a rewarded video and pays for it by message. A button stores its object as the callback
// object and asks for a video; only the outcome Watched leads on, and the callback object is read
// then, not at the request. That object's VideoWatches adds the coins.
void CallingRewardedVideo(eng::World& world, std::string_view placement) {
  // A copy, because the view's text may be gone when the outcome arrives.
  const std::string name(placement);
  rewardedVideo(world).request(placement, [&world, name](VideoOutcome outcome) {
    if (outcome != VideoOutcome::Watched) {
      eng::logInfo("ads", "rewarded video for " + name + " ended: " + videoOutcomeName(outcome) + "; nothing paid");
      return;
    }
    eng::GameObject* target = eng::resolve(world, eng::context<InilizationRewardedVideo>(world).callBackObject);
    if (!target) {
      eng::logInfo("ads", "rewarded video watched, but the object that asked is gone; nothing paid");
      return;
    }
    if (target->sendMessage(kVideoWatchesMessage) == 0)
      eng::logWarn("ads", "rewarded video watched, but " + target->path() + " takes no payment");
  });
}

void RewadedAdCaller::WatchRewardedVideo() {
  context<InilizationRewardedVideo>().callBackObject = object();
  CallingRewardedVideo(world(), gameObject().name());
}

void RewadedAdCaller::VideoWatches() {
  // Paid before the refresh so that the counters can show the new total; without counters the
  // coins are still added.
  addCoins(world(), kVideoRewardCoins);
  if (TextCounter* counters = textCounter(world())) {
    counters->RefreshFish();
    counters->IndicateCoins();
  }
  setObjectShown(coins, true);
  setObjectShown(panel, false);  // a missing panel is skipped
}

}  // namespace gf
