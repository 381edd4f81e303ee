// The accelerated life pass (`FishLifeCounterTesting`): the life routine with seconds in
// place of minutes, for trying a fish's whole life out in a few minutes of play.
#include "aquarium/fish_producer.h"

#include "aquarium/fish_properties.h"
#include "core/supply_state.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/world_calls.h"

namespace gf {
namespace {
// Plays a fish's life at high speed. FishLifeCounterTesting runs testingPass and books itself
// again one second later for as long as the fish lives. A pass deals with a living adult first,
// then with death, and last with a baby's growth. Ages come from timestamps, so aging a fish
// faster means moving its clock back by fractions of a second.
constexpr float kSecond = 1.0f / 60.0f;  // one second, in minutes
constexpr float kHalfGrownMinutes = 12, kGrownMinutes = 20;
constexpr float kBabyAlpha = 0.1f;
constexpr float kHalfScale = 50, kFullScale = 100;
constexpr float kCureAgeMinutes = 3;
}  // namespace

void FishPropertiesTembry::FishLifeCounterTesting() {
  testingPass();
  if (!isDead) Invoke("FishLifeCounterTesting", 1.0f);
}

void FishPropertiesTembry::testingPass() {
  eng::World& w = world();
  const auto& supply = eng::context<SupplyState>(w);
  auto flip = [&w] { return eng::randomOf(w).range(0, 2) == 0; };
  if (!isBaby && !isDead) {
    const float thr = hungerThreshold();
    const float L = lifeSpan();
    if (supply.AutoFeederExist) {
      DOF = nowText();
      eng::logInfo("fish", "AUTOFEEDER");
    }
    if (supply.isMagicExist) {
      DOF = nowText();
      eng::logInfo("fish", "MAGIC");
    }
    // This test uses the feed level left by the previous pass. The level is measured again inside,
    // and the hungry case below is a separate test, so a fish that crosses the threshold now is
    // treated as hungry in the same pass.
    if (FeedLevel <= thr) {
      LifeFeedCheck = false;
      // As the game has it: stage 2 moves the clock 0.25 s and then 0.5 s more.
      if (eng::context<FungusTimerState>(w).fungusStatus == 2) {
        DOF = moved(DOF, -0.25f * kSecond);
        DOF = moved(DOF, -0.5f * kSecond);
      }
      FeedLevel = minutesBetweenNowAnd(DOF);
      if (isDisease) {
        DOB = moved(DOB, -kSecond);
        Life = minutesBetweenNowAnd(DOB) * 60.0f;
        if (Life >= L) isDead = true;
      }
    }
    if (FeedLevel > thr) {
      if (flip()) isDisease = DiseaseFirst = true;
      if (minutesBetweenNowAnd(supply.RecoveryFromDisease) >= kCureAgeMinutes && flip()) isDisease = true;
      if (!LifeFeedCheck) {
        LifeFeedCheck = true;
        // On the first hungry pass the life used so far becomes a start time: a Life of 30 puts
        // DOB 30 seconds before now. LifeFeedCheck keeps this from being repeated, which would
        // restart the clock every second; it is cleared once the fish is fed.
        DOB = moved(nowText(), -static_cast<double>(Life) * kSecond);
      }
      // This quarter second comes on top of the real second between passes, so a diseased hungry
      // fish ages 1.25 seconds a pass.
      if (isDisease) DOB = moved(DOB, -0.25f * kSecond);
      Life = minutesBetweenNowAnd(DOB);
      if (Life >= L) isDead = true;
    }
    const int m = wholeMinutes(minutesBetweenNowAnd(TotalLife));
    if (m % 60 == 0) {
      TotalLife = nowText();
      const FishProducter* p = localref.get();
      // Type counts from 1 and the table from 0. A missing producer or a type outside the table
      // gives 0 coins.
      const float coins = p && Type >= 1 && Type <= static_cast<int>(p->CoinsAmountProduce.size())
                              ? p->CoinsAmountProduce[static_cast<std::size_t>(Type - 1)]
                              : 0;
      eng::logInfo("fish", "Add Coins " + std::to_string(static_cast<int>(coins)));
    }
  }
  // Covers a death found in this pass as well as one set earlier. The return keeps a dead fish out
  // of the growth code.
  if (isDead) {
    startDying(false);
    Invoke("DeadAnimStart", kSinkSeconds);
    return;
  }
  if (isBaby) {
    eng::GameObject* figure = gameObject().child(kFigureChild);
    auto* img = gameObject().get<eng::Image>();
    auto showFigure = [&](float scale) {
      if (!figure) return;
      figure->setActive(true);
      figure->transform().localScale = {scale, scale, figure->transform().localScale.z};
    };
    const float age = static_cast<float>(wholeMinutes(minutesBetweenNowAnd(TotalLife)));
    // Insta grow or magic brings a baby to full size at any age, so it is tested before the age
    // steps.
    if (supply.isInstaGrow || supply.isMagicExist) {
      showFigure(kFullScale);
      growUp();
      if (img) img->color.a = kBabyAlpha;
    } else if (age >= kGrownMinutes) {
      // The older step must be tested first, since an age of 20 also passes the test for 12. Ages
      // 12 to 19 show the half-size figure, and below 12 nothing changes.
      showFigure(kFullScale);
      growUp();
    } else if (age >= kHalfGrownMinutes) {
      if (img) img->color.a = kBabyAlpha;
      showFigure(kHalfScale);
    }
  }
}

}  // namespace gf
