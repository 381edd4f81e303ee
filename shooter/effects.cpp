// Score pop-ups of the level scene.
#include "shooter/effects.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shooter/ball_behaviour.h"

namespace bub {

// Builds a throwaway text object under the effects root and hands it to tweens for the rise, the
// scale punch and the fade. A delayed destroy ends it, so the caller has nothing to clean up.
void spawnScorePopup(eng::World& world, eng::Vec3 at, const std::string& text, eng::Color color) {
  eng::GameObject* parent = eng::find(world, kEffectsObject);
  eng::GameObject* o = eng::create(world, "ScorePopup", parent);
  o->transform().setPosition(at);
  o->transform().size = {360, 90};
  auto* t = o->add<eng::Text>();
  t->text = text;
  t->fontSize = 60;
  t->bold = true;
  t->color = color;
  eng::tweensOf(world).moveWorld(o->ref(), {at.x, at.y + 160, 0}, kPopupSeconds);
  eng::tweensOf(world).punchScale(o->ref(), {0.35f, 0.35f, 0}, 0.35f);
  // Fades for 0.45 s after a 0.45 s delay, ending with the rise at 0.9 s; the handle is looked up
  // on each call.
  eng::tweensOf(world).value(o->ref(), 1, 0, kPopupSeconds * 0.5f,
                       [ref = o->ref()](float a) {
                         if (eng::GameObject* p = ref.get())
                           if (auto* txt = p->get<eng::Text>()) txt->color.a = a;
                       })
      .setDelay(kPopupSeconds * 0.5f);
  eng::destroy(world, o, kPopupSeconds);
}

}  // namespace bub
