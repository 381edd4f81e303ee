// The HUD counters: wake, refresh, recount and punch.
#include "ui/text_counter.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/compact_amount.h"
#include "core/first_launch_hook.h"
#include "core/keys.h"
#include "core/supply_state.h"
#include "core/wallet.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace gf {
namespace {

struct TextCounterInstance {
  eng::CompRef<TextCounter> counter;
};

// The longest balance shown in full in the top bar's groups; longer ones are shortened
// ("100K"), so the number stays inside its group.
constexpr int kCoinDigits = 5;
constexpr int kGemDigits = 4;

}  // namespace

bool setObjectText(eng::ObjRef object, const std::string& text) {
  eng::GameObject* o = object.get();
  eng::Text* t = o ? o->get<eng::Text>() : nullptr;
  if (!t) return false;
  t->text = text;
  return true;
}

void setObjectShown(eng::ObjRef object, bool shown) {
  if (eng::GameObject* o = object.get()) o->setActive(shown);
}

bool objectShown(eng::ObjRef object) {
  eng::GameObject* o = object.get();
  return o && o->activeInHierarchy();
}

TextCounter* textCounter(eng::World& world) { return eng::context<TextCounterInstance>(world).counter.get(); }

void TextCounter::Awake() {
  context<TextCounterInstance>().counter = eng::CompRef<TextCounter>(object());
  if (!hasStore()) return;
  eng::Store& store = this->store();
  repairNegativeBalances(store);
  const FirstLaunchHook& firstLaunch = context<FirstLaunchHook>();
  saveNewGame_ = firstLaunch.run && firstLaunch.run(world(), firstFish);
  if (store.hasKey(key::lifetimer)) context<SupplyState>().lifeTimer = readLifeTimer(store);

  if (fishScene) {
    // The stored count, not the container: the restore has not run yet.
    setObjectText(fishesNumber, std::to_string(store.getInt(key::FishNumber)) + "/" + std::to_string(capacity()));
    setObjectText(levelNoTxt, std::to_string(store.getInt(key::levelShowNo, 1)));
    const int credited = creditPendingReward(world());
    showCoins(coinBalance(store));
    if (credited > 0) {
      // The level's coins count up into the balance, so the player sees them arrive.
      countTo_ = coinBalance(store);
      countFrom_ = countTo_ - credited;
      countElapsed_ = 0;
      counting_ = true;
      showCoins(countFrom_);
      shownCoins_ = countTo_;  // LateUpdate leaves the text to the count
    }
    if (lives(store) != 0) {
      setObjectText(lifeText, std::to_string(lives(store)));
      setObjectShown(lifeImg, true);
    } else {
      setObjectShown(lifeImg, false);
      setObjectText(lifeText, "");
      setObjectShown(refill, true);
    }
    showGems(gemBalance(store));
  }
  if (gameScene) {
    int level = store.getInt(key::levelShowNo, 1);
    if (gameObject().name() == kLevelCompleteName) --level;
    setObjectText(levelNoTxt, "level " + std::to_string(level));
  }
}

void TextCounter::Start() {
  if (!saveNewGame_) return;
  saveNewGame_ = false;
  if (auto save = context<FirstLaunchHook>().save) save(world(), firstFish);
  // The new game's first fish swims now: the counter shows it from the first frame.
  if (fishScene) setFishText();
}

void TextCounter::LateUpdate() {
  if (!fishScene || !hasStore()) return;
  const eng::Store& store = this->store();
  if (counting_) {
    countElapsed_ += clock().deltaTime;
    const float t = std::min(1.0f, countElapsed_ / kRewardCountSeconds);
    const bool done = t >= 1 || coinBalance(store) != countTo_;  // another change ends it
    if (!done) {
      setObjectText(coinsText, compactAmount(countFrom_ + static_cast<int>((countTo_ - countFrom_) * t), kCoinDigits));
      return;
    }
    counting_ = false;
    showCoins(coinBalance(store));
    punch(coinsText);
  }
  // The balances are looked up only in a frame the store changed in (most frames nothing
  // does): what the texts show was read at the last change.
  const std::uint64_t changes = store.changeCount();
  if (changes == seenChanges_) return;
  seenChanges_ = changes;
  if (const int coins = coinBalance(store); coins != shownCoins_) showCoins(coins);
  if (const int gems = gemBalance(store); gems != shownGems_) showGems(gems);
}

void TextCounter::showCoins(int coins) {
  shownCoins_ = coins;
  setObjectText(coinsText, compactAmount(coins, kCoinDigits));
}

void TextCounter::showGems(int gems) {
  shownGems_ = gems;
  setObjectText(gemText, compactAmount(gems, kGemDigits));
}

void TextCounter::OnDestroy() {
  auto& inst = context<TextCounterInstance>();
  if (inst.counter.get() == this) inst.counter = {};
}

int TextCounter::capacity() const {
  if (fishesInAq.empty()) return 0;
  const int stored = hasStore() ? store().getInt(key::bgvalue1) : 0;
  const int last = static_cast<int>(fishesInAq.size()) - 1;
  if (stored >= 0 && stored <= last) return fishesInAq[static_cast<std::size_t>(stored)];
  if (reportedBadTank_ != stored) {
    reportedBadTank_ = stored;
    eng::logWarn("hud", "tank number " + std::to_string(stored) + " in bgvalue1 is outside the capacity table; using " +
                            (stored < 0 ? "the first" : "the last") + " tank's capacity");
  }
  return fishesInAq[stored < 0 ? 0 : static_cast<std::size_t>(last)];
}

int TextCounter::fishCount() const {
  eng::GameObject* container = fishParent.get();
  return container && container->childCount() > 0 ? container->childCount() - 1 : 0;
}

void TextCounter::setFishText() {
  setObjectText(fishesNumber, std::to_string(fishCount()) + "/" + std::to_string(capacity()));
}

void TextCounter::showLives() {
  const int n = lives(store());
  if (n <= 0) {
    setObjectShown(lifeImg, false);
    setObjectText(lifeText, "");
    setObjectShown(refill, true);
  } else {
    setObjectText(lifeText, std::to_string(n));
    setObjectShown(lifeImg, true);
    setObjectShown(refill, false);
    // Lives came back some other way (bought, won): the refill stops.
    context<SupplyState>().lifeTimer = key::lifetimerNone;
  }
}

void TextCounter::RefreshFish() {
  if (!hasStore()) return;
  eng::Store& store = this->store();
  showCoins(coinBalance(store));
  setFishText();
  Invoke("gg", kGgDelaySeconds);
  showLives();
  showGems(gemBalance(store));
}

void TextCounter::gg() { setFishText(); }

void TextCounter::punch(eng::ObjRef target) {
  if (!target) return;
  auto& tweens = this->tweens();
  // A punch still running would leave the counter enlarged if the next started from there.
  tweens.complete(target);
  tweens.punchScale(target, {kPunchAmount, kPunchAmount, 0}, kPunchSeconds);
}

void TextCounter::IndicateFishNumber() { punch(fishesNumber); }

void TextCounter::IndicateCoins() {
  if (!hasStore() || !coinsText || !coinsText->get<eng::Text>()) return;
  showCoins(coinBalance(store()));
  punch(coinsText);
}

void TextCounter::IndicateGems() {
  if (!hasStore() || !gemText || !gemText->get<eng::Text>()) return;
  showGems(gemBalance(store()));
  punch(gemText);
}

void TextCounter::IndicateLife() { punch(lifeText); }

}  // namespace gf
