// The fortune wheel: spins, the pointer, the offers and the prizes.
#include "progression/fortune_wheel.h"

#include <climits>
#include <cmath>
#include <numbers>

#include "core/keys.h"
#include "core/sound_bank.h"
#include "core/supply_state.h"
#include "core/timestamp.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/tween.h"
#include "engine/world_calls.h"
#include "ui/msgs_panel.h"
#include "ui/text_counter.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// Runs a wheel spin from its price to its prize. Starting a spin fixes the sector it will stop on
// and stores it as pending before the wheel moves; the fixed update then turns the wheel, with
// bubbles, pointer and lit sector following, until Done pays and the pending key goes. If the
// panel closes mid-spin, OnDisable jumps to the end, and a pending key left by a closed game is
// paid by payPendingWheelPrize. `inAction` blocks a second spin until Done. The offer class
// chooses between the free and the paid spin by the time elapsed.
constexpr float kPointerRestDegrees = 52;
constexpr float kPointerKickPerDegree = 16.66f;
constexpr float kPointerBackSeconds = 0.2f;
constexpr float kOptionPunch = 1.2f;
constexpr float kOptionPunchSeconds = 0.5f;

// Adds in 64 bits and clamps, because signed int overflow is undefined: INT_MAX + 1 stays INT_MAX.
int saturatedAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// A negative stored count is treated as zero, so -3 plus a prize of 5 gives 5.
void addTo(eng::Store& store, const char* key, int amount) {
  store.setInt(key, saturatedAdd(std::max(0, store.getInt(key)), amount));
}

void flushOrLog(eng::Store& store, const char* what) {
  if (!store.flush()) eng::logWarn("wheel", std::string(what) + " could not be written yet; it will be retried");
}

}  // namespace

// Without a store the prize is returned but nothing is paid. Otherwise the amount is added and the
// pending key removed before a single flush. The counter is optional and just shows the change.
WheelPrize payWheelPrize(eng::World& world, int sector, eng::ObjRef myItems) {
  const WheelContent& content = eng::context<WheelContent>(world);
  const WheelPrize prize = wheelPrize(content, sector);
  if (!eng::hasStore(world)) return prize;
  eng::Store& store = eng::storeOf(world);
  TextCounter* counter = textCounter(world);
  switch (prize.kind) {
    case WheelPrizeKind::Nothing: break;
    // In the fallback, `prize.amount` selects the key of the supply and the count added is one.
    case WheelPrizeKind::Supply: {
      eng::GameObject* inventory = myItems.get();
      if (!inventory || !eng::callOperation(world, *inventory, "AddSupplies", eng::OpArg{prize.amount})) {
        // No inventory in this scene: counted where the inventory reads it.
        addTo(store, key::numbered(key::supply, prize.amount).c_str(), 1);
      }
      break;
    }
    case WheelPrizeKind::Coins:
      // The key names run crosswise: coin prizes go to key::Gems and gem prizes to key::coins, the
      // key GemsCall also takes its price from. Change them together or not at all.
      addTo(store, key::Gems, prize.amount);
      if (counter) {
        counter->RefreshFish();
        counter->IndicateCoins();
      }
      break;
    case WheelPrizeKind::Lives:
      addTo(store, key::Lifes, prize.amount);
      if (counter) {
        counter->RefreshFish();
        counter->IndicateLife();
      }
      break;
    case WheelPrizeKind::Gems:
      addTo(store, key::coins, prize.amount);
      if (counter) {
        counter->RefreshFish();
        counter->IndicateGems();
      }
      break;
  }
  // Done for every kind, Nothing included, so a settled spin is not paid again at the next start.
  store.deleteKey(kWheelPendingKey);
  flushOrLog(store, "the wheel's prize");
  eng::logInfo("wheel", "sector " + std::to_string(sector) + " paid: " + wheelPrizeText(content, prize));
  return prize;
}

