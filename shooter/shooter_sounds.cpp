// The level game's sound bank: a child audio source per clip.
#include "shooter/shooter_sounds.h"

#include <iterator>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "ui/sound_switches.h"

namespace bub {
namespace {
// Builds a child audio source per clip, named after the clip, and plays clips by looking that
// child up. Awake publishes the bank in the world's context, where shooterSounds and
// playShooterSound find it, and OnDestroy withdraws it.
constexpr float kMusicVolume = 0.5f;

struct PublishedSounds {
  eng::CompRef<ShooterSounds> bank;
};

// A new clip constant must be added here as well, or Play finds no child and only logs.
const char* const kBankClips[] = {clip::kWin,  clip::kApplause,    clip::kOutOfMoves,  clip::kClick,
                                  clip::kPop,  clip::kBounce,      clip::kPowerUps[0], clip::kPowerUps[1],
                                  clip::kPowerUps[2]};
}  // namespace

void ShooterSounds::Awake() {
  for (const char* name : kBankClips) {
    // A child already in the scene under this name is kept with its own settings.
    if (gameObject().find(name)) continue;
    auto* source = eng::create(world(), name, &gameObject())->add<eng::AudioSource>();
    source->clip = std::string("Sounds/") + name;
  }
  if (!gameObject().find("Music")) {
    auto* music = eng::create(world(), "Music", &gameObject())->add<eng::AudioSource>();
    music->clip = clip::kLevelMusic;
    music->music = true;
    music->loop = true;
    music->volume = kMusicVolume;
    music->mute = gf::musicMuted(world());  // the player's music switch
    music->Play();
  }
  context<PublishedSounds>().bank = eng::CompRef<ShooterSounds>(object());
}

// Clamped to 0..1, so 1.5 plays at 1.
void ShooterSounds::setMusicVolume(float volume) {
  if (eng::GameObject* m = gameObject().find("Music"))
    if (auto* source = m->get<eng::AudioSource>()) source->volume = eng::clamp01(volume);
}

void ShooterSounds::OnDestroy() {
  auto& published = context<PublishedSounds>();
  // Clears the entry only if it is still this bank, so a newer bank's entry survives.
  if (published.bank.get() == this) published.bank = {};
}

void ShooterSounds::Play(const std::string& name) {
  eng::GameObject* holder = gameObject().find(name);
  auto* source = holder ? holder->get<eng::AudioSource>() : nullptr;
  if (!source) {
    eng::logWarn("bubbles", "the level's sound bank has no clip " + name);
    return;
  }
  source->Play();
  // Reached only after a successful lookup, so an unknown name leaves lastPlayed unchanged.
  last_ = name;
}

void ShooterSounds::PlayPowerUp() {
  // The array size, 3, is passed as an exclusive upper bound, giving indexes 0 to 2.
  const int n = random().range(0, static_cast<int>(std::size(clip::kPowerUps)));
  Play(clip::kPowerUps[n]);
}

// An unknown name counts as 0, without a log entry.
int ShooterSounds::playCount(const std::string& name) const {
  eng::GameObject* holder = gameObject().find(name);
  auto* source = holder ? holder->get<eng::AudioSource>() : nullptr;
  return source ? static_cast<int>(source->playSerial()) : 0;
}

ShooterSounds* shooterSounds(eng::World& world) { return eng::context<PublishedSounds>(world).bank.get(); }

void playShooterSound(eng::World& world, const std::string& name) {
  if (ShooterSounds* bank = shooterSounds(world)) bank->Play(name);
}

}  // namespace bub
