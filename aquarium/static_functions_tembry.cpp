// Care actions, timed supplies and the supply restore of the tank.
#include "aquarium/static_functions_tembry.h"

#include <algorithm>
#include <string>

#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "aquarium/snail_movement.h"
#include "aquarium/soultion_center.h"
#include "core/countdown_text.h"
#include "core/keys.h"
#include "core/prefs.h"
#include "core/quest_counters.h"
#include "core/sound_bank.h"
#include "core/supply_state.h"
#include "core/timestamp.h"
#include "core/wallet.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "progression/hint_queue.h"
#include "ui/text_counter.h"

namespace gf {
namespace {

// The refill sign's figure: the time until the lives come back.
std::string refillText(float minutesSinceRunOut) {
  // Turns elapsed minutes into remaining seconds: 12.5 minutes after running out, (60 - 12.5) * 60
  // gives 2850 seconds. Both callers pass less than kRefillMinutes, so the figure does not go
  // negative.
  return countdownText((static_cast<double>(kRefillMinutes) - minutesSinceRunOut) * 60);
}

// The drop positions are local. ActiveSnail and MagicExist put the object at the From point and
// tween only its y, so the x given here is also where it lands.
constexpr eng::Vec3 kSnailDropFrom{20, 928, 0};
constexpr float kSnailFloorY = -190;
constexpr float kSnailDropSeconds = 2;
constexpr eng::Vec3 kMagicDropFrom{-113.7127f, 636.4f, 0};
constexpr float kMagicRestY = -149.9842f;
constexpr float kMagicDropSeconds = 1;
constexpr float kSpinPunchFrom = 1.3f;
constexpr float kSpinPunchSeconds = 0.5f;
// The two fade values work together: a full overlay of 1 loses 0.05 every 0.05 s, so it clears in
// about 20 steps, or roughly one second.
constexpr float kFungusFadeStep = 0.05f;
constexpr float kFungusFadeSeconds = 0.05f;
constexpr float kFungusClearSeconds = 1;  // the effect's clearing animation
constexpr float kFreeSpinHours = 24;
constexpr float kHalfThreshold = 0.5f;
constexpr int kFungusHint = static_cast<int>(TutorialType::fungus);
constexpr int kInstaValueHint = static_cast<int>(TutorialType::instavalue);

// A stored supply clock: an active supply whose clock is empty or unreadable restarts it
// now (it would otherwise never end, or end the moment it is read); an inactive one
// keeps the text. Logged with the key.
enum class ClockUse { Supply, Fungus };
std::string restoredClock(const eng::Store& store, const char* key, bool active, const std::string& now,
                          ClockUse use = ClockUse::Supply) {
  std::string text = store.getString(key);
  // An unreadable text is cleared before the active check, so it then follows the same path as an
  // empty one: an active supply restarts now, an inactive one gets an empty clock back.
  if (!text.empty() && !parseTimestamp(text)) {
    eng::logWarn("supplies", std::string("unreadable clock in ") + key + ": \"" + text + "\"");
    text.clear();
  }
  if (active && text.empty()) {
    // A fungus clock that never started (a new game) simply starts now.
    if (use == ClockUse::Supply)
      eng::logWarn("supplies", std::string("the active supply of ") + key + " had no clock; it restarts now");
    return now;
  }
  return text;
}

// Moves a fish's feed clock to `target` unless it already lies later (a feeding must not
// cut short the 24 hours of the auto feeder).
void feedClockNotEarlier(FishPropertiesTembry& fish, Timestamp target) {
  // If the auto feeder moved the clock to 09:00 tomorrow, a feeding at 10:00 today leaves it
  // there. An unreadable clock does not parse and is simply overwritten.
  if (auto current = parseTimestamp(fish.DOF); current && *current > target) return;
  fish.DOF = encodeTimestamp(target);
}

}  // namespace

SupplyState& supplyState(eng::World& world) { return eng::context<SupplyState>(world); }

void StaticFunctionsTembry::registerOps(eng::OpBuilder<StaticFunctionsTembry>& b) {
  // The names this component passes to Invoke on itself, such as "FeedInvoke" and "DelayGrow", are
  // all in this list; a rename has to change both places.
  b.op("StarterFun", &StaticFunctionsTembry::StarterFun)
      .op("TimeCalcUlateForSupplies", &StaticFunctionsTembry::TimeCalcUlateForSupplies)
      .op("FeedFishes", &StaticFunctionsTembry::FeedFishes)
      .op("FeedInvoke", &StaticFunctionsTembry::FeedInvoke)
      .op("RecoverFromDisease", &StaticFunctionsTembry::RecoverFromDisease)
      .op("DiseaseInvoke", &StaticFunctionsTembry::DiseaseInvoke)
      .op("FeederAuto", &StaticFunctionsTembry::FeederAuto)
      .op("DeFungus", &StaticFunctionsTembry::DeFungus)
      .op("DeFungusInvoke", &StaticFunctionsTembry::DeFungusInvoke)
      .op("ActiveSnail", &StaticFunctionsTembry::ActiveSnail)
      .op("ActiveSnailMove", &StaticFunctionsTembry::ActiveSnailMove)
      .op("InstaGrow", &StaticFunctionsTembry::InstaGrow)
      .op("DelayGrow", &StaticFunctionsTembry::DelayGrow)
      .op("InstaValue", &StaticFunctionsTembry::InstaValue)
      .op("DelayInstaValue", &StaticFunctionsTembry::DelayInstaValue)
      .op("MagicExist", &StaticFunctionsTembry::MagicExist)
      .op("SetPlayerName", &StaticFunctionsTembry::SetPlayerName)
      .op("EndEditing", &StaticFunctionsTembry::EndEditing)
      .op("AgainEdit", &StaticFunctionsTembry::AgainEdit);
}

void StaticFunctionsTembry::visitRefs(const eng::RefVisitor& v) {
  // Lists each ObjRef field of the class, including the scratch `objisgrow`; a new reference field
  // belongs here as well.
  for (eng::ObjRef* r : {&FishParent, &fungusObj, &visualEffect, &tutorialFungus, &snailsVisual, &AutoFeederVisual,
                         &feederParticles, &MagicVisual, &sppinerBtn, &lifeText, &objisgrow, &playerNameText})
    v(*r);
}

// Calls fn for each child from kFirstFishChild on that carries FishPropertiesTembry; other
// children are skipped, and a missing container makes the call do nothing. Dead fish are passed
// too, so an action that must spare them tests isDead itself, as FeedInvoke does.
template <class Fn>
void StaticFunctionsTembry::forEachFish(Fn&& fn) {
  eng::GameObject* container = FishParent.get();
  if (!container) return;
  // Index loop over a copy of the list: a care action never adds fish, but be safe.
  const auto fish = container->children();
  for (std::size_t i = kFirstFishChild; i < fish.size(); ++i)
    if (auto* props = fish[i]->get<FishPropertiesTembry>()) fn(*props);
}

void StaticFunctionsTembry::setShown(eng::ObjRef object, bool shown) { setObjectShown(object, shown); }

// --- the supply restore ---

void StaticFunctionsTembry::StarterFun() {
  // Without a store nothing is restored, and neither the supply routine nor the refill countdown
  // is started.
  if (!hasStore()) return;
  eng::Store& store = this->store();
  SupplyState& s = supplyState(world());
  const auto& clock = wallClock();
  // One timestamp serves the whole restore, so all the clocks restarted here begin at the same
  // moment.
  const std::string now = timestampNow(clock);

  // The refill clock matters only with no lives left. The stored clock wins, then one held by the
  // process, and with neither the hour starts now.
  if (store.getInt(key::Lifes) < 1) {
    // A clock already running in this process goes on when the store has none.
    const std::string stored = readLifeTimer(store);
    if (stored != key::lifetimerNone) {
      s.lifeTimer = stored;
    } else if (normalizeLifeTimer(s.lifeTimer) == key::lifetimerNone) {
      s.lifeTimer = now;
    }
  }
  // Loaded under the same condition that freeSpinStep tests before it reads the clock.
  if (store.getInt(key::spinWheel) == 1) s.sppinerTimmer = store.getString(key::spinTime);

  // With "Once" 1 this is the normal restore. With "Once" still 0 only a save of the
  // very first session can have written these keys (supplies used before the supply
  // clocks ever started); they are loaded too instead of being dropped. Missing keys
  // read as inactive supplies and an unstarted fungus clock.
  if (store.getInt(key::Once) != 1) eng::logInfo("supplies", "first start of the supply clocks");
  // The fungus has no on/off flag, so it is passed as active: an empty clock starts now, without
  // the warning a supply would get.
  s.FungusLife = restoredClock(store, key::fungusLife, true, now, ClockUse::Fungus);
  s.fungusStatus = store.getInt(key::fungusStatus);
  // The stage must stay within 0..3: fungusStep leaves it unchanged while its reading is low, and
  // DeFungusInvoke treats a value above 0 as fungus to be cleaned. A stored 7, for example,
  // becomes 0.
  if (s.fungusStatus < 0 || s.fungusStatus > 3) {
    eng::logWarn("supplies", "fungus stage " + std::to_string(s.fungusStatus) + " is outside 0..3; cleared");
    s.fungusStatus = 0;
  }
  // For each supply the flag is read before its clock, because the flag decides whether an empty
  // clock restarts or stays empty.
  s.snailExist = readFlag(store, key::SnailExist);
  s.lifeOfSnail = restoredClock(store, key::SnailLife, s.snailExist, now);
  s.AutoFeederExist = readFlag(store, key::autofeederexist);
  s.LifeOfAutoFeeder = restoredClock(store, key::autofeederlife, s.AutoFeederExist, now);
  s.isInstaGrow = readFlag(store, key::InstGrowExist);
  s.InstaValueExist = readFlag(store, key::InstaValueCheck);
  s.InstaValueTime = restoredClock(store, key::instaValueLife, s.InstaValueExist, now);
  s.isMagicExist = readFlag(store, key::magicExist);
  s.MagicTimer = restoredClock(store, key::magicLife, s.isMagicExist, now);
  // Passed as inactive, so with no cure recorded the clock stays empty instead of claiming a cure
  // now.
  s.RecoveryFromDisease = restoredClock(store, key::rvertime, false, now);
  store.setInt(key::Once, 1);

  // An insta-grow saved within its 2 s is finished now, or its flag would stay on for good.
  if (s.isInstaGrow) Invoke("DelayGrow", kInstaGrowDelaySeconds);
  if (s.AutoFeederExist)
    if (eng::GameObject* p = feederParticles.get())
      if (auto* ps = p->get<eng::ParticleSystem>()) ps->Play();
  // Comes after the whole restore, since the first pass judges the flags and clocks loaded above
  // and ends any supply that ran out in the meantime.
  TimeCalcUlateForSupplies();
  StartCoroutine(RefillClock());
}

eng::Routine StaticFunctionsTembry::RefillClock() {
  // The refill itself happens in the supply pass; this only moves the figure each second.
  for (;;) {
    // Waits first: the supply pass that StarterFun has just started already wrote the figure if a
    // refill is running.
    co_await eng::wait(kRefillClockSeconds);
    const SupplyState& s = supplyState(world());
    // An unreadable clock is skipped before it reaches the calculator, which would otherwise log
    // it every second.
    if (s.lifeTimer == key::lifetimerNone || !parseTimestamp(s.lifeTimer)) continue;
    const float minutes = TimeDiffernceCalculator(s.lifeTimer, wallClock(), key::lifetimer);
    // Once the hour is over the text keeps its last figure until the next supply pass, which may
    // be up to a minute away, gives the lives back.
    if (minutes < kRefillMinutes) setObjectText(lifeText, refillText(minutes));
  }
}

// --- the supply routine ---

void StaticFunctionsTembry::TimeCalcUlateForSupplies() {
  // Stopping the earlier loop keeps a single one running; otherwise each further call would add
  // another pass per minute.
  if (routine_) StopCoroutine(routine_);
  routine_ = StartCoroutine(SupplyRoutine());
}

eng::Routine StaticFunctionsTembry::SupplyRoutine() {
  for (;;) {
    supplyPass();
    co_await eng::wait(kSupplyPassSeconds);
  }
}

void StaticFunctionsTembry::supplyPass() {
  if (!hasStore()) return;
  // Each step reads its own clock; a damaged one is logged and read as now by the
  // calculator, so it cannot stop the steps after it.
  lifeRefillStep();
  freeSpinStep();
  instaValueStep();
  // Magic and the snail are settled before the fungus, because fungusStep does nothing while
  // either flag is set and has to see the flags as this pass leaves them.
  magicStep();
  snailStep();
  fungusStep();
  autoFeederStep();
}

void StaticFunctionsTembry::lifeRefillStep() {
  SupplyState& s = supplyState(world());
  // The normalized text is written back, so the plain comparison with lifetimerNone in RefillClock
  // works on the same form.
  s.lifeTimer = normalizeLifeTimer(s.lifeTimer);
  if (s.lifeTimer == key::lifetimerNone) return;
  const float minutes = TimeDiffernceCalculator(s.lifeTimer, wallClock(), key::lifetimer);
  if (minutes >= kRefillMinutes) {
    store().setInt(key::Lifes, kStartLives);
    // Clearing the clock makes the refill happen once: the next pass returns at the check above.
    // At 59.9 minutes only the countdown is updated; at 60 the lives are set to kStartLives.
    s.lifeTimer = key::lifetimerNone;
    eng::logInfo("wallet", "lives refilled");
    if (TextCounter* counter = textCounter(world())) {
      counter->RefreshFish();
      counter->IndicateLife();
    }
    return;
  }
  setObjectText(lifeText, refillText(minutes));
}

void StaticFunctionsTembry::freeSpinStep() {
  // The step only draws attention to a due spin and changes no key. After 24 * 60 = 1440 minutes
  // the button therefore pulses on every pass while spinWheel stays 1.
  if (store().getInt(key::spinWheel) != 1) return;
  const float minutes = TimeDiffernceCalculator(supplyState(world()).sppinerTimmer, wallClock(), key::spinTime);
  if (minutes < kFreeSpinHours * 60) return;
  eng::GameObject* btn = sppinerBtn.get();
  if (!btn) return;
  // The resting scale is read before the tween starts and is its end value, so the button returns
  // to its own size. The 0.5 s pulse is long over when the next pass, 60 s later, reads the scale
  // again.
  const eng::Vec3 size = btn->transform().localScale;
  tweens().scale(sppinerBtn, size, kSpinPunchSeconds).from({kSpinPunchFrom, kSpinPunchFrom, size.z});
}

void StaticFunctionsTembry::instaValueStep() {
  SupplyState& s = supplyState(world());
  if (!s.InstaValueExist) return;
  if (wholeHours(TimeDiffernceCalculator(s.InstaValueTime, wallClock(), key::instaValueLife)) >=
      kInstaValueHours) {
    // Clearing the flag is what ends the supply. The clock keeps its old text, which is not read
    // here again until DelayInstaValue sets a new time and raises the flag.
    s.InstaValueExist = false;
    eng::logInfo("supplies", "insta value ended");
  }
}

void StaticFunctionsTembry::magicStep() {
  SupplyState& s = supplyState(world());
  if (!s.isMagicExist) return;
  if (wholeHours(TimeDiffernceCalculator(s.MagicTimer, wallClock(), key::magicLife)) >= kMagicHours) {
    s.isMagicExist = false;
    setShown(MagicVisual, false);
    // The fungus did not age under magic: its clock starts again now, before the fungus
    // step of this same pass reads it (no 6-hour stage is shown or saved).
    s.FungusLife = timestampNow(wallClock());
    life = 0;
    // The reading is now near zero, and fungusStep does not lower a stage on such a reading. This
    // delayed clean is what sets fungusStatus back to 0 and fades the overlay.
    Invoke("DeFungusInvoke", kDeFungusDelaySeconds);
    eng::logInfo("supplies", "magic ended");
  } else {
    // Repeated on each pass, which also brings the object back after a restart, at its scene
    // position and without the drop that MagicExist plays.
    setShown(MagicVisual, true);
  }
}

void StaticFunctionsTembry::snailStep() {
  SupplyState& s = supplyState(world());
  if (!s.snailExist) return;
  // ActiveSnail dates the fungus clock kSnailHours ahead, so both uses of that constant must
  // agree: if nothing restarts the clock meanwhile, a snail leaving after 48 hours finds a fungus
  // reading of about zero.
  if (wholeHours(TimeDiffernceCalculator(s.lifeOfSnail, wallClock(), key::SnailLife)) >= kSnailHours) {
    s.snailExist = false;
    setShown(snailsVisual, false);
    eng::logInfo("supplies", "the snail left");
  } else {
    setShown(snailsVisual, true);
  }
}

void StaticFunctionsTembry::fungusStep() {
  SupplyState& s = supplyState(world());
  // While a snail or magic is active, neither the overlay, the stage nor `life` moves.
  if (s.snailExist || s.isMagicExist) return;
  // The calculator returns minutes, while the stage limits and `life` are in hours. A clock 360
  // minutes old reads 6 hours, which fills half the overlay (6 / 12) and gives stage 1.
  const float hours = TimeDiffernceCalculator(s.FungusLife, wallClock(), key::fungusLife) / 60;
  life = hours;
  if (eng::GameObject* overlay = fungusObj.get())
    if (auto* img = overlay->get<eng::Image>()) img->setFillAmount(hours / kFungusFullHours);
  int stage = 0;
  // The upper limits belong to the lower stage: exactly 4 and exactly 8 hours are stage 1, exactly
  // 12 is stage 2, and only a reading above 12 is stage 3.
  if (hours >= kFungusStage1Hours && hours <= kFungusStage2Hours) stage = 1;
  if (hours > kFungusStage2Hours && hours <= kFungusStage3Hours) stage = 2;
  if (hours > kFungusStage3Hours) stage = 3;
  if (stage == 0) return;  // below 4 hours the stage stays as it was
  s.fungusStatus = stage;
  if (eng::GameObject* effect = visualEffect.get()) {
    // An effect that is already active is left alone. A hidden one gets "normal" set to false
    // before it is shown, because DeFungusInvoke left it true when it cleared the effect.
    if (!effect->activeSelf()) {
      if (auto* anim = effect->get<eng::Animator>()) anim->setBool("normal", false);
      effect->setActive(true);
    }
  }
  raiseItemHint(world(), kFungusHint, key::fungus, 0.5f);
}

void StaticFunctionsTembry::autoFeederStep() {
  SupplyState& s = supplyState(world());
  if (!s.AutoFeederExist) return;
  const float minutes = TimeDiffernceCalculator(s.LifeOfAutoFeeder, wallClock(), key::autofeederlife);
  if (wholeHours(minutes) >= kAutoFeederHours) {
    s.AutoFeederExist = false;
    s.FungusLife = timestampNow(wallClock());
    setShown(AutoFeederVisual, false);
    eng::logInfo("supplies", "the auto feeder ran out");
    return;
  }
  // Passes come once a minute, so testing the whole minute hits each multiple of 5 (0, 5, 10 and
  // so on) about once.
  if (wholeMinutes(minutes) % kFeederParticleMinutes == 0)
    if (eng::GameObject* p = feederParticles.get())
      if (auto* ps = p->get<eng::ParticleSystem>()) ps->Play();
  setShown(AutoFeederVisual, true);
}

// --- care actions ---

void StaticFunctionsTembry::FeedFishes() { Invoke("FeedInvoke", kFeedDelaySeconds); }

// Feeds the living fish, taking one time for all of them. For each fish the boost is decided from
// the old FeedLevel, so that test must come before the level is reset to 0.
void StaticFunctionsTembry::FeedInvoke() {
  const Timestamp now = currentTimestamp(wallClock());
  forEachFish([&](FishPropertiesTembry& fish) {
    if (fish.isDead) return;
    // Only a fish at least half way to hunger gains life: with a threshold of 8, a FeedLevel of 4
    // earns the 120 minutes and 3 earns nothing. This keeps repeated feedings from piling up life.
    if (fish.FeedLevel >= fish.hungerThreshold() * kHalfThreshold) fish.boostLife(kFeedBoostMinutes);
    feedClockNotEarlier(fish, now);
    fish.FeedLevel = 0;
    fish.LifeFeedCheck = false;
  });
}

void StaticFunctionsTembry::RecoverFromDisease() { Invoke("DiseaseInvoke", kCureDelaySeconds); }

// MagicExist schedules this method as well, so a cure by magic also records the cure time and
// counts as medicine for the quests.
void StaticFunctionsTembry::DiseaseInvoke() {
  forEachFish([&](FishPropertiesTembry& fish) {
    fish.isDisease = false;
    fish.DiseaseAfter = false;
    fish.timeCkeck = false;  // arms the after-cure disease roll
    setObjectShown(fish.deadFishParticles, false);
  });
  SupplyState& s = supplyState(world());
  s.RecoveryFromDisease = timestampNow(wallClock());
  // The process state is updated even without a store; only the saved time and the quest count
  // depend on it.
  if (hasStore()) {
    store().setString(key::rvertime, s.RecoveryFromDisease);
    questlog::medicineGiven(store());
  }
}

void StaticFunctionsTembry::FeederAuto() {
  const Timestamp now = currentTimestamp(wallClock());
  const Timestamp ahead = addHours(now, kAutoFeederHours);
  // Dates the feed clocks 24 hours ahead instead of feeding: at 10:00 on Monday they move to 10:00
  // on Tuesday. FeedLevel is left as it is.
  forEachFish([&](FishPropertiesTembry& fish) { feedClockNotEarlier(fish, ahead); });
  SupplyState& s = supplyState(world());
  s.AutoFeederExist = true;
  // The supply's own clock holds its start, not its end, because autoFeederStep measures the time
  // elapsed since then.
  s.LifeOfAutoFeeder = encodeTimestamp(now);
  setShown(AutoFeederVisual, true);
  if (hasStore()) questlog::autoFeederPut(store());
}

void StaticFunctionsTembry::DeFungus() { Invoke("DeFungusInvoke", kDeFungusDelaySeconds); }

// The shared clean, called directly by ActiveSnail and after a delay by DeFungus, MagicExist and
// the end of magic. It clears the effect, the stage and the clock at once, and leaves the overlay
// to FadeFungus.
void StaticFunctionsTembry::DeFungusInvoke() {
  if (eng::GameObject* effect = visualEffect.get(); effect && effect->activeInHierarchy()) {
    if (auto* anim = effect->get<eng::Animator>()) anim->setBool("normal", true);
    // The clearing animation ends by hiding the effect.
    if (auto* hider = effect->get<fungusDeactive>()) hider->Invoke("Deactive", kFungusClearSeconds);
  }
  SupplyState& s = supplyState(world());
  // Cleaning glass that has fungus on it counts for the quests; a snail's first clean too.
  if (s.fungusStatus > 0 && hasStore()) questlog::fungusCleaned(store());
  // Reset only after the quest check above, which needs the old stage to tell a real clean from
  // one on clear glass.
  s.fungusStatus = 0;
  s.FungusLife = timestampNow(wallClock());
  life = TimeDiffernceCalculator(s.FungusLife, wallClock()) / 60;
  // A fade still running is stopped first; two loops would both subtract from the same overlay and
  // empty it twice as fast.
  if (fade_) StopCoroutine(fade_);
  fade_ = StartCoroutine(FadeFungus());
}

// Looks the overlay up again after each wait, so the fade ends if the object or its image goes
// away. A fill of 0.5 takes about 10 steps, or half a second.
eng::Routine StaticFunctionsTembry::FadeFungus() {
  for (;;) {
    eng::GameObject* overlay = fungusObj.get();
    auto* img = overlay ? overlay->get<eng::Image>() : nullptr;
    if (!img || img->fillAmount() <= 0) co_return;
    img->setFillAmount(img->fillAmount() - kFungusFadeStep);
    co_await eng::wait(kFungusFadeSeconds);
  }
}

void StaticFunctionsTembry::ActiveSnail() {
  SupplyState& s = supplyState(world());
  if (s.snailExist) return;
  playSound(world(), "dropObj");
  // Must run before the clock is set below: it restarts FungusLife at now, which would wipe out
  // the time dated ahead for the snail.
  DeFungusInvoke();
  s.snailExist = true;
  if (hasStore()) questlog::snailPut(store());
  const Timestamp now = currentTimestamp(wallClock());
  s.lifeOfSnail = encodeTimestamp(now);
  // A fungus clock in the future keeps the glass clear: it is dated 48 hours ahead, and the fungus
  // ages only from that moment.
  s.FungusLife = encodeTimestamp(addHours(now, kSnailHours));
  if (eng::GameObject* snail = snailsVisual.get()) {
    // Wandering is switched off before the snail is shown, so it does not pull the snail away from
    // the start of the drop; ActiveSnailMove turns it on again.
    if (auto* wander = snail->get<snailMovement>()) wander->setEnabled(false);
    snail->setActive(true);
    snail->transform().localPosition() = kSnailDropFrom;
    tweens().moveLocalY(snailsVisual, kSnailFloorY, kSnailDropSeconds);
  }
  Invoke("ActiveSnailMove", kSnailMoveDelaySeconds);
}

void StaticFunctionsTembry::ActiveSnailMove() {
  if (eng::GameObject* snail = snailsVisual.get())
    if (auto* wander = snail->get<snailMovement>()) wander->setEnabled(true);
}

// The flag goes up at once and the growth follows 2 s later. If a save falls in between,
// StarterFun finds the flag and schedules DelayGrow again.
void StaticFunctionsTembry::InstaGrow() {
  supplyState(world()).isInstaGrow = true;
  Invoke("DelayGrow", kInstaGrowDelaySeconds);
}

void StaticFunctionsTembry::DelayGrow() {
  SupplyState& s = supplyState(world());
  // Two InstaGrow calls within 2 s schedule two runs; the first clears the flag, so the second
  // stops here.
  if (!s.isInstaGrow) return;
  forEachFish([&](FishPropertiesTembry& fish) {
    if (!fish.isBaby) return;
    // `objisgrow` names the fish in hand while its BabyChecker runs, with isInstaGrow still set.
    // Both are cleared only after the loop, once all the babies have been handled.
    objisgrow = fish.object();
    fish.BabyChecker();
  });
  objisgrow = {};
  s.isInstaGrow = false;
}

void StaticFunctionsTembry::InstaValue() { Invoke("DelayInstaValue", kInstaValueDelaySeconds); }

void StaticFunctionsTembry::DelayInstaValue() {
  SupplyState& s = supplyState(world());
  s.InstaValueTime = timestampNow(wallClock());
  s.InstaValueExist = true;
  if (hasStore()) questlog::instaValueUsed(store());
}

// Combines the other care actions: a cure after 1 s, feed clocks dated 6 hours ahead and a clean
// after 1.5 s. The flag goes up first, so a second call returns at once and does not extend the
// time, and fungusStep pauses.
void StaticFunctionsTembry::MagicExist() {
  SupplyState& s = supplyState(world());
  if (s.isMagicExist) return;
  s.isMagicExist = true;
  Invoke("DiseaseInvoke", kCureDelaySeconds);
  const Timestamp now = currentTimestamp(wallClock());
  const Timestamp ahead = addHours(now, kMagicHours);
  // A fish whose clock the auto feeder already set 20 hours ahead keeps it; magic only moves
  // clocks that lie less than 6 hours ahead.
  forEachFish([&](FishPropertiesTembry& fish) { feedClockNotEarlier(fish, ahead); });
  Invoke("DeFungusInvoke", kDeFungusDelaySeconds);
  s.MagicTimer = encodeTimestamp(now);
  if (eng::GameObject* magic = MagicVisual.get()) {
    magic->setActive(true);
    magic->transform().localPosition() = kMagicDropFrom;
    tweens().moveLocalY(MagicVisual, kMagicRestY, kMagicDropSeconds);
  }
}

void StaticFunctionsTembry::SetPlayerName(const std::string& text) {
  // EndEditing passes whatever the field holds, so this check keeps the stored name when the field
  // was cleared.
  if (!text.empty() && hasStore()) store().setString(key::playerName, text);
}

void StaticFunctionsTembry::EndEditing(const std::string& text) {
  if (eng::GameObject* o = playerNameText.get())
    if (auto* t = o->get<eng::Text>()) t->color = eng::Color::white(128.0f / 255.0f);
  SetPlayerName(text);
}

// Only the colour changes; the text is ignored here and is stored when EndEditing runs.
void StaticFunctionsTembry::AgainEdit(const std::string& /*text*/) {
  if (eng::GameObject* o = playerNameText.get())
    if (auto* t = o->get<eng::Text>()) t->color = eng::Color::white();
}

void StaticFuncs::InstaValueTut(eng::World& world, eng::ObjRef obj) {
  if (!eng::hasStore(world) || eng::storeOf(world).getInt(key::isinstaval) != 0) return;
  // Without an object there is nothing to hide, but the hint is still raised. The tween's value is
  // unused, as only its completion matters, and the lambda captures the reference by value because
  // this function has returned by then.
  if (obj) {
    // A one-second timer tied to the object (it ends silently if the object goes first).
    eng::tweensOf(world).value(obj, 0, 1, 1, [](float) {}).onComplete([obj] { setObjectShown(obj, false); });
  }
  raiseItemHint(world, kInstaValueHint, key::isinstaval, 0);
}

}  // namespace gf
