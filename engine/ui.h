// The UI and presentation model: plain data that the game sets and the frontend draws.
// Images, texts, buttons, input fields, sprite renderers, canvases, animators, particle
// systems and audio sources. Nothing here draws or plays: app/ reads it each frame.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ops.h"

namespace eng {

// A drawing group for UI elements below it: its layer and order place all of them.
class Canvas : public ComponentT<Canvas> {
 public:
  static constexpr const char* kTypeName = "Canvas";
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
};

// Scales a 1080x1920 reference layout to the screen; match 0 = width, 1 = height.
class CanvasScaler : public ComponentT<CanvasScaler> {
 public:
  static constexpr const char* kTypeName = "CanvasScaler";
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public ComponentT<Image> {
 public:
  static constexpr const char* kTypeName = "Image";
  std::string sprite;  // resource path ("Fish/3"); empty draws a plain rectangle of `color`
  Color color;
  FillMethod fillMethod = FillMethod::None;
  bool raycastTarget = true;
  // Taps on pixels below this alpha pass through (0: the whole rectangle is hit).
  float alphaHitThreshold = 0;

  [[nodiscard]] float fillAmount() const { return fill_; }
  void setFillAmount(float v) { fill_ = clamp01(v); }  // clamped to 0..1 as the UI does
  // Sets the object's rectangle to the sprite's size in pixels.
  void setNativeSize();

 private:
  float fill_ = 1;
};

enum class TextAlign { Left, Center, Right };

class Text : public ComponentT<Text> {
 public:
  static constexpr const char* kTypeName = "Text";
  std::string text;
  float fontSize = 48;
  Color color{0.1f, 0.1f, 0.15f, 1};
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  bool bold = false;
  bool raycastTarget = false;
  int maxVisibleCharacters = -1;  // -1: all (the typewriter effect lowers it)
};

// What a button does when clicked: an operation by name on an object, or a function.
struct ClickHandler {
  ObjRef target;
  std::string op;
  OpArg arg;
  std::function<void()> fn;
};

class Button : public ComponentT<Button> {
 public:
  static constexpr const char* kTypeName = "Button";
  bool interactable = true;
  std::vector<ClickHandler> onClick;

  // Wires an operation by name (the scene's button set-up).
  void addHandler(ObjRef target, std::string op, OpArg arg = {}) {
    onClick.push_back({target, std::move(op), std::move(arg), {}});
  }
  void addHandler(std::function<void()> fn) { onClick.push_back({{}, {}, {}, std::move(fn)}); }
  // Runs the handlers when the button is usable; false when it is not.
  bool click();
  bool OnPointerClick() override { return click(); }
  void visitRefs(const RefVisitor& v) override {
    for (auto& h : onClick) v(h.target);
  }
};

// A one-line text field. A tap starts an edit (the begin-edit handlers run with the
// text); while it is the focused field the frontend types into it; Enter, a tap
// elsewhere or `submit` ends the edit (the end-edit handlers run with the text). One
// field of the world is focused at a time.
class InputField : public ComponentT<InputField> {
 public:
  static constexpr const char* kTypeName = "InputField";
  std::string text;
  std::string placeholder;
  int characterLimit = 0;  // 0: no limit (counted in characters, not bytes)
  bool focused = false;
  bool interactable = true;
  std::vector<ClickHandler> onBeginEdit;  // text handlers get the text as argument
  std::vector<ClickHandler> onEndEdit;    // text handlers get the text as argument
  // Where the field shows itself: the text with a caret while edited, the placeholder
  // when empty (unset: the field is not drawn).
  CompRef<Text> textComponent;

  // Focuses the field (ending another field's edit) and runs the begin-edit handlers;
  // nothing when it is already being edited or cannot be used.
  void beginEdit();
  // Appends typed UTF-8 text while focused, honouring the limit; control characters
  // are dropped.
  void type(std::string_view utf8);
  // Removes the last character while focused.
  void erase();
  // Ends an edit with the text as it stands.
  void endEdit();
  // Replaces the text (honouring the limit) and runs the end-edit handlers.
  void submit(const std::string& value);
  // Shows the text (or placeholder) on `textComponent`; call after setting `text`.
  void refresh();
  void Start() override { refresh(); }
  bool OnPointerClick() override;
  void OnDisable() override;
  void visitRefs(const RefVisitor& v) override {
    v(textComponent.objectRef());
    for (auto& h : onBeginEdit) v(h.target);
    for (auto& h : onEndEdit) v(h.target);
  }
};

// The field being edited in this world, or null.
[[nodiscard]] InputField* focusedInputField(World& world);

class SpriteRenderer : public ComponentT<SpriteRenderer> {
 public:
  static constexpr const char* kTypeName = "SpriteRenderer";
  std::string sprite;
  Color color;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  bool flipX = false;
  bool raycastTarget = false;
};

// Animator parameters and the current state; the frontend shows the state's frames.
class Animator : public ComponentT<Animator> {
 public:
  static constexpr const char* kTypeName = "Animator";
  struct State {
    std::vector<std::string> frames;  // sprite paths
    float framesPerSecond = 8;
    bool loop = true;
  };
  using Param = std::variant<bool, int, float>;

