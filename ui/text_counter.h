// The heads-up counters (`TextCounter`): coins, gems, lives, the fish count with the
// tank's capacity, and the level number, each punched when it changes. Its wake runs
// the first-launch set-up of a new game and credits the pending level reward, which
// the coin counter then counts up into the balance.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

struct FishScene;

class TextCounter : public eng::ComponentT<TextCounter> {
 public:
  static constexpr const char* kTypeName = "TextCounter";
  // Name of the counter object on the level-complete screen: it shows the level just won.
  static constexpr const char* kLevelCompleteName = "levelCom";
  static constexpr float kGgDelaySeconds = 0.1f;  // recount after a refresh
  static constexpr float kPunchAmount = 1.2f;
  static constexpr float kPunchSeconds = 0.5f;
  static constexpr float kRewardCountSeconds = 1.0f;  // a credited level reward counts up this long

  // Scene fields (objects carrying an eng::Text unless said otherwise).
  bool fishScene = false;         // the aquarium's counters
  bool gameScene = false;         // a shooter level's counters
  eng::ObjRef coinsText;          // coin balance
  eng::ObjRef lifeText;           // lives
  eng::ObjRef gemText;            // gem balance
  eng::ObjRef fishesNumber;       // "count/capacity"
  eng::ObjRef fishParent;         // the fish container; its children from 1 on are fish
  std::vector<int> fishesInAq;    // fish capacity per tank, indexed by "bgvalue1"
  eng::ObjRef levelNoTxt;         // level number
  eng::ObjRef lifeImg;            // the lives icon
  eng::ObjRef refill;             // the refill sign shown when no life is left
  eng::ObjRef firstFish;          // the object carrying `FishProducter`, for the first fish

  // The wake: publishes the instance, runs the first launch, fills every counter.
  void Awake() override;
  // After the aquarium start: a new game is saved at once.
  void Start() override;
  // Keeps the coin and gem texts on the stored balances, whoever changed them (a fish's
  // coin credit asks for no refresh).
  void LateUpdate() override;
  void OnDestroy() override;

  // Redraws every counter from the store; schedules `gg`.
  void RefreshFish();
  // Recounts the fish (a fish removed in the frame of the refresh is gone by now).
  void gg();
  void IndicateFishNumber();
  void IndicateCoins();
  void IndicateGems();
  void IndicateLife();

  // The capacity of the tank on show: fishesInAq["bgvalue1"], the index clamped into the
  // table with a log line when the store holds a value outside it; 0 with no table.
  [[nodiscard]] int capacity() const;
  // Fish in the container now (child count - 1; 0 without a container).
  [[nodiscard]] int fishCount() const;

  static void registerOps(eng::OpBuilder<TextCounter>& b) {
    b.op("RefreshFish", &TextCounter::RefreshFish)
        .op("gg", &TextCounter::gg)
        .op("IndicateFishNumber", &TextCounter::IndicateFishNumber)
        .op("IndicateCoins", &TextCounter::IndicateCoins)
        .op("IndicateGems", &TextCounter::IndicateGems)
        .op("IndicateLife", &TextCounter::IndicateLife);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(coinsText);
    v(lifeText);
    v(gemText);
    v(fishesNumber);
    v(fishParent);
    v(levelNoTxt);
    v(lifeImg);
    v(refill);
    v(firstFish);
  }

 private:
  void showLives();
  void showCoins(int coins);
  void showGems(int gems);
  void setFishText();
  void punch(eng::ObjRef target);

  bool saveNewGame_ = false;
  bool counting_ = false;  // the coin text counts up a credited level reward
  int countFrom_ = 0, countTo_ = 0;
  float countElapsed_ = 0;
  int shownCoins_ = 0, shownGems_ = 0;  // what coinsText and gemText show
  // The store's change count when they were last compared (none yet: a count it never reaches).
  std::uint64_t seenChanges_ = UINT64_MAX;
  mutable int reportedBadTank_ = -1;  // the "bgvalue1" already logged as outside the table
};

// `TextCounter.instance`: the last counter set that woke, or null once it is gone
// (callers skip a missing one).
[[nodiscard]] TextCounter* textCounter(eng::World& world);

// Small helpers of the HUD and the panels: the text of an object's eng::Text (false when
// the object or its text is missing), and showing or hiding an object that may be gone.
bool setObjectText(eng::ObjRef object, const std::string& text);
void setObjectShown(eng::ObjRef object, bool shown);
[[nodiscard]] bool objectShown(eng::ObjRef object);

}  // namespace gf

namespace gf {
// The aquarium's top bar: Canvas/HUD/Counters carries `TextCounter`; under
// Canvas/HUD/TopBar the counters Coins/Text, Gems/Text, Lives/Text with the heart
// Lives/Heart and the refill sign Lives/Refill (its countdown Lives/Refill/Text),
// Fish/Text ("count/capacity") and Level/Text.
void buildHudPart(eng::World& world, FishScene& scene);
}  // namespace gf