bool payPendingWheelPrize(eng::World& world, eng::ObjRef myItems) {
  if (!eng::hasStore(world) || !eng::storeOf(world).hasKey(kWheelPendingKey)) return false;
  const int sector = eng::storeOf(world).getInt(kWheelPendingKey);
  // The number comes from saved data, so it is checked before it is used as a sector.
  if (sector < 0 || sector >= kWheelSectors) {
    eng::logWarn("wheel", "a pending prize of sector " + std::to_string(sector) + " is no sector; dropped");
    eng::storeOf(world).deleteKey(kWheelPendingKey);
    return false;
  }
  eng::logInfo("wheel", "the spin left running when the game closed pays now");
  (void)payWheelPrize(world, sector, myItems);
  return true;
}

// --- pointer ---

void FortuneWheelPointerManager::UpdateRotation(float angle) {
  eng::Transform& t = transform();
  if (angle > 3 && angle < 6) {
    // A running return swing would overwrite the rotation set here.
    tweens().stop(object());
    inTween = false;
    // The pointer lifts as the angle falls from 6 to 3: 6 gives 0 degrees, 4 gives about 33 and
    // just above 3 nearly 50, close to the held 52.
    t.localEuler = {0, 0, (6 - angle) * kPointerKickPerDegree};
    // The flag lets the sound type switch once per pass; it is cleared above 30 or when the return
    // swing ends.
    if (!inSoundEffect) {
      nextSoundEffectType = nextSoundEffectType == 1 ? 2 : 1;
      inSoundEffect = true;
    }
  } else if (angle <= 3 || angle > 30) {
    tweens().stop(object());
    inTween = false;
    t.localEuler = {0, 0, kPointerRestDegrees};
    if (angle > 30) inSoundEffect = false;
  } else if (t.localEuler != eng::Vec3{} && !inTween) {
    // Reached from 6 to 30. The flag stops each update from starting a new swing while one is
    // running.
    inTween = true;
    eng::ObjRef self = object();
    tweens().rotate(self, {0, 0, 0}, kPointerBackSeconds).onComplete([self] {
      if (eng::GameObject* o = self.get()) {
        // Set to exact zero, because the test that starts a swing compares with zero and would
        // otherwise start another.
        o->transform().localEuler = {};
        if (auto* p = o->get<FortuneWheelPointerManager>()) {
          p->inTween = false;
          p->inSoundEffect = false;
        }
      }
    });
  }
}

// --- wheel ---

void FortuneWheelManager::OnEnable() {
  if (eng::GameObject* video = _videobtn.get()) {
    if (auto* img = video->get<eng::Image>()) img->setEnabled(false);
    if (auto* b = video->get<eng::Button>()) b->setEnabled(false);
  }
  if (eng::Text* t = _canSpin.get())
    t->text = std::to_string(hasStore() ? store().getInt(key::currentCoinTotal) : 0);
  if (eng::Text* r = result.get()) r->text = "";
}

void FortuneWheelManager::OnDisable() {
  // The panel closed mid-spin: the spin was settled when it started, so it ends at
  // once on its sector and pays (the game closing mid-spin pays at the next start).
  if (!spin_.running) return;
  // Computes the rest of the spin from the current angle and speed, so it should land on the
  // sector settled at the start.
  spin_.z = stoppingAngle(spin_.z, spin_.speed);
  spin_.running = false;
  transform().localEuler = {0, 0, spin_.z};
  Done();
}

bool FortuneWheelManager::startSpin() {
  // This draw decides the result: from here the start angle and speed fix the sector.
  const float speed = kWheelBaseSpeed + random().range(kWheelExtraSpeedMin, kWheelExtraSpeedMax);
  return Go(speed);
}

