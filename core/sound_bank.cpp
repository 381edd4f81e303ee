// The sound bank and its process-wide instance.
#include "core/sound_bank.h"

#include "engine/object.h"
#include "engine/ui.h"

namespace gf {
namespace {
// Plays named clips through one audio source and lets code that has the world reach the current
// bank. Awake makes sure the source exists, Start publishes the component in the world's context
// and OnDestroy withdraws it. playSound looks the bank up on each call and does nothing while none
// is published.
struct SoundBankInstance {
  eng::CompRef<SoundCaling> bank;
};
}  // namespace

void SoundCaling::Awake() {
  if (!gameObject().get<eng::AudioSource>()) gameObject().add<eng::AudioSource>();
}

void SoundCaling::Start() { context<SoundBankInstance>().bank = eng::CompRef<SoundCaling>(object()); }

void SoundCaling::OnDestroy() {
  auto& inst = context<SoundBankInstance>();
  // Another bank may have published itself since; clearing the entry just when it is this one
  // keeps that bank reachable.
  if (inst.bank.get() == this) inst.bank = {};
}

void SoundCaling::Play(const std::string& clip) {
  auto* source = gameObject().get<eng::AudioSource>();
  if (!source) return;
  source->clip = "Sounds/" + clip;
  source->Play();
  lastPlayed_ = clip;
  ++playCount_;
}

void SoundCaling::Stop(const std::string&) {
  if (auto* source = gameObject().get<eng::AudioSource>()) source->Stop();
}

SoundCaling* soundBank(eng::World& world) { return eng::context<SoundBankInstance>(world).bank.get(); }

void playSound(eng::World& world, const std::string& clip) {
  if (SoundCaling* bank = soundBank(world)) bank->Play(clip);
}

}  // namespace gf
