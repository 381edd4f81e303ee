// The staged walk-through, step by step with its timings.
#include "progression/tutorial_manager.h"

#include <cmath>

#include "core/game.h"
#include "core/keys.h"
#include "core/sound_bank.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// Plays the walk-through as a one-way sequence kept in step_. A tap handler returns unless its own
// step is current, moves step_ on before doing anything else, and then changes the scene or starts
// a routine whose waits end by enabling the next control; a repeated or early tap is therefore
// ignored. FillStatus, OffStatus and Shoot are started by delayed calls and have no such check.
// Scene objects are reached through refs that are tested first, so a missing one skips its effect.
// The pointer component at the end follows the animator values set by the handlers.
void setText(eng::ObjRef object, const std::string& words) {
  if (eng::GameObject* o = object.get())
    if (auto* t = o->get<eng::Text>()) t->text = words;
}

void setFill(eng::ObjRef object, float fill) {
  if (eng::GameObject* o = object.get())
    if (auto* img = o->get<eng::Image>()) img->setFillAmount(fill);
}

constexpr float kBobHeight = 18, kBobSpeed = 5;

}  // namespace

// FillStatus, OffStatus and Shoot are also started by name through Invoke, so a renamed operation
// needs its Invoke string changed too.
void TutorialManager::registerOps(eng::OpBuilder<TutorialManager>& b) {
  b.op("ShopOpenFun", &TutorialManager::ShopOpenFun)
      .op("BtnUpper", &TutorialManager::BtnUpper)
      .op("BtnTap", &TutorialManager::BtnTap)
      .op("FishClicked", &TutorialManager::FishClicked)
      .op("ShopOff", &TutorialManager::ShopOff)
      .op("statusPanelShow", &TutorialManager::statusPanelShow)
      .op("myButtonISCLicked", &TutorialManager::myButtonISCLicked)
      .op("FeedBtnClick", &TutorialManager::FeedBtnClick)
      .op("PlayShooter", &TutorialManager::PlayShooter)
      .op("IndHAnd", &TutorialManager::IndHAnd)
      .op("FillStatus", &TutorialManager::FillStatus)
      .op("OffStatus", &TutorialManager::OffStatus)
      .op("Shoot", &TutorialManager::Shoot);
}

void TutorialManager::visitRefs(const eng::RefVisitor& v) {
  for (eng::ObjRef* r : {&turtleOut, &TextPanel, &indicator, &StoreBtn, &ShopOpen, &indicator1, &btnUpper,
                         &btnUpperold, &dataUpper, &dataUpperOld, &btnBuyOn, &btnBuyLast, &fishNmber, &fishCoin,
                         &fish, &fish2, &tapMsg, &tapMsgPanel, &fishInd, &bg, &bgDrag, &statusPanel, &fedMsg,
                         &fedMsgPanel, &fedInd, &myBtn, &fedBottle, &feedLevel, &barfed, &turtleCoins, &msgPanel,
                         &indCoins, &playShooterBtn, &bgSound, &loading})
    v(*r);
}

// step_ is 0 until here, so no tap handler responds before the walk-through starts.
void TutorialManager::Start() {
  step_ = 1;
  eng::logInfo("tutorial", "the walk-through starts");
  StartCoroutine(Intro());
}

// Sets the number that a TutorialPointer on the same object reads to choose its place. The shop
// handlers pass 1, 2 and 3 as they advance.
void TutorialManager::pointerState(int n) {
  if (eng::GameObject* o = indicator1.get())
    if (auto* anim = o->get<eng::Animator>()) anim->setInt("state", n);
}

void TutorialManager::setButton(eng::ObjRef object, bool interactable) {
  if (eng::GameObject* o = object.get())
    if (auto* b = o->get<eng::Button>()) b->interactable = interactable;
}

// While on, bgDrag's image takes the touches that land on it. ShopOff turns it off,
// statusPanelShow on, and OffStatus off again.
void TutorialManager::catchTouches(bool on) {
  if (eng::GameObject* o = bgDrag.get())
    if (auto* img = o->get<eng::Image>()) img->raycastTarget = on;
}

// Only starts the movement and returns at once. A routine that needs the object in place must wait
// for about the same time itself.
void TutorialManager::move(eng::ObjRef object, eng::Vec3 to, float seconds) {
  tweens().moveLocal(object, to, seconds).setEase(eng::Ease::Linear);
}

