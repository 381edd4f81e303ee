// The fish container: the aquarium start, making fish and the size rotation.
#include "aquarium/fish_producer.h"

#include "aquarium/fish_anim.h"
#include "aquarium/fish_figure.h"
#include "aquarium/fish_properties.h"
#include "aquarium/fish_sorting.h"
#include "core/keys.h"
#include "core/supply_state.h"
#include "core/timestamp.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"

namespace gf {
namespace {

constexpr float kMagicFedHours = 6;    // a fish made under magic counts as fed 6 h ahead
constexpr float kFeederFedHours = 24;  // ... under the auto feeder 24 h ahead

// The size rotation: figure scale, swim box y (NaN: the template's), sorting layer.
struct SizeStep {
  eng::Vec3 scale;
  bool ownBox;
  float minY, maxY;
  const char* layer;
};
constexpr SizeStep kSizes[] = {
    {{100, 100, 100}, false, 0, 0, "full"},
    {{80, 80, 100}, true, -290.0f, 319.0f, "medium"},
    {{60, 60, 100}, true, -116.8f, 319.0f, "small"},
};

}  // namespace

bool tankReady(eng::World& world, std::string_view what) {
  const auto& state = eng::context<FishProducerState>(world);
  if (!state.awake || state.restored) return true;
  eng::logInfo("aquarium", std::string(what) + " refused: the stored fish are not back in the tank yet; nothing "
                           "charged");
  return false;
}

void FishProducter::visitRefs(const eng::RefVisitor& v) {
  v(FishToInst);
  v(FishAnimes);
  v(SuppliesBackup);
  v(DecoBackup);
  v(temp);
  v(tempAnim);
  v(obj);
  v(localref.objectRef());
}

int FishProducter::fishCount() const { return gameObject().childCount() - kFirstFishChild; }

FishPropertiesTembry* FishProducter::fishAt(int childIndex) const {
  if (childIndex < kFirstFishChild) return nullptr;
  eng::GameObject* c = gameObject().child(childIndex);
  return c ? c->get<FishPropertiesTembry>() : nullptr;
}

void FishProducter::Awake() {
  // Known before any Start of the scene runs, so a save from another part's Start
  // already knows whether there is a tank still to rebuild.
  auto& state = context<FishProducerState>();
  state.restored = store().getInt(key::FishProducer) != 1;
  state.awake = true;
}

void FishProducter::Start() {
  eng::Store& s = store();
  if (!s.hasKey(key::settimer)) s.setInt(key::settimer, 1);
  if (s.getInt(key::FishProducer) == 1) {
    context<FishProducerState>().restored = false;
    Invoke("GetBackup", kRestoreDelay);
  } else {
    // The very first start: nothing to restore; the first fish comes with the counters.
    s.setInt(key::FishProducer, 1);
    context<FishProducerState>().restored = true;
  }
  if (eng::GameObject* o = obj.get()) o->setActive(true);
}

void FishProducter::OnApplicationPause(bool paused) {
  if (!paused) return;
  StoreToDb();
  eng::Store& s = store();
  if (s.getInt(key::settimer) == 1) s.setInt(key::settimer, 2);
}

void FishProducter::OnApplicationQuit() { StoreToDb(); }

void FishProducter::Update() {
  eng::GameObject* selected = context<FishSelection>().fish.get();
  if (!selected || selected->parent() != &gameObject()) return;
  if (auto* anim = selected->get<FishAnim>(); anim && anim->enabled()) anim->followBackground();
}

void FishProducter::SizeLayerMov(eng::GameObject& animSize, eng::GameObject& fishMov) {
  int& checkSize = context<FishProducerState>().checkSize;
  const SizeStep& step = kSizes[checkSize % 3];
  animSize.transform().localScale = step.scale;
  if (step.ownBox) {
    if (auto* anim = fishMov.get<FishAnim>()) {
      anim->min.y = step.minY;
      anim->max.y = step.maxY;
    }
  }
  if (eng::GameObject* sprites = animSize.child(kFigureSpritesChild))
    if (auto* sorting = sprites->get<FishSorting>()) sorting->Layering(step.layer);
  checkSize = (checkSize + 1) % 3;
}

void FishProducter::makeFigure(eng::GameObject& fish, FishPropertiesTembry& props, int type) {
  eng::GameObject* figures = FishAnimes.get();
  eng::GameObject* source = figures ? figures->child(type - 1) : nullptr;
  if (!source) {
    eng::logWarn("aquarium", "no figure for fish type " + std::to_string(type) + "; " + fish.name() + " has none");
    tempAnim = {};
    return;
  }
  eng::GameObject* figure = eng::instantiate(world(), *source, &fish);
  figure->transform().localPosition() = {};
  tempAnim = figure->ref();
  dressFigure(*figure, type);
  eng::GameObject* particles = figure->child(kFigureParticlesChild);
  props.deadFishParticles = particles ? particles->ref() : eng::ObjRef{};
  SizeLayerMov(*figure, fish);
}

eng::GameObject* FishProducter::InstFish(int value, bool isbaby, bool isfirst) {
  eng::GameObject* original = FishToInst.get();
  if (!original) {
    eng::logError("aquarium", "InstFish: the scene has no fish template");
    return nullptr;
  }
  if (value < 1 || value > static_cast<int>(SellPriceFishes.size())) {
    eng::logWarn("aquarium", "InstFish: no fish type " + std::to_string(value) + "; nothing made");
    return nullptr;
  }
  auto& state = context<FishProducerState>();
  state.FishAmount += 1;
  eng::GameObject* fish = eng::instantiate(world(), *original, &gameObject());
  temp = fish->ref();
  if (isbaby) {
    const eng::Vec2 at = context<EggHatchState>().eggpos;
    fish->transform().setPosition({at.x, at.y, 0});
  }
  fish->setName("Type" + std::to_string(value) + "Amnt" + std::to_string(state.FishAmount));
  auto* anim = fish->get<FishAnim>();
  auto* audio = fish->get<eng::AudioSource>();
  if (isfirst) {
    if (audio) audio->volume = 0;
  } else {
    // Switched on again for every fish when the covering panel closes.
    if (anim) anim->setEnabled(false);
    if (audio) audio->setEnabled(false);
  }
  auto* props = fish->get<FishPropertiesTembry>();
  const auto& supply = context<SupplyState>();
  const Timestamp now = currentTimestamp(wallClock());
  props->Type = value;
  props->DOB = props->TotalLife = props->DOF = encodeTimestamp(now);
  if (supply.isMagicExist) props->DOF = encodeTimestamp(addHours(now, kMagicFedHours));
  if (supply.AutoFeederExist) props->DOF = encodeTimestamp(addHours(now, kFeederFedHours));
  props->FeedLevel = 0;
  props->Life = 0;
  props->SellPrice = SellPriceFishes[static_cast<std::size_t>(value - 1)];
  props->isBaby = isbaby;
  makeFigure(*fish, *props, value);
  eng::GameObject* figure = tempAnim.get();
  if (isbaby) {
    if (anim) anim->setEnabled(true);
    if (audio) audio->setEnabled(true);
    if (auto* img = fish->get<eng::Image>()) {
      img->sprite = BabyFish;
      img->setNativeSize();
      img->color = eng::Color::white();
    }
    if (figure) figure->setActive(false);
  } else {
    if (value == kCatFishType && audio) audio->clip = CatFish;
    if (figure) figure->setActive(true);
  }
  fish->setActive(true);
  followNewcomer(*fish);
  return fish;
}

void FishProducter::followNewcomer(eng::GameObject& fish) {
  // The tank is three screens wide: the view follows a new fish (bought, hatched or the
  // first of a new game) until the player drags the tank or taps another fish, so a
  // newcomer is never born out of sight.
  auto& selection = context<FishSelection>();
  if (eng::GameObject* previous = selection.fish.get())
    if (auto* anim = previous->get<FishAnim>()) anim->isBgMove = false;
  if (auto* anim = fish.get<FishAnim>()) {
    anim->isBgMove = true;
    selection.fish = fish.ref();
  }
}

}  // namespace gf
