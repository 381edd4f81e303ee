// An advert network as the mediation sees it: it may hold a loaded interstitial and a
// rewarded video, shows them, and reports when they end. The game's own house-ads
// network is one; networks without an address in the settings never fill.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "services/rewarded_video.h"

namespace gf {

enum class NetworkId { Primary, Video, Listed, Mediation };
inline constexpr int kNetworkCount = 4;

[[nodiscard]] inline const char* networkName(NetworkId id) {
  switch (id) {
    case NetworkId::Primary: return "primary";
    case NetworkId::Video: return "video";
    case NetworkId::Listed: return "listed";
    case NetworkId::Mediation: return "mediation";
  }
  return "?";
}

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  [[nodiscard]] virtual std::string name() const = 0;
  // Whether an interstitial is loaded now.
  [[nodiscard]] virtual bool hasInterstitial() const = 0;
  // Starts loading one (nothing when one is loaded or loading).
  virtual void loadInterstitial() = 0;
  // Shows the loaded interstitial; `closed` runs once when it is gone (also when it
  // could not be shown after all). False when nothing was shown.
  virtual bool showInterstitial(std::function<void()> closed) = 0;
  [[nodiscard]] virtual bool hasRewardedVideo() const = 0;
  virtual void loadRewardedVideo() = 0;
  // Shows the loaded video; `done` runs once with Watched only for a video played to
  // the end. False (and `done` not called) when nothing was shown.
  virtual bool showRewardedVideo(VideoDone done) = 0;
  // The banner strip, shown or hidden (networks without banners ignore it).
  virtual void setBannerShown(bool /*shown*/) {}
};

// A network that is present but never fills (no address in the settings).
class UnavailableNetwork : public AdNetwork {
 public:
  explicit UnavailableNetwork(std::string name) : name_(std::move(name)) {}
  [[nodiscard]] std::string name() const override { return name_; }
  [[nodiscard]] bool hasInterstitial() const override { return false; }
  void loadInterstitial() override {}
  bool showInterstitial(std::function<void()>) override { return false; }
  [[nodiscard]] bool hasRewardedVideo() const override { return false; }
  void loadRewardedVideo() override {}
  bool showRewardedVideo(VideoDone) override { return false; }

 private:
  std::string name_;
};

// A test double: fills as told, records what it was asked, and ends a shown advert
// when the test says.
class ScriptedAdNetwork : public AdNetwork {
 public:
  explicit ScriptedAdNetwork(std::string name) : name_(std::move(name)) {}
  bool interstitialLoaded = false;
  bool videoLoaded = false;
  bool fillOnLoad = false;  // a load fills at once
  std::vector<std::string> calls;  // "load", "show", "loadVideo", "showVideo", "banner on/off"

  [[nodiscard]] std::string name() const override { return name_; }
  [[nodiscard]] bool hasInterstitial() const override { return interstitialLoaded; }
  void loadInterstitial() override {
    calls.emplace_back("load");
    if (fillOnLoad) interstitialLoaded = true;
  }
  bool showInterstitial(std::function<void()> closed) override {
    if (!interstitialLoaded) return false;
    calls.emplace_back("show");
    interstitialLoaded = false;
    closing_.push_back(std::move(closed));
    return true;
  }
  [[nodiscard]] bool hasRewardedVideo() const override { return videoLoaded; }
  void loadRewardedVideo() override {
    calls.emplace_back("loadVideo");
    if (fillOnLoad) videoLoaded = true;
  }
  bool showRewardedVideo(VideoDone done) override {
    if (!videoLoaded) return false;
    calls.emplace_back("showVideo");
    videoLoaded = false;
    videoDone_.push_back(std::move(done));
    return true;
  }
  void setBannerShown(bool shown) override { calls.emplace_back(shown ? "banner on" : "banner off"); }
  // Closes the oldest interstitial on screen; false when none.
  bool closeInterstitial() {
    if (closing_.empty()) return false;
    auto f = std::move(closing_.front());
    closing_.erase(closing_.begin());
    f();
    return true;
  }
  bool endVideo(VideoOutcome outcome) {
    if (videoDone_.empty()) return false;
    auto f = std::move(videoDone_.front());
    videoDone_.erase(videoDone_.begin());
    f(outcome);
    return true;
  }

 private:
  std::string name_;
  std::vector<std::function<void()>> closing_;
  std::vector<VideoDone> videoDone_;
};

}  // namespace gf
