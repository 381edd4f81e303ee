// Score pop-ups of the level scene.
#include "shooter/effects.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "shooter/ball_behaviour.h"

namespace bub {

void spawnScorePopup(eng::World& world, eng::Vec3 at, const std::string& text, eng::Color color) {
  eng::GameObject* parent = world.find(kEffectsObject);
  eng::GameObject* o = world.create("ScorePopup", parent);
  o->transform().setPosition(at);
  o->transform().size = {360, 90};
  auto* t = o->add<eng::Text>();
  t->text = text;
  t->fontSize = 60;
  t->bold = true;
  t->color = color;
  world.tweens().moveWorld(o->ref(), {at.x, at.y + 160, 0}, kPopupSeconds);
  world.tweens().punchScale(o->ref(), {0.35f, 0.35f, 0}, 0.35f);
  world.tweens().value(o->ref(), 1, 0, kPopupSeconds * 0.5f,
                       [ref = o->ref()](float a) {
                         if (eng::GameObject* p = ref.get())
                           if (auto* txt = p->get<eng::Text>()) txt->color.a = a;
                       })
      .setDelay(kPopupSeconds * 0.5f);
  world.destroy(o, kPopupSeconds);
}

}  // namespace bub