eng::Routine TutorialManager::SwimOff(eng::ObjRef guide) {
  constexpr float kLeaveDistance = 900;  // canvas units: a waiting guide (up to 420 wide) ends past the edge
  constexpr float kLeaveSeconds = 0.6f;
  eng::GameObject* g = guide.get();
  if (!g || !g->activeInHierarchy()) co_return;
  // An earlier movement still running would pull against the new one and spoil the start position
  // read next.
  tweens().stop(guide);
  const eng::Vec3 at = g->transform().localPosition();
  // The target is relative to where the guide stands: turtleOut, waiting at x -691, ends at -1591.
  move(guide, {at.x - kLeaveDistance, at.y, at.z}, kLeaveSeconds);
  co_await eng::wait(kLeaveSeconds);
  ui::hide(guide);
}

// Counted from the start: the message shows at 2.1 s and hides at 8.6, the turtle moves aside at
// 8.8, and the indicator appears at 9.35, just before the 0.65 s movement ends.
eng::Routine TutorialManager::Intro() {
  co_await eng::wait(2.1);
  ui::show(TextPanel);
  co_await eng::wait(6.5);
  ui::hide(TextPanel);
  co_await eng::wait(0.2);
  move(turtleOut, {-691, -109, 0}, 0.65f);
  co_await eng::wait(0.55);
  ui::show(indicator);
}

void TutorialManager::ShopOpenFun() {
  if (step_ != 1) return;
  step_ = 2;
  ui::hide(StoreBtn);
  StartCoroutine(OpenShop());
}

eng::Routine TutorialManager::OpenShop() {
  co_await eng::wait(0.52);
  playSound(world(), "popOpen");
  ui::show(ShopOpen);
  // Hidden for as long as the shop is open; ShopOff shows it again.
  ui::hide(bgSound);
  ui::hide(indicator);
  co_await eng::wait(0.65);
  ui::show(indicator1);
}

void TutorialManager::BtnUpper() {
  if (step_ != 2) return;
  step_ = 3;
  playSound(world(), "taping");
  ui::show(dataUpper);
  ui::show(btnUpper);
  ui::hide(dataUpperOld);
  ui::hide(btnUpperold);
  pointerState(1);
}

void TutorialManager::BtnTap() {
  if (step_ != 3) return;
  step_ = 4;
  playSound(world(), "taping");
  // This enables the control for the next step, FishClicked, which in turn enables btnBuyLast for
  // ShopOff.
  setButton(btnBuyOn, true);
  pointerState(2);
}

void TutorialManager::FishClicked() {
  if (step_ != 4) return;
  step_ = 5;
  playSound(world(), "taping");
  setText(fishNmber, " 1/10");
  setText(fishCoin, "50");
  setButton(btnBuyLast, true);
  pointerState(3);
}

void TutorialManager::ShopOff() {
  if (step_ != 5) return;
  step_ = 6;
  playSound(world(), "buy");
  ui::show(bgSound);
  catchTouches(false);
  ui::hide(indicator1);
  ui::hide(ShopOpen);
  ui::show(fish);
  setText(tankCount, "1/5");
  StartCoroutine(AfterBuy());
}

// One guide on screen: the turtle that stepped aside for the last step swims off when the
// next step's turtle comes, so no row of turtles gathers at the edge.
eng::Routine TutorialManager::AfterBuy() {
  StartCoroutine(SwimOff(turtleOut));
  ui::show(tapMsg);
  co_await eng::wait(1.5);
  ui::show(tapMsgPanel);
  co_await eng::wait(5);
  ui::hide(tapMsgPanel);
  co_await eng::wait(0.2);
  move(tapMsg, {-681, 136, 0}, 0.6f);
  co_await eng::wait(0.61);
  eng::GameObject* f = fish.get();
  // Looked up only after the waits, since the fish may be gone by then. Without it the routine
  // ends and the next step's pointer is not shown.
  if (!f) co_return;
  // The fish must be still before its x is read. With the swim left running it would drift away
  // from the centre while the tank slides; a fish at x 240 sends bg to x -240.
  tweens().stop(fish);
  if (eng::Component* swim = f->findComponent(swimBehaviour)) f->removeComponent(swim);
  // The tank slides so that the fish stands in the middle of the screen.
  tweens().moveLocal(bg, {-f->transform().localPosition().x, 0, 0}, 0.5f, eng::AxisX).setEase(eng::Ease::Linear);
  ui::show(fishInd);
  setButton(fish, true);
}

void TutorialManager::statusPanelShow() {
  if (step_ != 6) return;
  step_ = 7;
  playSound(world(), "screenMove");
  catchTouches(true);
  ui::show(statusPanel);
  ui::hide(fishInd);
  eng::GameObject* f = fish.get();
  if (eng::GameObject* copy = fish2.get(); copy && f) copy->transform().localPosition() = f->transform().localPosition();
  ui::hide(fish);
  ui::show(fish2);
  StartCoroutine(AfterStatus());
}

