// The falling food of a feeding.
#include "aquarium/feed_anim.h"

#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world_calls.h"

namespace gf {

// Drops a handful of food pieces into the tank and clears them away again. makeFoodDrop stores the
// picture index in the shared FeedAnimState and builds the pieces hidden; OnEnable then reads that
// index, gives the children their sprite and starts Drop, which reveals, lands and animates them
// before destroying the whole object. The index therefore has to be set before the component is
// enabled.
void feedAnim::OnEnable() {
  const int food = context<FeedAnimState>().foodval;
  if (food >= 0 && food < static_cast<int>(imgs.size())) {
    for (eng::GameObject* piece : gameObject().children())
      if (auto* img = piece->get<eng::Image>()) img->sprite = imgs[static_cast<std::size_t>(food)];
  } else {
    eng::logWarn("feed", "food picture " + std::to_string(food) + " is outside the " + std::to_string(imgs.size()) +
                             " food sprites; the pieces keep theirs");
  }
  StartCoroutine(Drop());
}

eng::Routine feedAnim::Drop() {
  const auto pieces = gameObject().children();
  // Handles instead of pointers, because a piece may be destroyed during one of the waits; each is
  // looked up again before use.
  std::vector<eng::ObjRef> refs;
  for (eng::GameObject* p : pieces) refs.push_back(p->ref());
  for (std::size_t i = 0; i < refs.size(); ++i) {
    if (eng::GameObject* p = refs[i].get()) {
      p->setActive(true);
      // The upper bound is exclusive, so the + 1 lets a piece land on -151 itself.
      const int floor = random().range(kFoodFloorMin, kFoodFloorMax + 1);
      tweens().moveLocalY(refs[i], static_cast<float>(floor), kFoodFallSeconds);
    }
    // No gap follows the last piece: six pieces wait five times, 0.5 s in all.
    if (i + 1 < refs.size()) co_await eng::wait(kFoodPieceGapSeconds);
  }
  co_await eng::wait(kFoodSettleSeconds);
  for (std::size_t i = 0; i < refs.size(); ++i) {
    if (eng::GameObject* p = refs[i].get())
      if (auto* anim = p->get<eng::Animator>()) anim->setEnabled(true);
    if (i + 1 < refs.size()) co_await eng::wait(kFoodAnimGapSeconds);
  }
  co_await eng::wait(kFoodEndSeconds);
  eng::destroy(world(), &gameObject());
}

eng::GameObject* makeFoodDrop(eng::World& world, eng::GameObject* parent, const std::vector<std::string>& imgs,
                              int foodval, int pieces) {
  eng::context<FeedAnimState>(world).foodval = foodval;
  eng::beginBatch(world);
  eng::GameObject* drop = eng::create(world, "FoodDrop", parent);
  drop->add<feedAnim>()->imgs = imgs;
  for (int i = 0; i < pieces; ++i) {
    eng::GameObject* piece = eng::create(world, "Food" + std::to_string(i), drop);
    // Six pieces stand at x -150, -90 and so on up to 150, centred on the parent.
    piece->transform().localPosition() = {-150.0f + 60.0f * static_cast<float>(i), 700, 0};
    piece->transform().size = {36, 36};
    auto* img = piece->add<eng::Image>();
    // Without food pictures a piece is a plain brown pellet.
    img->color = imgs.empty() ? eng::Color::rgba8(196, 120, 60) : eng::Color::white();
    img->raycastTarget = false;
    auto* anim = piece->add<eng::Animator>();
    anim->setEnabled(false);
    piece->setActive(false);
  }
  eng::endBatch(world);
  return drop;
}

}  // namespace gf