  std::map<std::string, State> states;
  std::string state;  // the current state's name
  float speed = 1;

  void setBool(const std::string& name, bool v) { params_[name] = v; }
  void setInt(const std::string& name, int v) { params_[name] = v; }
  void setFloat(const std::string& name, float v) { params_[name] = v; }
  void setTrigger(const std::string& name) { triggers_.push_back(name); }
  [[nodiscard]] bool getBool(const std::string& name) const;
  [[nodiscard]] int getInt(const std::string& name) const;
  [[nodiscard]] float getFloat(const std::string& name) const;
  // Takes the oldest pending trigger of that name; true when there was one.
  bool consumeTrigger(const std::string& name);
  void play(const std::string& stateName);
  // Seconds in the current state (from the frame clock, times speed).
  [[nodiscard]] float stateTime() const;
  // The sprite to draw now, or empty (valid while the states are unchanged).
  [[nodiscard]] const std::string& currentFrame() const;
  void Awake() override;

 private:
  std::map<std::string, Param> params_;
  std::vector<std::string> triggers_;
  double stateStart_ = 0;
};

// A simple emitter simulated in the engine (so tests can see it play), drawn by app/.
class ParticleSystem : public ComponentT<ParticleSystem> {
 public:
  static constexpr const char* kTypeName = "ParticleSystem";
  struct Particle {
    Vec2 position;  // local to the emitter
    Vec2 velocity;
    float age = 0, lifetime = 1, size = 20;
  };
  std::string sprite;
  Color color;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  float duration = 1;      // seconds of emission per play
  bool loop = false;
  bool playOnAwake = false;
  float rate = 10;         // particles per second while emitting
  int burst = 0;           // particles at the start of a play
  float lifetime = 1.5f;
  Vec2 speedRange{40, 120};
  Vec2 sizeRange{12, 28};
  float spreadDegrees = 40;  // around straight up
  float gravity = 0;         // units / s^2, negative falls
  Vec2 emitBox{0, 0};        // emission rectangle size
  int maxParticles = 200;

  void Play();
  void Stop();
  void Clear() { particles_.clear(); }
  [[nodiscard]] bool isPlaying() const { return emitting_; }
  [[nodiscard]] int playCount() const { return playCount_; }
  [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }
  void Awake() override {
    if (playOnAwake) Play();
  }
  void Update() override;

 private:
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float emitTime_ = 0, emitCarry_ = 0;
  int playCount_ = 0;
};

// A sound source: the frontend plays `clip` when playSerial changes.
class AudioSource : public ComponentT<AudioSource> {
 public:
  static constexpr const char* kTypeName = "AudioSource";
  std::string clip;  // clip name ("buy", "Music/2")
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  bool music = false;  // streamed as music rather than a short clip

  void Play();
  void Stop() { playing_ = false; ++stopSerial_; }
  // Holds the clip where it is; UnPause goes on from there (Play starts it afresh).
  void Pause() { paused_ = true; }
  void UnPause() { paused_ = false; }
  [[nodiscard]] bool isPaused() const { return paused_; }
  void PlayOneShot(const std::string& oneShotClip);
  [[nodiscard]] bool isPlaying() const { return playing_; }
  [[nodiscard]] unsigned playSerial() const { return playSerial_; }
  [[nodiscard]] unsigned stopSerial() const { return stopSerial_; }
  [[nodiscard]] const std::string& lastOneShot() const { return oneShot_; }
  [[nodiscard]] unsigned oneShotSerial() const { return oneShotSerial_; }
  void Awake() override {
    if (playOnAwake) Play();
  }
  void OnDisable() override { playing_ = false; }

 private:
  bool playing_ = false;
  bool paused_ = false;
  unsigned playSerial_ = 0, stopSerial_ = 0, oneShotSerial_ = 0;
  std::string oneShot_;
};

}  // namespace eng
