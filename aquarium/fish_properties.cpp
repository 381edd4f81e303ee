// One fish's life: the once-a-minute pass, growing up, the death sequence and floating.
#include "aquarium/fish_properties.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "aquarium/fish_anim.h"
#include "aquarium/fish_producer.h"
#include "aquarium/fish_sale_price.h"
#include "aquarium/fish_tables.h"
#include "core/keys.h"
#include "core/sound_bank.h"
#include "core/utc_offset_cache.h"
#include "core/supply_state.h"
#include "core/wallet.h"
#include "engine/live_component.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/tween.h"
#include "engine/world_calls.h"
#include "progression/hint_queue.h"
#include "ui/widgets.h"

namespace gf {
namespace {
// What the sell price line says for a fish that cannot be sold (a baby or a dead one).
constexpr const char* kNotForSale = "Not for sale";

// The margin keeps FeedLevel strictly above the threshold, so later passes skip fedBranch and stay
// in hungryBranch until something other than the life pass lowers it.
constexpr float kHungryMargin = 0.1f;        // FeedLevel is held at thr + 0.1 while hungry
constexpr float kHintHalfThreshold = 0.5f;   // the feeding hint from half the threshold
constexpr float kRecoveryMinutes = 180;      // life given back per fed pass
constexpr float kAfterCureMinutes = 180;     // the after-cure disease roll waits this long
constexpr float kFungusShift2 = 0.25f, kFungusShift3 = 0.5f;  // feed clock speed-up, minutes per pass
constexpr float kAdultAlpha = 1.0f / 255.0f;  // an adult's own image: all but invisible
constexpr float kHintDelay = 0.5f;

bool coinFlip(eng::World& w) { return eng::randomOf(w).range(0, 2) == 0; }

}  // namespace

// Operations are registered by name, and the odd spellings are part of those names.
// TimeDiffernceCalculator is bound to logTimingOp, which writes the minutes to the log, not to the
// method that returns them.
void FishPropertiesTembry::registerOps(eng::OpBuilder<FishPropertiesTembry>& b) {
  b.op("FishLifeCounter", &FishPropertiesTembry::FishLifeCounter)
      .op("BabyChecker", &FishPropertiesTembry::BabyChecker)
      .op("DeadAnimStart", &FishPropertiesTembry::DeadAnimStart)
      .op("boostLife", &FishPropertiesTembry::boostLife)
      .op("ShowDeatils", &FishPropertiesTembry::ShowDeatils)
      .op("FishClicked", &FishPropertiesTembry::FishClicked)
      .op("TimeDiffernceCalculator", &FishPropertiesTembry::logTimingOp)
      .op("FishLifeCounterTesting", &FishPropertiesTembry::FishLifeCounterTesting);
}

void FishPropertiesTembry::visitRefs(const eng::RefVisitor& v) {
  v(ParentOfFish);
  v(fungus);
  v(LifeBar.objectRef());
  v(FeedBar.objectRef());
  v(SellPriceText.objectRef());
  v(PriceCoin);
  v(SellPriceCaption);
  v(FishName.objectRef());
  v(FishType.objectRef());
  v(Status.objectRef());
  v(deleteBtn);
  v(cureBtn);
  v(fungal);
  v(sellBtn);
  v(retriveBtn);
  v(StatusPanel);
  v(StatusBg);
  v(BgForMovement);
  v(localref.objectRef());
  v(deadFishParticles);
}

// ---- clocks ----

std::string FishPropertiesTembry::nowText() const { return timestampNow(wallClock()); }

float FishPropertiesTembry::TimeDiffernceCalculator(const std::string& text) const {
  return gf::TimeDiffernceCalculator(text, wallClock(), gameObject().name());
}

void FishPropertiesTembry::logTimingOp(const std::string& text) {
  eng::logInfo("fish", gameObject().name() + ": " + std::to_string(TimeDiffernceCalculator(text)) + " minutes");
}

std::string FishPropertiesTembry::moved(const std::string& clock, double minutes, const PassMoment* at) {
  ClockText moving(clock);
  moveClock(moving, minutes, at);
  return moving.text();
}

// The clocks hold an origin, and elapsed time is now minus that origin. A positive shift therefore
// takes time off the reading and a negative one adds to it: an origin 100 minutes back, moved by
// -1, reads as 101 minutes.
void FishPropertiesTembry::moveClock(ClockText& clock, double minutes, const PassMoment* at) {
  // What the text reads as: the empty text is now, a damaged one is logged and now.
  const Timestamp base = clock.reading() == ClockText::Reading::Instant
                             ? clock.instant()
                             : readTimestampOrNow(clock.text(), gameObject().name(), wallClock());
  tempLong1 = base.utcTicks;
  LifeValue1 = at ? addMinutes(base, minutes, at->zone) : addMinutes(base, minutes);
  clock.set(LifeValue1);
}

float FishPropertiesTembry::minutesBetweenNowAnd(const std::string& clock, const PassMoment* at) {
  if (!at) return TimeDiffernceCalculator(clock);
  return gf::TimeDiffernceCalculator(clock, wallClock(), at->zone, gameObject().name());
}

float FishPropertiesTembry::minutesBetweenNowAnd(const ClockText& clock, const PassMoment* at) {
  if (clock.reading() != ClockText::Reading::Instant || !at) return minutesBetweenNowAnd(clock.text(), at);
  return gf::TimeDiffernceCalculator(clock.instant(), at->now, at->zone);
}

namespace {
// The value of fish type `type` in a per-type table of the container (0 when missing).
float typeValue(const FishProducter* p, const std::vector<float> FishProducter::*table, int type) {
  // Types count from 1, so type 3 reads element 2. The test comes before the subtraction because
  // type 0 would turn into a huge unsigned index.
  if (!p || type < 1 || type > static_cast<int>((p->*table).size())) return 0;
  return (p->*table)[static_cast<std::size_t>(type - 1)];
}
}  // namespace

const FishProducter* FishPropertiesTembry::tables() {
  // Ids are unique in the world: found on localref's object, it is the same component.
  if (tablesId_ != 0)
    if (eng::Component* c = eng::liveComponent(localref.object(), tablesId_)) return static_cast<const FishProducter*>(c);
  const FishProducter* p = localref.get();
  tablesId_ = p ? p->id() : 0;
  return p;
}

float FishPropertiesTembry::hungerThreshold() const {
  return typeValue(localref.get(), &FishProducter::FeedLevelFishes, Type);
}

float FishPropertiesTembry::lifeSpan() const { return typeValue(localref.get(), &FishProducter::LifeFishes, Type); }

int FishPropertiesTembry::childIndex() const { return gameObject().siblingIndex(); }

void FishPropertiesTembry::showParticles() {
  eng::GameObject* p = deadFishParticles.get();
  if (!p) return;
  p->setActive(true);
  // A particle system plays on its first wake only; shown again it must be restarted.
  if (auto* ps = p->get<eng::ParticleSystem>(); ps && !ps->isPlaying()) ps->Play();
}

// ---- start and the life routine ----

void FishPropertiesTembry::Start() {
  if (eng::GameObject* parent = ParentOfFish.get()) localref = eng::CompRef<FishProducter>(parent->ref());
  if (!localref) eng::logWarn("fish", gameObject().name() + " has no fish container; its tables are missing");
  FishLifeCounter();
  if (eng::Text* s = Status.get()) s->text = "Normal";
}

void FishPropertiesTembry::FishLifeCounter() {
  if (life_ && eng::routineRunning(world(), life_)) return;  // one life routine per fish
  life_ = StartCoroutine(LifeRoutine());
}

// The two waits add up to 60 seconds, 0.2 before the pass and 59.8 after it. The loop ends once a
// pass reports a dead fish and the death sequence has run; FishLifeCounter can then start a new
// routine, since the old one no longer runs.
eng::Routine FishPropertiesTembry::LifeRoutine() {
  for (;;) {
    co_await eng::wait(kLifePassLead);
    if (lifePass()) {
      co_await eng::waitFor(StartCoroutine(DeathSequence()));
      co_return;
    }
    co_await eng::wait(kLifePassRest);
  }
}

bool FishPropertiesTembry::lifePass() {
  // The pass reads and moves its clocks at one moment: TZ and the clock are looked at
  // once for all.
  const detail::ZoneReading zone;
  const PassMoment at{zone, localNow(wallClock(), zone)};
  if (isDead) return true;
  if (!isBaby) {
    adultPass(at);
    if (isDead) return true;
  }
  // Growth comes after the adult pass, so a baby that grows up here has its first adult pass a
  // minute later, on clocks that growUp has just restarted.
  if (isBaby) babyCheck(&at);
  return false;
}

void FishPropertiesTembry::adultPass(const PassMoment& at) {
  const FishProducter* tables = this->tables();
  const float thr = typeValue(tables, &FishProducter::FeedLevelFishes, Type);
  const float L = typeValue(tables, &FishProducter::LifeFishes, Type);
  if (FeedLevel <= thr) fedBranch(thr, L, at);
  // Not an else: fedBranch recomputes FeedLevel, and a fish that crosses the threshold there turns
  // hungry in the same pass. With thr at 8, a feed clock reading 8.02 hours becomes 8.1 at once.
  if (FeedLevel > thr) hungryBranch(thr, L, at);
  coinCheck(thr, L, at);
}

void FishPropertiesTembry::fedBranch(float thr, float L, const PassMoment& at) {
  LifeFeedCheck = false;
  const int stage = context<FungusTimerState>().fungusStatus;
  // Fungus moves the feed origin back on top of the minute that passes by itself. Stage 2 makes
  // each pass count as 1.25 minutes and stage 3 as 1.5, so a threshold of 10 hours is reached
  // after 8 hours of passes at stage 2.
  if (stage == 2) moveClock(DOF, -kFungusShift2, &at);
  else if (stage == 3) moveClock(DOF, -kFungusShift3, &at);
  FeedLevel = minutesBetweenNowAnd(DOF, &at) / 60.0f;
  if (FeedLevel > thr * kHintHalfThreshold) raiseItemHint(world(), 4, key::feds, kHintDelay);
  // A fed, healthy fish wins back three hours per pass until Life is no longer above 0. From 5
  // hours it goes to about 2, then about -1, and there it stops; Life is then left alone while DOB
  // keeps ageing.
  if (Life > 0 && !isDisease) {
    moveClock(DOB, kRecoveryMinutes, &at);
    Life = minutesBetweenNowAnd(DOB, &at) / 60.0f;
  }
  if (isDisease) {
    showParticles();
    // Disease costs a fed fish life too: one minute passes by itself and one is added here, so
    // Life grows by about two minutes per pass.
    moveClock(DOB, -1, &at);
    Life = minutesBetweenNowAnd(DOB, &at) / 60.0f;
    if (Life >= L) isDead = true;
  }
}

void FishPropertiesTembry::hungryBranch(float thr, float L, const PassMoment& at) {
  FeedLevel = thr + kHungryMargin;
  // The flip is repeated on each hungry pass until the first disease strikes. DiseaseFirst then
  // closes this roll, and the after-cure roll below takes over.
  if (!DiseaseFirst && coinFlip(world())) {
    isDisease = DiseaseFirst = true;
    raiseItemHint(world(), 1, key::disead, kHintDelay);
  }
  if (!timeCkeck) {
    // The cure time is read from the shared SupplyState, not from the fish. Once 180 minutes have
    // passed there is a single flip, and timeCkeck closes the roll whichever way it falls.
    const auto& supply = context<SupplyState>();
    if (minutesBetweenNowAnd(supply.RecoveryFromDisease, &at) >= kAfterCureMinutes) {
      if (coinFlip(world())) isDisease = true;
      timeCkeck = true;
    }
  }
  // On the first hungry pass the life clock is set again from the stored Life, because DOB may
  // have aged while a recovered fish left it unread. With Life at 5, the origin becomes now minus
  // 300 minutes. This must come before the disease shift below, which it would otherwise
  // overwrite.
  if (!LifeFeedCheck) {
    LifeFeedCheck = true;
    DOB = moved(nowText(), -static_cast<double>(Life) * 60.0, &at);
  }
  if (isDisease) {
    if (!isDead) showParticles();
    moveClock(DOB, -1, &at);
  }
  Life = minutesBetweenNowAnd(DOB, &at) / 60.0f;
  if (Life >= L) isDead = true;
}

void FishPropertiesTembry::coinCheck(float thr, float L, const PassMoment& at) {
  // No fish earns for longer than it could have lived, whatever its clock says.
  const float lifetimeMinutes = (thr + L) * 60.0f;
  const int m = std::min(wholeMinutes(minutesBetweenNowAnd(TotalLife, &at)), wholeMinutes(lifetimeMinutes));
  if (m < kCoinPeriodMinutes || isDead) return;  // a dead fish earns nothing
  if (eng::GameObject* mark = gameObject().child(kCoinMarkChild)) mark->setActive(true);
  const FishProducter* p = localref.get();
  std::int64_t perPeriod = 0;
  if (p && Type >= 1 && Type <= static_cast<int>(p->CoinsAmountProduce.size()))
    perPeriod = static_cast<std::int64_t>(std::clamp(p->CoinsAmountProduce[static_cast<std::size_t>(Type - 1)], 0.0f,
                                                     1e9f));
  // Whole periods only: 290 minutes give two, and the other 50 are dropped because TotalLife
  // restarts at now below. The 64-bit product has room for the largest clamped rate, and the
  // result is cut to the int range before addCoins takes it.
  const std::int64_t credit = (m / kCoinPeriodMinutes) * perPeriod;
  addCoins(world(), static_cast<int>(std::min<std::int64_t>(credit, std::numeric_limits<int>::max())));
  // The period restarts in memory in any case, but it is stored only after the restore and while
  // the fish sits in its container, where its sibling index serves as its record number.
  TotalLife.set(currentTimestamp(wallClock()));
  // The clock that earned the credit goes into the same flush: written only at the next
  // save, a kill before it would pay the same hours again at every start.
  if (context<FishProducerState>().restored && gameObject().parent() == ParentOfFish.get())
    store().setString(key::numbered(key::TotalLife, childIndex()), TotalLife);
  store().requestFlush();
}

// ---- growing up ----

void FishPropertiesTembry::growUp() {
  if (auto* img = gameObject().get<eng::Image>()) img->color = eng::Color::white(kAdultAlpha);
  if (eng::GameObject* figure = gameObject().child(kFigureChild)) figure->setActive(true);
  // All three clocks start from one reading. TotalLife has to restart because it held the birth
  // time: 240 minutes of childhood would otherwise count as two coin periods.
  DOB = DOF = TotalLife = nowText();
  isBaby = false;
}

void FishPropertiesTembry::BabyChecker() { babyCheck(nullptr); }

// Does not look at isBaby itself, so callers test it first, as lifePass and DeathSequence do;
// growing an adult again would reset its feed, life and coin clocks.
void FishPropertiesTembry::babyCheck(const PassMoment* at) {
  if (wholeMinutes(minutesBetweenNowAnd(TotalLife, at)) >= kBabyGrowMinutes) growUp();
  const auto& supply = context<SupplyState>();
  if (supply.isInstaGrow || supply.isMagicExist) growUp();
}

void FishPropertiesTembry::boostLife(float minutes) {
  // Written as a negated comparison so that a NaN Life is refused along with zero and below. A
  // boost larger than the life used up leaves Life negative: 1 hour used and 120 minutes given
  // read as -1.
  if (!(Life > 0) || isDisease) return;
  moveClock(DOB, minutes);
  Life = minutesBetweenNowAnd(DOB) / 60.0f;
}

// ---- death ----

void FishPropertiesTembry::startDying(bool randomFacing) {
  auto* anim = gameObject().get<FishAnim>();
  if (!anim) return;  // the sinking ran already (or the fish never swam)
  if (auto* audio = gameObject().get<eng::AudioSource>()) {
    audio->clip = deadFish;
    audio->setEnabled(true);
    audio->Play();
  }
  if (auto* img = gameObject().get<eng::Image>()) {
    if (const FishProducter* p = localref.get()) img->sprite = p->DeadFish;
    img->color = eng::Color::white();
    img->setNativeSize();
  }
  if (gameObject().childCount() > kFigureChild) gameObject().child(kFigureChild)->setActive(false);
  gameObject().removeComponent(anim);
  // Running tweens are stopped first, or they could pull the object's position against the
  // sinking.
  tweens().stop(object());
  if (randomFacing) transform().localScale = coinFlip(world()) ? eng::Vec3{-1, 1, 1} : eng::Vec3{1, 1, 1};
  tweens().moveLocalY(object(), kDeadSinkY, kSinkSeconds).setEase(eng::Ease::Linear);
}

eng::Routine FishPropertiesTembry::DeathSequence() {
  startDying(true);
  // The wait matches the length of the sinking tween, so floating starts from y = 90; started
  // sooner, two tweens would move y at once.
  co_await eng::wait(kSinkSeconds);
  DeadAnimStart();
  if (isBaby) BabyChecker();
}

void FishPropertiesTembry::DeadAnimStart() {
  raiseItemHint(world(), 8, key::deadtut, kHintDelay);
  tweens()
      .moveLocalY(object(), kDeadFloatY, kFloatSeconds)
      .setEase(eng::Ease::Linear)
      .setLoops(-1, eng::LoopType::PingPong);
}

// ---- the status panel ----

void FishPropertiesTembry::FishClicked() {
  playSound(world(), "screenMove");
  ShowDeatils();
}

bool FishPropertiesTembry::OnPointerClick() {
  FishClicked();
  return true;
}

// The price line: a coin and its caption beside a price; "Not for sale" stands alone.
void FishPropertiesTembry::showPrice(std::optional<int> coins) {
  ui::setText(SellPriceText, coins ? std::to_string(*coins) : std::string(kNotForSale));
  ui::show(PriceCoin, coins.has_value());
  ui::show(SellPriceCaption, coins.has_value());
}

void FishPropertiesTembry::ShowDeatils() {
  auto setBarsShown = [&](bool shown) {
    for (const auto* bar : {&LifeBar, &FeedBar})
      if (eng::GameObject* o = bar->object().get(); o && o->parent()) o->parent()->setActive(shown);
  };
  auto setBg = [&](const std::string& sprite) {
    if (eng::GameObject* bg = StatusBg.get())
      if (auto* img = bg->get<eng::Image>()) img->sprite = sprite;
  };

  if (eng::GameObject* container = ParentOfFish.get()) {
    // Clears the marks of the whole container first, this fish included, and only then sets its
    // own, so a single fish stays selected. A dead fish has lost its FishAnim, hence the test.
    for (eng::GameObject* child : container->children()) {
      if (child->childCount() > 0) child->child(kSelectionMarkChild)->setActive(false);
      if (auto* anim = child->get<FishAnim>()) anim->isBgMove = false;
    }
  }
  if (eng::GameObject* mark = gameObject().child(kSelectionMarkChild)) mark->setActive(true);
  if (auto* anim = gameObject().get<FishAnim>()) anim->isBgMove = true;
  context<FishSelection>().fish = object();
  if (eng::GameObject* bg = BgForMovement.get())
    bg->transform().localPosition().x = backgroundXFor(transform().localPosition().x);
  if (eng::GameObject* panel = StatusPanel.get()) {
    panel->setActive(true);
    eng::callOperation(world(), *panel, kStatusPanelValueOp, childIndex());
  }

  const FishProducter* p = localref.get();
  const bool known = p && Type >= 1 && Type <= static_cast<int>(p->namesFish.size());
  ui::setText(FishName, known ? p->namesFish[static_cast<std::size_t>(Type - 1)] : std::string());
  const auto& supply = context<SupplyState>();
  if (isDead) {
    ui::show(cureBtn, false);
    ui::show(sellBtn, false);
    ui::show(fungal, false);
    ui::show(deleteBtn, true);
    ui::show(retriveBtn, true);
    setBarsShown(false);
    setBg(SpriteForDeadBg);
    showPrice(std::nullopt);
    ui::setText(Status, "Dead");
  } else {
    const float thr = hungerThreshold();
    if (isBaby) {
      showPrice(std::nullopt);
      ui::setText(FishName, "Fry");
    } else {
      const float L = lifeSpan();
      // The bars show what is left: with L at 40 and Life at 10 the life bar stands at 0.75. A
      // missing table value gives an empty bar instead of a division by zero.
      if (eng::Image* bar = LifeBar.get()) bar->setFillAmount(L > 0 ? (L - Life) / L : 0);
      if (eng::Image* bar = FeedBar.get())
        bar->setFillAmount(supply.AutoFeederExist || supply.isMagicExist ? 1 : thr > 0 ? (thr - FeedLevel) / thr : 0);
      showPrice(fishSalePriceNow(world(), SellPrice));
    }
    ui::show(deleteBtn, false);
    ui::show(retriveBtn, false);
    ui::show(sellBtn, true);
    setBarsShown(true);
    setBg(NrmlSpriteBg);
    // Disease outranks fungus, and fungus outranks hunger, so the status line names one state and
    // cureBtn and fungal are never shown together.
    if (isDisease) {
      ui::show(cureBtn, true);
      ui::show(fungal, false);
      ui::setText(Status, "Diseased");
    } else {
      ui::show(cureBtn, false);
      if (supply.fungusStatus >= 2) {
        ui::show(fungal, true);
        ui::setText(Status, "Sick(Fungal)");
      } else {
        ui::show(fungal, false);
        ui::setText(Status, FeedLevel >= thr ? "Hungry" : "Normal");
      }
    }
  }
  ui::setText(FishType, FishTables::isRare(Type) ? "Rare" : "Common");
}

}  // namespace gf
