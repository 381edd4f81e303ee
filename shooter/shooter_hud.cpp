// Top bar, colour lamps and booster buttons of the level scene.
#include "shooter/shooter_hud.h"

#include <algorithm>

#include "bubbles/boost.h"
#include "bubbles/lamps.h"
#include "bubbles/view_space.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shooter/boost_shop.h"
#include "shooter/catapult.h"
#include "shooter/effects.h"
#include "shooter/shooter_level.h"
#include "shooter/shooter_sounds.h"
#include "shooter/shooter_status.h"
#include "ui/toast.h"

namespace bub {
// Shows the running level on the top bar, the colour lamps and the booster buttons, and passes
// taps on to the level and the catapult. Updates poll ShooterLevel; the bar and the lamps hold
// still while a ball is in flight. A lamp tap goes through Catapult::applyPower, a booster
// purchase through ShooterLevel::buyBoost, either directly or from the shop panel's callback. A
// lamp's object name is also its store key, so renaming the object loses its stored stage.
std::string targetIcon(TargetType target) {
  return target == TargetType::FreeFish ? "Fish/1" : ballSprite(3);
}

void ShooterHud::set(const char* child, const std::string& text) {
  if (eng::GameObject* o = gameObject().find(child))
    if (auto* t = o->get<eng::Text>()) t->text = text;
}

void ShooterHud::placeStars(const std::array<int, kStarCount>& scores) {
  eng::GameObject* bar = gameObject().find("StarBar");
  if (!bar) return;
  // Each star sits where the bar's fill reaches its score; the top score ends the bar.
  const float width = bar->transform().size.x;
  // At least 1, so a level whose top score is 0 does not divide by zero.
  const float top = static_cast<float>(std::max(1, scores[kStarCount - 1]));
  // Positions count from the bar's middle, hence the - 0.5. With width 400 and scores 100, 200 and
  // 400, the stars sit at -100, 0 and 200.
  for (int i = 0; i < kStarCount; ++i)
    if (eng::GameObject* star = bar->find("Star" + std::to_string(i + 1)))
      star->transform().localPosition().x = width * (std::clamp(scores[static_cast<std::size_t>(i)] / top, 0.0f, 1.0f) - 0.5f);
}

void ShooterHud::Update() {
  const ShooterLevel* level = shooterLevel(world());
  if (!level) return;
  // The level has counted the shot already; the bar shows it when the ball lands.
  if (const Catapult* c = findCatapult(world()); c && c->ballInFlight()) return;
  // The shown copies start at -1, so the first pass fills in the bar; after that the scene is
  // touched only where a value has changed.
  if (level->levelNumber() != shownLevel_) {
    shownLevel_ = level->levelNumber();
    set("Level", "Level " + std::to_string(shownLevel_));
    placeStars(level->session().level().stars);
    if (eng::GameObject* icon = gameObject().find("TargetIcon"))
      if (auto* img = icon->get<eng::Image>()) img->sprite = targetIcon(level->session().level().target);
  }
  if (level->moves() != shownMoves_) {
    shownMoves_ = level->moves();
    set("Moves", std::to_string(shownMoves_));
  }
  if (level->targetCount() != shownTarget_) {
    shownTarget_ = level->targetCount();
    set("Target", std::to_string(shownTarget_) + "/" + std::to_string(level->targetTotal()));
  }
  if (level->coins() != shownCoins_) {
    shownCoins_ = level->coins();
    set("Coins", std::to_string(shownCoins_));
  }
  if (level->score() != shownScore_) {
    shownScore_ = level->score();
    set("Score", std::to_string(shownScore_));
    const auto& stars = level->session().level().stars;
    const int top = std::max(1, stars[kStarCount - 1]);
    if (eng::GameObject* bar = gameObject().find("StarBar/Fill"))
      if (auto* img = bar->get<eng::Image>()) img->setFillAmount(static_cast<float>(shownScore_) / static_cast<float>(top));
    // A star lights at its exact score: with 100, 200 and 400, a score of 200 lights two stars and
    // sets the fill to one half.
    for (int i = 0; i < kStarCount; ++i) {
      eng::GameObject* star = gameObject().find("StarBar/Star" + std::to_string(i + 1));
      if (auto* img = star ? star->get<eng::Image>() : nullptr)
        img->sprite = shownScore_ >= stars[static_cast<std::size_t>(i)] ? "Icons/star" : "Icons/star_empty";
    }
  }
}

void LampButton::Start() {
  ShooterLevel* level = shooterLevel(world());
  if (level && !level->powerAllowed(power)) gameObject().setActive(false);
  // The bulb shows its colour faintly; the fill over it shows the charge.
  if (auto* img = gameObject().get<eng::Image>()) {
    img->color = ballColor(color);
    img->color.a = 0.35f;
  }
  showChild("Lightning", false);
  // Passing the lamp as owner ties the callback to its life: shotSettled checks the owner before
  // each call and drops the entry once it is gone. The captured this relies on that.
  if (level) level->onBallPopped(object(), [this](int c) { Fill(c); });
}

void LampButton::showChild(const char* name, bool shown) {
  // Update calls this each frame, so setActive runs only on a real change; a child the lamp lacks
  // is skipped.
  if (eng::GameObject* o = gameObject().find(name))
    if (o->activeSelf() != shown) o->setActive(shown);
}

int LampButton::stage() const {
  if (!hasStore()) return 0;
  const int stored = store().getInt(gameObject().name());
  if (stored >= 0 && stored <= 2) return stored;
  eng::logWarn("bubbles", "lamp key \"" + gameObject().name() + "\" holds " + std::to_string(stored) +
                              "; read as fired before (no hint)");
  return 2;
}

bool LampButton::charged() const {
  const ShooterLevel* level = shooterLevel(world());
  return level && level->session().lamps().full(color);
}

void LampButton::firstCharge() {
  // Only stage 0 gets through, so the hint is switched on at the first charge and later charges
  // change nothing.
  if (stage() == 0) {
    store().setInt(gameObject().name(), 1);
    showChild("Hint", true);
  }
}

// Adds no charge itself, since the session keeps the count. It only looks whether the lamp is full
// by now, to show the first-charge hint.
void LampButton::Fill(int popped) {
  // Only balls popped by the player's shots charge it, not those of the win routine.
  const GameState state = currentState(world());
  // BlockedGame has to pass as well: shotFired requests it, and shotSettled reports the pops
  // before it asks for Playing again.
  if (popped != color || (state != GameState::Playing && state != GameState::BlockedGame)) return;
  if (charged()) firstCharge();
}

void LampButton::AfterBuy() {
  ShooterLevel* level = shooterLevel(world());
  if (!level) return;
  // firstCharge does not test the charge, so it may run before the lamp is filled, and a bought
  // charge counts as the first one too.
  firstCharge();
  level->session().fillLamp(color);
}

void LampButton::Update() {
  const ShooterLevel* level = shooterLevel(world());
  if (!level) return;
  // The level has counted the shot already; the lamp shows it when the ball lands.
  if (const Catapult* c = findCatapult(world()); c && c->ballInFlight()) return;
  const ColorLamps& lamps = level->session().lamps();
  if (eng::GameObject* fill = gameObject().find("Fill"))
    if (auto* img = fill->get<eng::Image>()) img->setFillAmount(lamps.fill(color));
  const bool full = lamps.full(color);
  showChild("Light", full);
  showChild("Plus", !full);
  if (eng::GameObject* second = light1.get())
    if (second->activeSelf() != full) second->setActive(full);
}

// Returns true on each path, so the result does not tell whether the power fired. Of the refusals,
// only the wrong ball colour gives the player a message.
bool LampButton::OnPointerClick() {
  ShooterLevel* level = shooterLevel(world());
  Catapult* catapult = findCatapult(world());
  if (!level || !catapult || currentState(world()) != GameState::Playing) return true;
  if (!level->session().lamps().full(color)) return true;
  // A ball takes one power, and a wild ball none from here. Leaving before applyPower keeps the
  // lamp's charge for a later ball.
  if (catapult->loadedHasPower() || catapult->loadedIsWild()) return true;
  if (level->session().current().color != color) {
    // The power goes to a ball of the lamp's own colour: a hint rather than a silent no.
    spawnScorePopup(world(), transform().position() + eng::Vec3{0, 90, 0}, "Load a matching bubble", ballColor(color));
    return true;
  }
  if (catapult->applyPower(color, power)) {
    // Only the step from 1 to 2 is written, so later shots with this lamp leave the key alone.
    if (stage() == 1) store().setInt(gameObject().name(), 2);
    showChild("Hint", false);
    showChild("Lightning", true);
    if (eng::GameObject* flash = gameObject().find("Lightning")) tweens().punchScale(flash->ref(), {0.4f, 0.4f, 0}, 0.5f);
    // Called by name, so the string must follow if the method is renamed. At 0.6 s it comes just
    // after the 0.5 s punch has ended.
    Invoke("HideLightning", 0.6f);
    if (ShooterSounds* bank = shooterSounds(world())) bank->PlayPowerUp();
    tweens().punchScale(object(), {0.3f, 0.3f, 0}, 0.4f);
  }
  return true;
}

std::string boosterRefusal(int price) {
  return "Not enough coins: this booster costs " + std::to_string(price);
}

void BoosterButton::Update() {
  const ShooterLevel* level = shooterLevel(world());
  const auto boost = boostFromIndex(type);
  if (!level || !boost) return;
  if (eng::GameObject* on = gameObject().find("Armed")) {
    // Unlike the lamps, this does not wait for a ball in flight, so the mark follows the session
    // at once.
    const bool armed = level->session().boostArmed(*boost);
    if (on->activeSelf() != armed) on->setActive(armed);
  }
}

bool BoosterButton::OnPointerClick() {
  ShooterLevel* level = shooterLevel(world());
  if (!level) return true;
  const auto boost = boostFromIndex(type);
  if (!boost) {
    eng::logWarn("bubbles", "booster button of type " + std::to_string(type) + " has no booster");
    return true;
  }
  if (currentState(world()) != GameState::Playing) return true;
  if (level->session().boostArmed(*boost)) {
    spawnScorePopup(world(), transform().position() + eng::Vec3{0, 100, 0}, "Already on", eng::Color::white());
    return true;
  }
  // The shop may call back when this button or its level is gone. The callback therefore holds a
  // reference it can test instead of this, and looks the level up afresh; if either is missing it
  // returns false and nothing is bought.
  const eng::CompRef<BoosterButton> self(object());
  auto bought = [self, t = type](int coins) {
    BoosterButton* button = self.get();
    ShooterLevel* lvl = button ? shooterLevel(button->world()) : nullptr;
    if (!lvl || !lvl->buyBoost(t, coins)) return false;
    eng::tweensOf(button->world()).punchScale(button->object(), {0.3f, 0.3f, 0}, 0.4f);
    return true;
  };
  if (gf::BoostShop* shop = gf::boostShop(world())) {
    // With a panel in the scene nothing is charged here; coins are taken when the callback runs,
    // at the price handed to it.
    shop->SetBoost(*boost, bought);
    return true;
  }
  playShooterSound(world(), clip::kClick);
  // Types without a booster were turned away above, which this index relies on.
  const int price = level->def.boostPrices[static_cast<std::size_t>(type)];
  // This check exists for the toast; buyBoost charges through chargeCoins, which can still refuse.
  if (level->coins() < price) {
    gf::showToast(world(), boosterRefusal(price));
    return true;
  }
  if (bought(price))
    if (ShooterSounds* bank = shooterSounds(world())) bank->PlayPowerUp();
  return true;
}

}  // namespace bub
