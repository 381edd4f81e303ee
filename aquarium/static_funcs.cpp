// Placing and laying out eggs, the magic hatch and the panel switches.
#include "aquarium/static_funcs.h"

#include <algorithm>

#include "aquarium/egg.h"
#include "aquarium/egg_content.h"
#include "aquarium/egg_slots.h"
#include "aquarium/fish_producer.h"
#include "aquarium/static_functions_tembry.h"
#include "core/fish_unlock_state.h"
#include "core/keys.h"
#include "core/quest_counters.h"
#include "core/sound_bank.h"
#include "core/supply_state.h"
#include "core/timestamp.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/tween.h"
#include "engine/world_calls.h"
#include "progression/hint_queue.h"
#include "ui/text_counter.h"

namespace gf {
namespace {

constexpr int kEggPlacedHint = static_cast<int>(TutorialType::instahatch);
constexpr float kHintDelaySeconds = 0.5f;

}  // namespace

void StaticFuncsComponent::registerOps(eng::OpBuilder<StaticFuncsComponent>& b) {
  b.op("Hatch", &StaticFuncsComponent::Hatch)
      .op("HatchRare", &StaticFuncsComponent::HatchRare)
      .op("InstaHatchEgg", &StaticFuncsComponent::InstaHatchEgg)
      .op("DelayHatch", &StaticFuncsComponent::DelayHatch)
      .op("OpenShop", &StaticFuncsComponent::OpenShop)
      .op("ClosedShop", &StaticFuncsComponent::ClosedShop)
      .op("OpenPanel", &StaticFuncsComponent::OpenPanel)
      .op("ClosePanel", &StaticFuncsComponent::ClosePanel)
      .op("SpinnerFree", &StaticFuncsComponent::SpinnerFree)
      .op("SpinnerFreeClosed", &StaticFuncsComponent::SpinnerFreeClosed)
      .op("InstaValueTut", &StaticFuncsComponent::InstaValueTut);
}

void StaticFuncsComponent::visitRefs(const eng::RefVisitor& v) {
  v(ShopObj);
  v(eggPrefb);
  v(eggPrefbRare);
  v(eggparents);
  v(blinkingShopBtn);
  v(Spinner);
}

void StaticFuncsComponent::Start() {
  // Waiting eggs may be overdue and hatch at their first check: the types they hatch
  // into come from the unlock scan, which must have run before.
  // The scan runs when its object wakes, before any Start; one that has not woken (its
  // object hidden) is run here.
  // The scan belongs to the shop, above this module: it is reached by its type and
  // operation names.
  eng::forEachObject(world(), [this](eng::GameObject& o) {
    // An object that is itself active but sits under a hidden parent also counts as hidden,
    // because activeInHierarchy looks at the whole chain. Scans on visible objects are skipped
    // here, having run when they woke.
    if (eng::Component* scan = o.findComponent(kFishUnlockType); scan && !o.activeInHierarchy())
      eng::callOperation(world(), *scan, kFishUnlockScanOp);
  });
  // A count of zero here means that neither a waking object nor the loop above ran a scan. It is
  // only logged: the eggs are still laid out.
  if (fishUnlockState(world()).scans == 0)
    eng::logWarn("eggs", "no unlock scan has run; eggs hatch as if nothing were unlocked");
  layOutEggs(false);
  layOutEggs(true);
}

// Clones the template of the kind under `eggparents`, names the copy and gives it the tuned
// lifetime. The copy is returned without being positioned or shown; layOutEggs and placeEgg do
// both. A missing template or parent gives null, which both callers check.
eng::GameObject* StaticFuncsComponent::copyEgg(bool rare, const std::string& name) {
  eng::GameObject* original = (rare ? eggPrefbRare : eggPrefb).get();
  eng::GameObject* parent = eggparents.get();
  if (!original || !parent) {
    eng::logError("eggs", "the scene has no egg template or egg parent; egg " + name + " not placed");
    return nullptr;
  }
  eng::GameObject* copy = eng::instantiate(world(), *original, parent);
  copy->setName(name);
  // Set before the callers activate the copy, so an egg from an inactive template does not start
  // with the template's own lifetime.
  if (auto* e = copy->get<egg>()) e->eggFullLifeTime = context<EggTuning>().eggFullLifeTime;
  return copy;
}

// Rebuilds the eggs of one kind from the stored count. The names use the same numbering as
// placeEgg: with 3 waiting eggs the indices are 0, 1 and 2, and the next egg placed takes 3.
void StaticFuncsComponent::layOutEggs(bool rare) {
  const EggTuning& tuning = context<EggTuning>();
  const int waiting = waitingEggs(store(), rare, tuning.maxWaitingEggs);
  const eng::Vec2 xs = rare ? tuning.rareLayoutX : tuning.commonLayoutX;
  for (int j = 0; j < waiting; ++j) {
    eng::GameObject* copy = copyEgg(rare, eggName(rare, j));
    // A missing template or parent would fail for each further index too, so the loop ends after
    // one logged error.
    if (!copy) return;
    auto& t = copy->transform();
    // These eggs appear at rest on the floor, with no drop; only the z of the template is kept.
    t.localPosition() = {random().range(xs.x, xs.y), tuning.floorY, t.localPosition().z};
    copy->setActive(true);
  }
}

bool StaticFuncsComponent::tankHasRoomForEggs() const {
  TextCounter* counter = textCounter(world());
  if (!counter) {
    eng::logWarn("eggs", "no HUD counters to read the tank's capacity from; the egg is not placed");
    return false;
  }
  // A negative stored reservation counts as none. With capacity 10 and 7 fish, 3 reserved slots
  // still fit (10 >= 10) and 4 do not.
  const int reserved = std::max(0, store().getInt(key::eggtank));
  return counter->capacity() >= reserved + counter->fishCount();
}

bool StaticFuncsComponent::placeEgg(bool rare) {
  if (!tankReady(world(), "placing an egg")) return false;
  eng::World& w = world();
  eng::Store& store = eng::storeOf(w);
  const EggTuning& tuning = eng::context<EggTuning>(w);
  raiseItemHint(w, kEggPlacedHint, key::isegg, kHintDelaySeconds);
  // Reserved before the check, because tankHasRoomForEggs compares the capacity with the stored
  // total, which must already include this egg.
  reserveEggSlots(store, eggSlots(rare));
  if (!tankHasRoomForEggs()) return false;
  const bool magic = eng::context<SupplyState>(w).isMagicExist;
  // A common egg asks for the magic hatch before it is placed, a rare one after: both
  // are placed well within the half second.
  if (magic && !rare) Invoke("InstaHatchEgg", kMagicHatchLeadSeconds);
  // The count doubles as the new egg's index: with 2 eggs waiting the new one is number 2 and the
  // stored count becomes 3.
  const int n = waitingEggs(store, rare, tuning.maxWaitingEggs);
  const std::string name = eggName(rare, n);
  // The date is stored before the copy exists, so it is in place by the time the egg becomes
  // active.
  store.setString(eggDateKey(name), timestampNow(eng::wallClockOf(w)));
  eng::GameObject* copy = copyEgg(rare, name);
  if (!copy) {
    // Undoes the date and the slot reservation. The waiting count needs no undo, as it is raised
    // only further down.
    store.deleteKey(eggDateKey(name));
    releaseEggSlots(store, eggSlots(rare));
    return false;
  }
  // The x spread is applied to the world position, while the tween below moves the local y. The
  // drop starts from the height the copy got from its template.
  eng::Vec3 at = copy->transform().position();
  at.x = eng::randomOf(w).range(-tuning.dropSpreadX, tuning.dropSpreadX);
  copy->transform().setPosition(at);
  copy->setActive(true);
  eng::tweensOf(w).moveLocalY(copy->ref(), tuning.floorY, tuning.dropSeconds).setEase(eng::Ease::Linear);
  // Raised only once the copy exists, so a failed placing leaves no counted egg for layOutEggs to
  // create at the next start.
  setWaitingEggs(store, rare, n + 1);
  questlog::eggPlaced(store);
  if (magic && rare) Invoke("InstaHatchEgg", kMagicHatchLeadSeconds);
  return true;
}

void StaticFuncsComponent::Hatch() { (void)placeEgg(false); }
void StaticFuncsComponent::HatchRare() { (void)placeEgg(true); }

// Second link of the magic chain: placeEgg waits 0.5 s, this waits 2 s more, so the hatch comes
// about 2.5 s after the egg was placed.
void StaticFuncsComponent::InstaHatchEgg() { Invoke("DelayHatch", kMagicHatchDelaySeconds); }

void StaticFuncsComponent::DelayHatch() { (void)hatchAllEggs(world()); }

int StaticFuncsComponent::eggsInTank(bool rare) const {
  int n = 0;
  if (eng::GameObject* parent = eggparents.get())
    for (eng::GameObject* c : parent->children()) {
      auto* e = c->get<egg>();
      // An egg whose destruction is pending can still be listed among the children, so it is left
      // out explicitly.
      if (e && e->isRare == rare && !e->hatched() && !c->destroyPending()) ++n;
    }
  return n;
}

void StaticFuncsComponent::OpenShop() {
  setObjectShown(ShopObj, true);
  setObjectShown(blinkingShopBtn, false);
}

void StaticFuncsComponent::ClosedShop() {
  playSound(world(), "popClose");
  setObjectShown(ShopObj, false);
}

void StaticFuncsComponent::OpenPanel(eng::ObjRef obj) { setObjectShown(obj, true); }

void StaticFuncsComponent::ClosePanel(eng::ObjRef obj) {
  playSound(world(), "popClose");
  setObjectShown(obj, false);
}

void StaticFuncsComponent::SpinnerFree() { setObjectShown(Spinner, true); }

void StaticFuncsComponent::SpinnerFreeClosed() {
  playSound(world(), "popClose");
  setObjectShown(Spinner, false);
}

// `StaticFuncs` here is the struct that holds the hint function, not this component, whose type
// name is spelled the same.
void StaticFuncsComponent::InstaValueTut(eng::ObjRef obj) { StaticFuncs::InstaValueTut(world(), obj); }

}  // namespace gf
