// The default driver of a level: win, out of moves, pauses and tutorials.
#include "shooter/level_flow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bubbles/level_files.h"
#include "core/keys.h"
#include "core/quest_counters.h"
#include "core/wallet.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/world_calls.h"
#include "shooter/ball_behaviour.h"
#include "shooter/catapult.h"
#include "shooter/level_library.h"
#include "shooter/shooter_level.h"
#include "shooter/shooter_menus.h"
#include "shooter/shooter_sounds.h"
#include "shooter/shooter_status.h"
#include "shooter/star_and_coins.h"
#include "ui/widgets.h"

namespace bub {
namespace {

constexpr int kQuestTaskLosingALife = 3;  // the quest that counts a run-out of moves

ShooterMenus* menusOf(eng::World& world) {
  eng::GameObject* o = eng::find(world, "Canvas");
  return o ? o->get<ShooterMenus>() : nullptr;
}

void showOnCanvas(eng::World& world, const char* child, bool visible) {
  gf::ui::show(eng::find(world, std::string("Canvas/") + child), visible);
}

std::vector<eng::ObjRef> ballsInPlay(eng::World& world) {
  std::vector<eng::ObjRef> out;
  for (eng::GameObject* o : eng::findAllWithTag(world, kBallTag))
    if (!o->destroyPending()) out.push_back(o->ref());
  return out;
}

void startFalling(eng::ObjRef ref) {
  if (eng::GameObject* o = ref.get())
    if (auto* b = o->get<BallBehaviour>()) b->StartFall();
}

}  // namespace

void DefaultLevelFlow::Awake() {
  if (ShooterStatus* s = shooterStatus(world())) s->listen(object(), [this](GameState st) { onStatus(st); });
}

void DefaultLevelFlow::onStatus(GameState state) {
  ShooterLevel* level = shooterLevel(world());
  switch (state) {
    case GameState::OutOfMoves: StartCoroutine(LoseAction()); break;
    case GameState::GameOver:
      if (level) level->resetBoosts();
      break;
    case GameState::WinProccess:
      if (level) level->resetBoosts();
      if (!winStarted_) StartCoroutine(WinAction());
      break;
    case GameState::Tutorial: tutorialStep(); break;
    case GameState::WaitAfterClose: StartCoroutine(WaitAfterClose()); break;
    default: break;
  }
}

void DefaultLevelFlow::tutorialStep() {
  ShooterMenus* menus = menusOf(world());
  ShooterLevel* level = shooterLevel(world());
  if (!menus || !level) return;
  const int shown = hasStore() ? store().getInt(gf::key::levelShowNo) : 0;
  if (shown == 0) {
    menus->showTutorialMenu();
  } else if (shown >= 1 && shown <= 4) {
    menus->showBoosterTutorial(shown);
  } else {
    menus->popBoosters();
    level->request(GameState::Playing);
  }
}

void DefaultLevelFlow::advanceProgress() {
  if (!hasStore()) return;
  eng::Store& store = this->store();
  const ShooterLevel* level = shooterLevel(world());
  const int count = levelCount(world());
  // The level just played: "OpenLevel" as it was read at level start (after clamping a
  // damaged value), so a damaged save cannot send the player past the last level.
  const int played = level ? level->levelNumber() : store.getInt(gf::key::OpenLevel, 1);
  store.setInt(gf::key::levelShowNo, store.getInt(gf::key::levelShowNo, 1) + 1);
  if (level && level->replay()) return;  // the highest level reached stays where it is
  const int last = std::min(kReplayLastLevel, std::max(1, count));
  const int first = std::min(kReplayFirstLevel, last);
  if (played >= count) {
    store.setInt(gf::key::LevelAllDone, 1);
    store.setInt(gf::key::OpenLevel, random().range(first, last + 1));
  } else if (store.getInt(gf::key::LevelAllDone) == 1) {
    store.setInt(gf::key::OpenLevel, random().range(first, last + 1));
  } else {
    store.setInt(gf::key::OpenLevel, played + 1);
  }
}

void DefaultLevelFlow::fixProvisionalReward() {
  // The coins of the stars reached so far, saved with the level's advance, so a crash
  // before the win menu loses neither; the win menu replaces them with the final stars'
  // reward and pays the third star's gem.
  const ShooterLevel* level = shooterLevel(world());
  if (!level || !hasStore()) return;
  eng::Store& store = this->store();
  gf::setPendingReward(world(), gf::starRewardCoins(level->stars(), gf::rewardLevelCounter(store)));
  if (!store.flush()) eng::logWarn("bubbles", "the level's advance could not be saved yet; it will be retried");
}

void DefaultLevelFlow::storeRecords() {
  const ShooterLevel* level = shooterLevel(world());
  if (!level || !hasStore()) return;
  eng::Store& store = this->store();
  store.setInt(gf::key::Won, 1);
  const int n = level->levelNumber();
  const std::string starsKey = gf::key::levelStars(n);
  const int stored = store.getInt(starsKey);
  const int storedStars = std::clamp(stored, 0, kStarCount);
  if (storedStars != stored)
    eng::logWarn("bubbles", "\"" + starsKey + "\" holds " + std::to_string(stored) + " stars; read as " +
                                std::to_string(storedStars));
  const int best = std::max(storedStars, std::clamp(level->stars(), 0, kStarCount));
  if (best != stored) store.setInt(starsKey, best);
  const std::string scoreKey = gf::key::numbered(gf::key::Score, n);
  if (store.getInt(scoreKey) < level->score()) store.setInt(scoreKey, level->score());
  gf::questlog::levelWon(store, level->stars(), movesAtWin_, level->continued());
  if (!store.flush()) eng::logWarn("bubbles", "the level's outcome could not be saved yet; it will be retried");
}

eng::Routine DefaultLevelFlow::WinAction() {
  winStarted_ = true;
  if (const ShooterLevel* level = shooterLevel(world())) movesAtWin_ = level->moves();
  advanceProgress();
  fixProvisionalReward();
  if (ShooterSounds* bank = shooterSounds(world())) {
    bank->setMusicVolume(0.08f);  // the fanfare and the applause over a quiet tune
    bank->Play(clip::kWin);
  }
  co_await eng::wait(1.5);

  // Loose balls that are not live any more fall first.
  for (eng::ObjRef ref : ballsInPlay(world())) {
    eng::GameObject* o = ref.get();
    auto* b = o ? o->get<BallBehaviour>() : nullptr;
    if (b && !b->enabled()) b->StartFall();
  }
  co_await eng::wait(1.0);

  std::vector<eng::ObjRef> kept;
  if (eng::GameObject* field = eng::find(world(), kFieldObject))
    for (eng::GameObject* o : field->children()) kept.push_back(o->ref());
  for (eng::ObjRef ref : kept) startFalling(ref);
  showOnCanvas(world(), "LevelCleared", true);
  co_await eng::wait(1.0);

  playShooterSound(world(), clip::kApplause);
  // Bonus shots: one per move left, each from the ball in the waiting slot. The slot is
  // dealt again while moves remain; an empty slot ends them rather than wait forever.
  for (;;) {
    Catapult* catapult = findCatapult(world());
    if (!catapult || !catapult->waitingBall()) {
      co_await eng::endOfFrame();
      break;
    }
    co_await eng::wait(0.1);
    catapult = findCatapult(world());
    if (!catapult || !catapult->takeBonusShot()) break;
    co_await eng::endOfFrame();
    const ShooterLevel* level = shooterLevel(world());
    if (!level || level->moves() <= 0) break;
  }
  for (eng::ObjRef ref : kept) startFalling(ref);
  if (ShooterLevel* level = shooterLevel(world())) level->request(GameState::WinMenu);

  // Whatever is still in play (the loaded ball) is pushed out; every way out retags at
  // once, so this ends.
  while (!ballsInPlay(world()).empty()) {
    co_await eng::wait(0.1);
    for (eng::ObjRef ref : ballsInPlay(world())) {
      eng::GameObject* o = ref.get();
      auto* b = o ? o->get<BallBehaviour>() : nullptr;
      if (b && !b->falling()) b->PushOut();
      else if (!b && o) o->setTag(kDestroyTag);  // not a ball after all: stop counting it
    }
  }
  if (ShooterLevel* level = shooterLevel(world())) level->request(GameState::WinBanner);
  storeRecords();
  showOnCanvas(world(), "LevelCleared", false);
}

eng::Routine DefaultLevelFlow::LoseAction() {
  if (hasStore() && store().getInt(gf::key::task) == kQuestTaskLosingALife)
    store().setInt(gf::key::lifelost, 1);
  playShooterSound(world(), clip::kOutOfMoves);
  showOnCanvas(world(), "OutOfMoves", true);
  co_await eng::wait(1.5);
  showOnCanvas(world(), "OutOfMoves", false);
  // Only a level still out of moves moves on: a win or a menu that came meanwhile keeps
  // its own course, and moves given back meanwhile mean play goes on.
  if (currentState(world()) == GameState::OutOfMoves)
    if (ShooterLevel* level = shooterLevel(world()))
      level->request(level->moves() <= 0 ? GameState::PreFailed : GameState::Playing);
  co_await eng::wait(0.1);
}

eng::Routine DefaultLevelFlow::WaitAfterClose() {
  co_await eng::wait(1.0);
  // Only a level still waiting resumes: a pause that ended in giving up stays over.
  if (currentState(world()) == GameState::WaitAfterClose)
    if (ShooterLevel* level = shooterLevel(world())) level->request(GameState::Playing);
}

}  // namespace bub
