// The demo tank's behaviours.
#include "app/demo_swim.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/clock.h"
#include "engine/object.h"

namespace app {

void DemoSwim::Update() {
  auto& t = transform();
  const float dt = clock().deltaTime;
  t.localPosition().x += speed * dt;
  if ((t.localPosition().x > maxX && speed > 0) || (t.localPosition().x < minX && speed < 0)) speed = -speed;
  t.localPosition().y = baseY + bobAmplitude * std::sin(static_cast<float>(clock().time) * 1.4f + bobPhase);
  // The art faces right; a fish swimming left is mirrored.
  if (auto* sr = gameObject().get<eng::SpriteRenderer>()) sr->flipX = speed < 0;
}

void DemoDrift::Update() {
  const double phase = clock().time / period * 2 * std::numbers::pi;
  transform().localPosition().x = amplitude * static_cast<float>(std::sin(phase));
}

void DemoHud::Update() {
  const double now = clock().time;
  if (start_ < 0) start_ = now;
  const double t = now - start_;
  if (auto* c = coins.get()) {
    // Coins trickle in: the counter text changes a few times a second.
    const long value = 12400 + static_cast<long>(t * 7);
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
      if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
      grouped += digits[i];
    }
    c->text = grouped;
  }
  if (auto* e = experience.get()) e->setFillAmount(0.15f + 0.8f * static_cast<float>(std::fmod(t / 20, 1.0)));
  if (auto* r = timer.get()) r->setFillAmount(static_cast<float>(1 - std::fmod(t / 8, 1.0)));
  if (auto* m = message.get()) {
    // Types at 30 characters a second, holds, then starts again.
    const int total = static_cast<int>(m->text.size());
    const int typed = static_cast<int>(std::fmod(t, total / 30.0 + 3) * 30);
    m->maxVisibleCharacters = typed >= total ? -1 : typed;
  }
}

}  // namespace app