// Timed from the tap on the fish: the message panel shows from 1 s to 6 s, the turtle moves at
// 6.2, the pointer appears at 7.12, and myBtn works from 7.57.
eng::Routine TutorialManager::AfterStatus() {
  StartCoroutine(SwimOff(tapMsg));
  ui::show(fedMsg);
  co_await eng::wait(1);
  ui::show(fedMsgPanel);
  co_await eng::wait(5);
  ui::hide(fedMsgPanel);
  co_await eng::wait(0.2);
  if (eng::GameObject* msg = fedMsg.get(); msg && msg->childCount() > 0) {
    // Only the message's first child moves aside; OffStatus later sends this same child off the
    // screen.
    const eng::ObjRef turtle = msg->child(0)->ref();
    tweens().scale(turtle, {150, 150, 1}, 0.5f).setEase(eng::Ease::Linear);
    move(turtle, {-891, -1106, 0}, 0.9f);
  }
  co_await eng::wait(0.92);
  ui::show(fedInd);
  co_await eng::wait(0.45);
  setButton(myBtn, true);
}

void TutorialManager::myButtonISCLicked() {
  if (step_ != 7) return;
  step_ = 8;
  setButton(myBtn, false);
  if (eng::GameObject* ind = fedInd.get()) {
    if (ind->childCount() > 3) ind->child(3)->setActive(false);
    // A TutorialPointer with byBool set reads this as state 1: it takes its second place and shows
    // its showWhenTrue object.
    if (auto* anim = ind->get<eng::Animator>()) anim->setBool("state", true);
  }
}

void TutorialManager::FeedBtnClick() {
  if (step_ != 8) return;
  step_ = 9;
  ui::hide(fedInd);
  if (eng::GameObject* bottle = fedBottle.get(); bottle && bottle->childCount() > 0)
    if (auto* b = bottle->child(0)->get<eng::Button>()) b->interactable = false;
  // Starts a chain of delayed calls: feedLevel fills after 2 s, and barfed fills after 4 s, when
  // OffStatus runs.
  Invoke("FillStatus", 2);
}

void TutorialManager::FillStatus() {
  setFill(feedLevel, 1);
  Invoke("OffStatus", 2);
}

void TutorialManager::OffStatus() {
  setFill(barfed, 1);
  if (eng::GameObject* msg = fedMsg.get(); msg && msg->childCount() > 0) StartCoroutine(SwimOff(msg->child(0)->ref()));
  ui::show(turtleCoins);
  catchTouches(false);
  move(turtleCoins, {-358.77f, -640.04f, 0}, 1.5f);
  StartCoroutine(AfterFeed());
}

// The first wait covers the coin turtle's 1.5 s movement started in OffStatus. playShooterBtn is
// enabled 7.55 s into this routine; step_ is already 9 by then, so the disabled button is what
// holds PlayShooter back.
eng::Routine TutorialManager::AfterFeed() {
  co_await eng::wait(2);
  ui::hide(statusPanel);
  ui::show(msgPanel);
  co_await eng::wait(5);
  ui::hide(msgPanel);
  move(turtleCoins, {190, 64, 0}, 0.5f);
  co_await eng::wait(0.55);
  ui::show(indCoins);
  setButton(playShooterBtn, true);
}

void TutorialManager::PlayShooter() {
  if (step_ != 9) return;
  // Moving on to 10 keeps a second tap from scheduling Shoot twice.
  step_ = 10;
  ui::show(loading);
  Invoke("Shoot", kTutorialLoadingSeconds);
}

void TutorialManager::Shoot() {
  // Without a store the flag is skipped and the shooter scene still loads.
  if (hasStore()) {
    // Stored before the level loads: leaving that level goes to the aquarium.
    store().setInt(key::tt, 1);
    (void)store().flush();
  }
  eng::logInfo("tutorial", "the walk-through is done: on to the first level");
  eng::loadScene(world(), kShooterScene);
}

void TutorialPointer::Update() {
  const auto* anim = gameObject().get<eng::Animator>();
  if (!anim) return;
  const int state = byBool ? (anim->getBool("state") ? 1 : 0) : anim->getInt("state");
  // shown_ starts at -1, so the first frame counts as a change. Acting only on changes shows the
  // object once, and it is not forced back into view each frame if something hides it later.
  if (state != shown_) {
    shown_ = state;
    if (byBool && state == 1) ui::show(showWhenTrue);
  }
  auto it = places.find(state);
  // A state without a place leaves the pointer where it is.
  if (it == places.end()) return;
  // The absolute sine gives hops from 0 up to 18 units, one about every 0.63 s (pi / 5). The
  // offset is added to the stored place, not to the current position, so it never builds up.
  const float bob = kBobHeight * std::fabs(std::sin(static_cast<float>(clock().time) * kBobSpeed));
  transform().localPosition() = it->second + eng::Vec3{0, bob, 0};
}

}  // namespace gf