void FortuneWheelManager::FreeSpin() {
  if (inAction || !hasStore()) return;
  // The local variable hides the method of the same name, hence `this->`.
  eng::Store& store = this->store();
  store.setInt(key::spinWheel, 1);
  const std::string now = timestampNow(wallClock());
  context<SupplyState>().sppinerTimmer = now;
  // Stored at once (not only by the next save): a crash cannot leave "spinWheel" 1
  // with a free-spin clock that never comes due.
  store.setString(key::spinTime, now);
  // These values are set before startSpin so that the flush in Go writes them along with the
  // pending sector.
  store.setInt(key::settimer, 1);
  (void)startSpin();
}

void FortuneWheelManager::GemsCall() {
  if (inAction || !hasStore()) return;
  eng::Store& store = this->store();
  TextCounter* counter = textCounter(world());
  if (store.getInt(key::coins) <= 0) {
    (void)showMessage(world(), "noGems");
  } else {
    // The gem is taken before the spin starts, so price and pending sector go out in the same
    // flush.
    store.setInt(key::coins, store.getInt(key::coins) - 1);
    (void)startSpin();
    if (counter) counter->RefreshFish();
  }
  if (counter) counter->IndicateGems();
}

void FortuneWheelManager::FreeSpinAgain() {
  if (inAction) return;
  // The button goes away only if the spin really started.
  if (startSpin()) ui::hide(gemsBtnFreeAgain);
}

bool FortuneWheelManager::Go(float startSpeed) {
  if (inAction) return false;
  playSound(world(), "Spinner");
  ui::hide(centerButtonFree);
  if (auto* audio = gameObject().get<eng::AudioSource>()) audio->Play();
  auto& extra = context<WheelExtraSpins>();
  // An extra spin is used up here, whichever button started the spin.
  if (extra.count > 0) {
    --extra.count;
    if (eng::Text* t = _canSpin.get()) t->text = std::to_string(extra.count);
  }
  spin_ = {wheelAngle(transform().localEuler.z), startSpeed, 0, true};
  // Must use the same start angle and speed as the spin itself, since Done compares the sector
  // reached with this one.
  settled_ = wheelSector(stoppingAngle(spin_.z, startSpeed));
  if (hasStore()) {
    // The price just taken and the prize it buys reach the disk together.
    store().setInt(kWheelPendingKey, settled_);
    flushOrLog(store(), "the spin");
  }
  if (eng::Text* r = result.get()) r->text = "";
  setBubbles(activeBubble);
  inAction = true;
  return true;
}

void FortuneWheelManager::FixedUpdate() {
  if (!spin_.running) return;
  (void)stepWheel(spin_);
  transform().localEuler = {0, 0, spin_.z};
  fixBubblesAndPointer();
  // The step that stops the wheel also calls Done; afterwards the check at the top returns, so the
  // prize is paid once.
  if (!spin_.running) Done();
}

void FortuneWheelManager::fixBubblesAndPointer() {
  const eng::Vec3 e = transform().localEuler;
  // Bubbles get the opposite turn to the wheel: at 40 degrees they are set to -40.
  for (eng::ObjRef b : bubbles)
    if (eng::GameObject* o = b.get()) o->transform().localEuler = {e.x, e.y, -e.z};
  if (eng::GameObject* p = pointer.get())
    if (auto* pm = p->get<FortuneWheelPointerManager>()) pm->UpdateRotation(pointerAngle(e.z));
  const int lit = wheelSector(e.z);
  for (std::size_t i = 0; i < sectors.size(); ++i)
    if (eng::GameObject* s = sectors[i].get()) s->setActive(static_cast<int>(i) == lit);
}

void FortuneWheelManager::setBubbles(const std::string& sprite) {
  for (eng::ObjRef b : bubbles)
    if (eng::GameObject* o = b.get())
      if (auto* img = o->get<eng::Image>()) img->sprite = sprite;
}

