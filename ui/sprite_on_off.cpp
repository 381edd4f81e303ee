// The blinking sprite.
#include "ui/sprite_on_off.h"

#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui.h"

namespace gf {

bool SpriteOnOff::visible() const {
  // The renderer wins when both are present. setVisible() picks in the same order, so blink()
  // reads back the component it last wrote.
  if (auto* sr = gameObject().get<eng::SpriteRenderer>()) return sr->enabled();
  if (auto* img = gameObject().get<eng::Image>()) return img->enabled();
  return false;
}

void SpriteOnOff::setVisible(bool on) {
  if (auto* sr = gameObject().get<eng::SpriteRenderer>()) sr->setEnabled(on);
  else if (auto* img = gameObject().get<eng::Image>()) img->setEnabled(on);
}

void SpriteOnOff::OnEnable() {
  if (onOffRandomly) onOffAfterTime = random().range(minRange, maxRange);
  if (!OnOffOnClick) StartCoroutine(blink());
}

void SpriteOnOff::OnDisable() { setVisible(true); }

eng::Routine SpriteOnOff::blink() {
  for (;;) {
    const float t = random().range(minRange, maxRange);
    // The phase comes from the component itself, not from a flag. With t = 0.5 the sprite hides
    // for 0.5 + 0.3 = 0.8 s, and the next pass shows it for 0.3 s.
    if (visible()) {
      setVisible(false);
      co_await eng::wait(t);
      co_await eng::wait(0.3f);
    } else {
      setVisible(true);
      // Each branch waits, so the endless loop gives up control on every pass, even with nothing
      // to draw.
      co_await eng::wait(0.3f);
    }
  }
}

void SpriteOnOff::OnClickSpriteOnOff() {
  if (auto* sr = gameObject().get<eng::SpriteRenderer>()) sr->setEnabled(!sr->enabled());
}

}  // namespace gf
