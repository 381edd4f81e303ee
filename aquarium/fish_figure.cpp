// Fish figures: templates and the animated copies.
#include "aquarium/fish_figure.h"

#include <string>

#include "aquarium/fish_producer.h"
#include "aquarium/fish_sorting.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"

namespace gf {

// Builds the plain figure of a fish type and later equips each copy of it with animation and
// bubbles. FishProducter copies a template under a fish and passes the copy to dressFigure, which
// finds its parts by child index, so the sprites must be created before the disease effect.
// Templates are looked up as child type - 1 of their holder and so have to be built in type order
// from 1.
void buildFigureTemplate(eng::World& w, eng::GameObject& holder, int type) {
  const std::string id = std::to_string(type);
  eng::GameObject* figure = eng::create(w, "Figure" + id, &holder);
  eng::GameObject* sprites = eng::create(w, "Sprites", figure);
  // Cancels the figure's own scale: at 100 the sprites draw at 1, at 80 at 0.8.
  sprites->transform().localScale = {1 / kFigurePixelsPerUnit, 1 / kFigurePixelsPerUnit, 1};
  auto* sorting = sprites->add<FishSorting>();
  eng::GameObject* body = eng::create(w, "Body", sprites);
  auto* sr = body->add<eng::SpriteRenderer>();
  sr->sprite = "FishAnim/" + id + "/0";
  sr->sortingLayer = "full";

  eng::GameObject* disease = eng::create(w, "Disease", figure);
  disease->transform().localScale = {1 / kFigurePixelsPerUnit, 1 / kFigurePixelsPerUnit, 1};
  auto* overlay = disease->add<eng::SpriteRenderer>();
  overlay->sprite = "Effects/disease";
  overlay->sortingLayer = "full";
  disease->setActive(false);
  sorting->disease = eng::CompRef<eng::SpriteRenderer>(disease->ref());
}

void dressFigure(eng::GameObject& figure, int type) {
  const std::string id = std::to_string(type);
  if (eng::GameObject* sprites = figure.child(kFigureSpritesChild)) {
    for (eng::GameObject* part : sprites->children()) {
      // A part that already has an animator is skipped, so dressing a figure twice adds nothing.
      if (part->get<eng::Animator>() || !part->get<eng::SpriteRenderer>()) continue;
      auto* anim = part->add<eng::Animator>();
      eng::Animator::State swim;
      // Type 7 gets "FishAnim/7/0" to "FishAnim/7/3"; four frames at 8 per second last half a
      // second.
      for (int f = 0; f < kSwimFrameCount; ++f) swim.frames.push_back("FishAnim/" + id + "/" + std::to_string(f));
      swim.framesPerSecond = kSwimFramesPerSecond;
      anim->states["swim"] = swim;
      anim->state = "swim";
    }
  }
  eng::GameObject* disease = figure.child(kFigureParticlesChild);
  // The disease child may still be hidden here; it gets its particles regardless, and only once.
  if (!disease || disease->get<eng::ParticleSystem>()) return;
  auto* ps = disease->add<eng::ParticleSystem>();
  ps->sprite = "Effects/bubble";
  ps->color = eng::Color::rgba8(150, 220, 90, 200);
  ps->sortingLayer = "full";
  // A puff of bubbles at each life pass of a sick fish (the pass plays it again): a
  // system that runs for seconds in every minute, not all the time.
  ps->loop = false;
  ps->duration = kDiseasePuffSeconds;
  ps->playOnAwake = true;
  ps->rate = 2;
  ps->lifetime = 1.2f;
  ps->speedRange = {20, 50};
  ps->sizeRange = {8, 16};
  ps->emitBox = {120, 40};
  ps->maxParticles = 4;
}

}  // namespace gf
