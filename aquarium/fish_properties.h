// `FishPropertiesTembry`: one fish's clocks and states and its once-a-minute life
// routine (hunger, starvation, disease, death, growing up, coins), plus filling the
// status panel when the fish is tapped or the panel is open.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/clock_text.h"
#include "core/timestamp.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace gf {

class FishProducter;

// The status panel's component (`FishStatusBackNext`) takes the index of the fish
// shown through this int operation; `ShowDeatils` calls it on `StatusPanel`.
inline constexpr const char* kStatusPanelValueOp = "SetValue";

// Timings of the life routine, seconds of game time.
inline constexpr float kLifePassLead = 0.2f;    // wait before each pass
inline constexpr float kLifePassRest = 59.8f;   // wait after each pass
inline constexpr float kSinkSeconds = 5.0f;     // a dead fish sinks to y = 90
inline constexpr float kFloatSeconds = 10.0f;   // then floats between 90 and 330
inline constexpr float kDeadSinkY = 90.0f;
inline constexpr float kDeadFloatY = 330.0f;
inline constexpr int kBabyGrowMinutes = 240;    // a baby grows up at this age
inline constexpr int kCoinPeriodMinutes = 120;  // coins per full period of an adult

class FishPropertiesTembry : public eng::ComponentT<FishPropertiesTembry> {
 public:
  static constexpr const char* kTypeName = "FishPropertiesTembry";

  // --- fields, in the game's declared order ---
  eng::ObjRef ParentOfFish;     // the fish container
  ClockText DOB;                // timestamp: origin of the life clock
  ClockText DOF;                // timestamp: origin of the feed clock
  ClockText TotalLife;          // timestamp: baby birth / start of the adult's coin period
  float FeedLevel = 0;          // hours on the feed clock; held at thr + 0.1 while hungry
  float Life = 0;               // hours of life used up (may dip below 0 after recovery)
  int SellPrice = 0;            // base sell price, coins
  int Type = 0;                 // fish type number (1-based)
  bool DiseaseAfter = false;    // cleared by the cure; nothing sets it
  bool isDisease = false;
  bool isBaby = false;
  bool isDead = false;
  std::string clickBtn;         // sound clip (unused)
  std::string deadFish;         // sound clip played when the fish dies
  eng::ObjRef fungus;           // (unused)
  eng::CompRef<eng::Image> LifeBar;  // status panel bars (fill images)
  eng::CompRef<eng::Image> FeedBar;
  std::string SpriteForDeadBg;  // status panel background of a dead fish
  std::string NrmlSpriteBg;     // ... and of a living one
  eng::CompRef<eng::Text> SellPriceText;
  eng::ObjRef PriceCoin, SellPriceCaption;  // shown only beside a price, not beside "Not for sale"
  eng::CompRef<eng::Text> FishName;
  eng::CompRef<eng::Text> FishType;
  eng::CompRef<eng::Text> Status;
  int fishNumber = 0;           // (unused)
  eng::ObjRef deleteBtn, cureBtn, fungal, sellBtn, retriveBtn;
  eng::ObjRef StatusPanel;
  eng::ObjRef StatusBg;         // carries the panel's background Image
  eng::ObjRef BgForMovement;    // the wide tank background
  std::int64_t tempLong1 = 0;   // scratch: the last decoded timestamp value
  Timestamp LifeValue1;         // scratch: the last decoded and moved date
  bool LifeFeedCheck = false;   // starving: the life clock runs
  bool DiseaseFirst = false;    // has had its first disease
  bool timeCkeck = true;        // the after-cure disease roll is done
  eng::CompRef<FishProducter> localref;  // the container's component (per-type tables)
  eng::ObjRef deadFishParticles;         // the figure's disease particles

  // --- operations ---
  // The life routine: a pass every 60 s while the fish object lives.
  void FishLifeCounter();
  // Grows a baby up when 240 minutes old, or at once under insta-grow or magic.
  void BabyChecker();
  // The endless floating of a dead fish between y = 90 and 330.
  void DeadAnimStart();
  // Gives back life: moves the life clock forward by `minutes` (healthy fish with Life > 0).
  void boostLife(float minutes);
  // Selects this fish and fills the status panel.
  void ShowDeatils();
  // A tap on the fish: the "screenMove" sound, then ShowDeatils.
  void FishClicked();
  // Minutes since a timestamp text (empty: now), rounded to 2 decimals.
  [[nodiscard]] float TimeDiffernceCalculator(const std::string& text) const;
  // The accelerated pass (seconds for minutes), calling itself every second.
  void FishLifeCounterTesting();

  static void registerOps(eng::OpBuilder<FishPropertiesTembry>& b);

  // Lifecycle.
  void Start() override;
  bool OnPointerClick() override;
  void visitRefs(const eng::RefVisitor& v) override;

  // The per-type values of this fish (0 when the tables are missing).
  [[nodiscard]] float hungerThreshold() const;  // thr, hours
  [[nodiscard]] float lifeSpan() const;         // L, hours
  // One pass of the life routine without the waits (steps 2-4); true when the routine
  // must end (the fish is dead and the death sequence was started).
  bool lifePass();

 private:
  // One life pass's look at TZ and at the wall clock, so every clock of the pass is read
  // at one moment. Kept on the pass's stack: the fish's own lines stay untouched by it.
  struct PassMoment {
    const detail::ZoneReading& zone;
    LocalNow now;
  };

  eng::Routine LifeRoutine();
  eng::Routine DeathSequence();
  // Steps 1-6 of the death sequence: the death sound and look, the swim removed, sinking.
  void startDying(bool randomFacing);
  void adultPass(const PassMoment& at);
  void fedBranch(float thr, float L, const PassMoment& at);
  void hungryBranch(float thr, float L, const PassMoment& at);
  void coinCheck(float thr, float L, const PassMoment& at);
  void babyCheck(const PassMoment* at);
  void growUp();
  void testingPass();
  void showParticles();
  void showPrice(std::optional<int> coins);  // nullopt: not for sale
  [[nodiscard]] std::string nowText() const;
  // The clock helpers; `at` is the pass they run in (null outside a pass: TZ and the wall
  // clock are looked at by each).
  [[nodiscard]] std::string moved(const std::string& clock, double minutes, const PassMoment* at = nullptr);
  // Moved as a number, its text written when asked.
  void moveClock(ClockText& clock, double minutes, const PassMoment* at = nullptr);
  [[nodiscard]] float minutesBetweenNowAnd(const std::string& clock, const PassMoment* at = nullptr);
  [[nodiscard]] float minutesBetweenNowAnd(const ClockText& clock, const PassMoment* at = nullptr);
  [[nodiscard]] int childIndex() const;
  // The container's component (localref), found again each pass by its id: the first one
  // found stays the first while it lives, as components only join at the end.
  [[nodiscard]] const FishProducter* tables();
  void logTimingOp(const std::string& text);

  std::uint64_t tablesId_ = 0;  // the id of localref's component, 0 before a look
  eng::RoutineId life_;
};

}  // namespace gf
