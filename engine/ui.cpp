// Behaviour of the UI model pieces that act on their own (clicks, particles, animator time).
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/sprites.h"
#include "engine/ui.h"

#include <cmath>
#include <numbers>

#include "engine/log.h"
#include "engine/world.h"

namespace eng {

// Gives the UI components their behaviour: click and text handlers, input field editing, animator
// timing and particle simulation. Clicks and edits end in the same handler runner, which calls a
// function or a named operation through the world; text fields pass it their text in place of the
// stored argument. The focused field sits in a per-world slot that must stay in step with the
// field's own flag. Animator time is computed on demand from the frame clock, while particles
// advance by its delta on each update.
void Image::setNativeSize() {
  Vec2 s = world().sprites().size(sprite);
  if (s.x > 0 && s.y > 0) transform().size = s;
}

namespace {
void runHandlers(World& world, std::vector<ClickHandler> handlers, const OpArg* override) {
  // A copy: a handler may rewire or destroy the control.
  for (auto& h : handlers) {
    // A function takes precedence: when fn is set, the target, op, arg and override are ignored.
    if (h.fn) {
      h.fn();
      continue;
    }
    GameObject* target = h.target.get();
    if (!target) continue;
    const OpArg& arg = override ? *override : h.arg;
    if (!world.callOperation(*target, h.op, arg))
      logError("ui", "button handler: no operation " + h.op + " on " + target->path());
  }
}
}  // namespace

bool Button::click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  runHandlers(world(), onClick, nullptr);
  return true;
}

namespace {
struct FocusedField {
  CompRef<InputField> field;
};

// Bytes of the UTF-8 text that hold its first `limit` characters.
std::size_t bytesForCharacters(std::string_view s, int limit) {
  int chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;  // a continuation byte
    // Cutting only at a lead byte keeps characters whole. For "aéb" (4 bytes) and limit 2, 'a' and
    // the lead byte of 'é' are counted, its second byte is skipped, and index 3 is returned.
    if (chars == limit) return i;
    ++chars;
  }
  return s.size();
}

int characterCount(std::string_view s) {
  int chars = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
  return chars;
}
}  // namespace

InputField* focusedInputField(World& world) { return world.context<FocusedField>().field.get(); }

void InputField::beginEdit() {
  if (!interactable || !isActiveAndEnabled() || focused) return;
  auto& slot = world().context<FocusedField>();
  // The other field ends first, so its end-edit handlers run and the slot is cleared before this
  // field claims it.
  if (InputField* other = slot.field.get(); other && other != this) other->endEdit();
  focused = true;
  slot.field = CompRef<InputField>(object());
  refresh();
  OpArg arg = text;
  runHandlers(world(), onBeginEdit, &arg);
}

void InputField::refresh() {
  Text* shown = textComponent.get();
  if (!shown) return;
  // An empty field in edit shows just the caret; the placeholder is for an empty field out of
  // focus.
  shown->text = text.empty() && !focused ? placeholder : focused ? text + "|" : text;
}

void InputField::type(std::string_view utf8) {
  if (!focused) return;
  std::string clean;
  // The cast matters: UTF-8 bytes from 0x80 up would be negative in a signed char and be dropped
  // as control characters.
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
  text += clean;
  // The cut is at the end: with limit 5, "abcd" plus typed "xyz" becomes "abcdx".
  if (characterLimit > 0) text.resize(bytesForCharacters(text, characterLimit));
  refresh();
}

void InputField::erase() {
  if (!focused || text.empty()) return;
  // Steps back over continuation bytes to the lead byte, so a two-byte 'é' goes as a whole.
  std::size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  refresh();
}

void InputField::endEdit() {
  if (focused) submit(text);
}

void InputField::submit(const std::string& value) {
  // endEdit passes text itself as value; the conditional builds a new string first, so the
  // assignment does not disturb its own source.
  text = characterLimit > 0 && characterCount(value) > characterLimit
             ? value.substr(0, bytesForCharacters(value, characterLimit))
             : value;
  // Focus and slot are cleared before the handlers run, so a handler that calls endEdit finds
  // nothing to end, and one that starts a new edit does not have it undone here.
  focused = false;
  auto& slot = world().context<FocusedField>();
  if (slot.field.get() == this) slot.field = {};
  refresh();
  OpArg arg = text;
  runHandlers(world(), onEndEdit, &arg);
}

bool InputField::OnPointerClick() {
  if (!interactable) return false;
  beginEdit();
  return true;
}

void InputField::OnDisable() {
  // A field hidden mid-edit keeps what was typed.
  endEdit();
}

