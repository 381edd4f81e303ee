// The toast: a short fading text over the game ("No video Available", "Tap Again To
// Exit"), one at a time, the newest replacing the one on screen. It lives on its own
// root object that survives scene loads, so a toast raised just before a scene change
// stays readable. Every toast is also kept in the process's ToastLog for the runner
// and tests.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"

namespace eng {
class World;
}

namespace gf {

inline constexpr const char* kToastObjectName = "Toast";
inline constexpr float kToastSeconds = 2.5f;      // fully shown
inline constexpr float kToastFadeSeconds = 0.5f;  // then fades out

// Every toast of the process, oldest first.
struct ToastLog {
  std::vector<std::string> shown;
  [[nodiscard]] std::string last() const { return shown.empty() ? std::string{} : shown.back(); }
};

inline constexpr float kToastY = -640;  // in the lower third, clear of the bottom buttons

// Shows `text` as the toast and logs it, its middle at height `y` on the 1080x1920
// canvas (a screen whose controls sit in the lower third puts it higher). Safe with no
// scene loaded (only logged).
void showToast(eng::World& world, const std::string& text, float y = kToastY);

// The toast's own behaviour: holds, fades its picture and text, then hides its object.
class ToastFade : public eng::ComponentT<ToastFade> {
 public:
  static constexpr const char* kTypeName = "ToastFade";
  void restart();
  void Update() override;

 private:
  void apply();
  float age_ = 0;
};

}  // namespace gf
