// The sound bank (`SoundCaling`): one per scene, published as the process-wide instance
// when it starts; its one audio source plays a named clip, cutting off the clip before.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace eng {
class World;
}

namespace gf {

class SoundCaling : public eng::ComponentT<SoundCaling> {
 public:
  static constexpr const char* kTypeName = "SoundCaling";
  // The clip names of the bank (the generated "Sounds/<name>" files).
  static constexpr const char* kClips[] = {"sell",     "unAbleToSell", "buy",    "itemClick",   "Btn",
                                           "popOpen",  "popClose",     "fishSound", "shopBtn",  "deleteSnd",
                                           "CommonClick", "BtnTab",    "Spinner", "SpinnerStop", "taping",
                                           "screenMove",  "alert",     "dropObj", "revive"};

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Puts the clip on the bank's audio source and plays it.
  void Play(const std::string& clip);
  // Stops the source whatever it plays.
  void Stop(const std::string& clip);
  [[nodiscard]] const std::string& lastPlayed() const { return lastPlayed_; }
  [[nodiscard]] int playCount() const { return playCount_; }
  static void registerOps(eng::OpBuilder<SoundCaling>& b) {
    b.op("Play", &SoundCaling::Play).op("Stop", &SoundCaling::Stop);
  }

 private:
  std::string lastPlayed_;
  int playCount_ = 0;
};

// The published bank of this process, or null (callers skip a missing bank).
[[nodiscard]] SoundCaling* soundBank(eng::World& world);
// Plays a clip on the bank when there is one.
void playSound(eng::World& world, const std::string& clip);

}  // namespace gf