bool Animator::getBool(const std::string& name) const {
  auto it = params_.find(name);
  if (it == params_.end()) return false;
  // There is no conversion between types: a parameter set with setInt reads as false here, just
  // like a missing one.
  if (auto* b = std::get_if<bool>(&it->second)) return *b;
  return false;
}
int Animator::getInt(const std::string& name) const {
  auto it = params_.find(name);
  if (it == params_.end()) return 0;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return 0;
}
float Animator::getFloat(const std::string& name) const {
  auto it = params_.find(name);
  if (it == params_.end()) return 0;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return 0;
}
bool Animator::consumeTrigger(const std::string& name) {
  for (auto it = triggers_.begin(); it != triggers_.end(); ++it)
    if (*it == name) {
      triggers_.erase(it);
      return true;
    }
  return false;
}
void Animator::play(const std::string& stateName) {
  state = stateName;
  stateStart_ = world().clock().time;
}
void Animator::Awake() {
  // Copies of one figure start at different points of their cycle, so a tank of fish
  // of one type does not flap in step.
  stateStart_ = world().clock().time - world().random().range(0.0f, 1.0f);
}
float Animator::stateTime() const {
  return static_cast<float>((world().clock().time - stateStart_) * speed);
}
const std::string& Animator::currentFrame() const {
  // Static, so the reference returned for a missing state or an empty frame list stays valid.
  static const std::string none;
  auto it = states.find(state);
  if (it == states.end() || it->second.frames.empty()) return none;
  const State& s = it->second;
  auto n = static_cast<long>(s.frames.size());
  auto i = static_cast<long>(std::floor(stateTime() * s.framesPerSecond));
  // The double modulo keeps negative indices in range: with 4 frames, -1 gives 3 and 9 gives 1.
  // Without loop the last frame is held.
  i = s.loop ? ((i % n) + n) % n : std::min(i, n - 1);
  return s.frames[static_cast<std::size_t>(std::max(0L, i))];
}

void ParticleSystem::Play() {
  // Update switches itself off once idle, so each play has to switch it on again.
  setWantsUpdate(true);
  emitting_ = true;
  emitTime_ = 0;
  emitCarry_ = 0;
  ++playCount_;
  Random& rnd = world().random();
  // Particles left from an earlier play count towards the cap: with 190 alive and a cap of 200, a
  // burst of 50 adds 10.
  for (int i = 0; i < burst && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    float angle = (90 + rnd.range(-spreadDegrees, spreadDegrees)) * std::numbers::pi_v<float> / 180;
    float speed = rnd.range(speedRange.x, speedRange.y);
    particles_.push_back({{rnd.range(-emitBox.x / 2, emitBox.x / 2), rnd.range(-emitBox.y / 2, emitBox.y / 2)},
                          {std::cos(angle) * speed, std::sin(angle) * speed}, 0, lifetime,
                          rnd.range(sizeRange.x, sizeRange.y)});
  }
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Update() {
  if (!emitting_ && particles_.empty()) {
    setWantsUpdate(false);
    return;
  }
  const float dt = world().clock().deltaTime;
  Random& rnd = world().random();
  if (emitting_) {
    emitTime_ += dt;
    // The fraction carries over between frames: rate 10 and dt 0.25 give 2.5, so two particles now
    // and 0.5 kept.
    emitCarry_ += rate * dt;
    while (emitCarry_ >= 1 && static_cast<int>(particles_.size()) < maxParticles) {
      emitCarry_ -= 1;
      float angle = (90 + rnd.range(-spreadDegrees, spreadDegrees)) * std::numbers::pi_v<float> / 180;
      float speed = rnd.range(speedRange.x, speedRange.y);
      particles_.push_back({{rnd.range(-emitBox.x / 2, emitBox.x / 2), rnd.range(-emitBox.y / 2, emitBox.y / 2)},
                            {std::cos(angle) * speed, std::sin(angle) * speed}, 0, lifetime,
                            rnd.range(sizeRange.x, sizeRange.y)});
    }
    // At the cap the owed particles are dropped; otherwise they would pour out together once room
    // appears.
    if (emitCarry_ >= 1) emitCarry_ = 0;
    if (!loop && emitTime_ >= duration) emitting_ = false;
  }
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y += gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void AudioSource::Play() {
  playing_ = true;
  paused_ = false;
  ++playSerial_;
}

void AudioSource::PlayOneShot(const std::string& oneShotClip) {
  oneShot_ = oneShotClip;
  ++oneShotSerial_;
}

}  // namespace eng
