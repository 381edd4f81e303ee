// `ShooterSounds`: the level game's sound bank. One audio source per clip, so a pop does
// not cut off the win fanfare. Clips are the generated "Sounds/<name>" files.
#pragma once
#include <string>

#include "engine/component.h"

namespace eng {
class World;
}

namespace bub {

namespace clip {
inline constexpr const char* kWin = "win";
inline constexpr const char* kApplause = "applause";
inline constexpr const char* kOutOfMoves = "outOfMoves";
inline constexpr const char* kClick = "click";
inline constexpr const char* kPop = "pop";
inline constexpr const char* kBounce = "bounce";
// The power-up clicks: one of them plays at random.
inline constexpr const char* kPowerUps[] = {"powerup0", "powerup1", "powerup2"};
inline constexpr const char* kLevelMusic = "Music/5";
}  // namespace clip

class ShooterSounds : public eng::ComponentT<ShooterSounds> {
 public:
  static constexpr const char* kTypeName = "ShooterSounds";

  void Awake() override;
  void OnDestroy() override;
  // Plays a clip of the bank ("win"); a name the bank does not hold is logged.
  void Play(const std::string& name);
  // One of the power-up clicks, picked at random.
  void PlayPowerUp();
  // The level's music, a looping track on the child "Music"; the win turns it down.
  void setMusicVolume(float volume);
  [[nodiscard]] const std::string& lastPlayed() const { return last_; }
  [[nodiscard]] int playCount(const std::string& name) const;
  static void registerOps(eng::OpBuilder<ShooterSounds>& b) {
    b.op("Play", &ShooterSounds::Play).op("PlayPowerUp", &ShooterSounds::PlayPowerUp);
  }

 private:
  std::string last_;
};

// The bank of the running level scene, or null.
[[nodiscard]] ShooterSounds* shooterSounds(eng::World& world);
// Plays on the bank when there is one.
void playShooterSound(eng::World& world, const std::string& name);

}  // namespace bub