void FortuneWheelManager::Done() {
  ui::show(gemsBtn);
  inAction = false;
  int lit = wheelSector(spin_.z);
  if (settled_ >= 0 && lit != settled_) {
    // Cannot happen with the same steps; if it did, the wheel shows what is paid.
    eng::logError("wheel", "stopped on sector " + std::to_string(lit) + " but settled " + std::to_string(settled_));
    lit = settled_;
    // Turns the wheel to the settled sector. The modulo gives sector 0 no turn instead of a full
    // one.
    spin_.z = wheelAngle(-kPointerWheelDelta * static_cast<float>((kWheelSectors - lit) % kWheelSectors));
    transform().localEuler = {0, 0, spin_.z};
    fixBubblesAndPointer();
  }
  settled_ = -1;
  playSound(world(), "SpinnerStop");
  if (auto* audio = gameObject().get<eng::AudioSource>()) audio->Stop();
  value = lit;
  const WheelPrize prize = payWheelPrize(world(), lit, myItems);
  const WheelContent& content = context<WheelContent>();
  if (eng::Text* r = result.get()) r->text = wheelPrizeText(content, prize);
  // Spin again adds an extra spin and swaps the gem button, shown at the top of Done, for the free
  // one.
  if (prize.spinAgain) {
    ++context<WheelExtraSpins>().count;
    ui::hide(gemsBtn);
    ui::show(gemsBtnFreeAgain);
  } else if (static_cast<std::size_t>(lit) < wheelOptions.size()) {
    // The punch takes the amount above normal size, so 1.2 is passed as 0.2.
    tweens().punchScale(wheelOptions[static_cast<std::size_t>(lit)], {kOptionPunch - 1, kOptionPunch - 1, 0},
                                kOptionPunchSeconds);
  }
  setBubbles(disabledBubble);
  eng::GameObject* arrow = Arrow.get();
  eng::GameObject* list = items.get();
  if (arrow && list && lit < list->childCount()) {
    const eng::Vec3 d = list->child(lit)->transform().position() - arrow->transform().position();
    // atan2 measures from the positive x axis. A target straight below gives -90 + 90 = 0, so an
    // unrotated arrow points down.
    arrow->transform().localEuler = {0, 0, std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float> + 90};
  }
}

void FortuneWheelManager::activeOBj() {
  const int extra = context<WheelExtraSpins>().count;
  if (extra > 0)
    if (eng::Text* t = _canSpin.get()) t->text = std::to_string(extra);
  if (auto* audio = gameObject().get<eng::AudioSource>()) audio->Stop();
}

void FortuneWheelManager::visitRefs(const eng::RefVisitor& v) {
  v(pointer);
  for (auto& b : bubbles) v(b);
  for (auto& s : sectors) v(s);
  v(centerButtonFree);
  v(gemsBtn);
  v(gemsBtnFreeAgain);
  // Text fields pass on the object reference they hold; the lists are visited entry by entry.
  v(_canSpin.objectRef());
  v(_videobtn);
  v(parentWheel);
  for (auto& o : wheelOptions) v(o);
  v(items);
  v(Arrow);
  v(myItems);
  v(result.objectRef());
}

// --- offers ---

void SpinnerTimmer::OnEnable() {
  // Until a free spin has set this flag there is no time to measure, so the buttons are left as
  // they are.
  if (!hasStore() || store().getInt(key::spinWheel) != 1) return;
  const float minutes =
      TimeDiffernceCalculator(context<SupplyState>().sppinerTimmer, wallClock(), key::spinTime);
  // The difference is in minutes, so 90 becomes 1.5 hours. Exactly one of the two offers is then
  // shown.
  const bool due = minutes / 60 >= kFreeSpinHours;
  ui::show(freeSpin, due);
  ui::show(coinsSpins, !due);
}

// --- controller ---

void wheelcontorler::goBack() { gameObject().setActive(false); }

// Keeps the time in the component's field; nothing is written to the store here.
void wheelcontorler::leaveSpin() { lastRewardTime = timestampNow(wallClock()); }

}  // namespace gf
