// Rewarded videos: a placement asks for a video and is told how it ended; only a video
// watched to the end pays. The game's mediation is the real implementation; tests and
// the runner install a ScriptedRewardedVideo.
//
//   auto& video = gf::rewardedVideo(world);
//   video.request("booster", [ref](gf::VideoOutcome o) { if (o == gf::VideoOutcome::Watched) pay(ref); });
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/context.h"

namespace gf {

// How a request ended. Only Watched pays.
enum class VideoOutcome {
  Watched,      // played to the end
  Closed,       // the player closed or skipped it early
  NoVideo,      // no network had a video ("No video Available")
  NoNetwork,    // no internet ("No Network Available")
  NotOffered,   // rewarded videos are switched off (the "ReviewGame" flag)
};

[[nodiscard]] inline const char* videoOutcomeName(VideoOutcome o) {
  switch (o) {
    case VideoOutcome::Watched: return "watched";
    case VideoOutcome::Closed: return "closed";
    case VideoOutcome::NoVideo: return "no video";
    case VideoOutcome::NoNetwork: return "no network";
    case VideoOutcome::NotOffered: return "not offered";
  }
  return "?";
}

using VideoDone = std::function<void(VideoOutcome)>;

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  // Whether videos are offered at all; a placement hides its video button when false.
  [[nodiscard]] virtual bool offered() const = 0;
  // Asks for a video for `placement` (a free name, for logs and tests). `done` runs
  // exactly once, on the frame thread, possibly before request returns (a refusal) or
  // many frames later (after the video). A caller whose object may be gone by then
  // holds a handle, not a pointer.
  virtual void request(std::string_view placement, VideoDone done) = 0;
};

// A test double: grants at once, refuses, or holds the request until finish().
class ScriptedRewardedVideo : public RewardedVideo {
 public:
  enum class Mode { Grant, Refuse, Close, Hold };
  explicit ScriptedRewardedVideo(Mode mode = Mode::Grant) : mode(mode) {}
  Mode mode;
  VideoOutcome refusal = VideoOutcome::NoVideo;  // what Refuse answers
  bool isOffered = true;
  std::vector<std::string> placements;  // every request, in order

  [[nodiscard]] bool offered() const override { return isOffered; }
  void request(std::string_view placement, VideoDone done) override {
    placements.emplace_back(placement);
    switch (mode) {
      case Mode::Grant: done(VideoOutcome::Watched); break;
      case Mode::Refuse: done(refusal); break;
      case Mode::Close: done(VideoOutcome::Closed); break;
      case Mode::Hold: held_.push_back(std::move(done)); break;
    }
  }
  // Ends the oldest held request; false when none is held.
  bool finish(VideoOutcome outcome) {
    if (held_.empty()) return false;
    VideoDone done = std::move(held_.front());
    held_.erase(held_.begin());
    done(outcome);
    return true;
  }
  [[nodiscard]] std::size_t heldCount() const { return held_.size(); }

 private:
  std::vector<VideoDone> held_;
};

// The process's rewarded video: the installed one, else a double that refuses with
// NoVideo (a game with no adverts set up never pays and never blocks).
struct RewardedVideoSlot {
  std::shared_ptr<RewardedVideo> video;
};

[[nodiscard]] inline RewardedVideo& rewardedVideo(eng::World& world) {
  auto& slot = eng::context<RewardedVideoSlot>(world);
  if (!slot.video) slot.video = std::make_shared<ScriptedRewardedVideo>(ScriptedRewardedVideo::Mode::Refuse);
  return *slot.video;
}

inline void installRewardedVideo(eng::World& world, std::shared_ptr<RewardedVideo> video) {
  eng::context<RewardedVideoSlot>(world).video = std::move(video);
}

}  // namespace gf
