// The coin reward of rewarded videos. A reward button makes its own object the callback
// object and asks for a video; a video watched to the end sends "VideoWatches" to the
// callback object as set at that moment (the button pressed last), which pays.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace eng {
class World;
}

namespace gf {

inline constexpr int kVideoRewardCoins = 50;
inline constexpr const char* kVideoWatchesMessage = "VideoWatches";

// `InilizationRewardedVideo`: the object paid when a rewarded video completes.
struct InilizationRewardedVideo {
  eng::ObjRef callBackObject;
};

// `CallingRewardedVideo()`: asks the installed rewarded video for a video; when it was
// watched to the end, sends "VideoWatches" to the callback object if it still exists.
void CallingRewardedVideo(eng::World& world, std::string_view placement = "coins");

// `RewadedAdCaller`, on a reward button: pays 50 coins per watched video.
class RewadedAdCaller : public eng::ComponentT<RewadedAdCaller> {
 public:
  static constexpr const char* kTypeName = "RewadedAdCaller";
  eng::ObjRef coins;  // shown when paid
  eng::ObjRef panel;  // hidden when paid; may be unset

  // The button: this object becomes the callback object, then a video is asked for.
  void WatchRewardedVideo();
  // The payment: 50 coins (saved at once), the counters refreshed and punched.
  void VideoWatches();

  static void registerOps(eng::OpBuilder<RewadedAdCaller>& b) {
    b.op("WatchRewardedVideo", &RewadedAdCaller::WatchRewardedVideo).op(kVideoWatchesMessage, &RewadedAdCaller::VideoWatches);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(coins);
    v(panel);
  }
};

}  // namespace gf
