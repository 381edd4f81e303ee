// The level game's menus: what each state shows, the buttons, and leaving the level.
#include "shooter/shooter_menus.h"

#include <array>

#include "bubbles/tutorial_pages.h"
#include "core/game.h"
#include "core/keys.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shooter/level_library.h"
#include "shooter/shooter_level.h"
#include "shooter/shooter_sounds.h"
#include "shooter/shooter_status.h"
#include "ui/widgets.h"

namespace bub {
namespace {

// Turns the level's state changes into visible menus, and the player's clicks back into state
// requests. Awake subscribes onStatus to the state holder; onStatus shows panels, while the button
// handlers hide them and ask the ShooterLevel for the next state. The panels' own active flags are
// the record of what is open, so a handler whose panel is already hidden returns without acting,
// which absorbs repeated clicks and late timers. Leaving for the aquarium or first-run tutorial
// goes through the loading panel and a delayed scene change, with leaving_ keeping it to one
// departure.
constexpr int kRecordWaits = 50;  // tenths of a second the scene change waits for the win's records

// Menus that wait for the player, topmost first: the back key closes the first one up.
constexpr std::array<const char*, 14> kModalMenus = {
    "Loading",          "Congratulations",  "WinMenu",          "FailedMenu",       "ContinueMenu",
    "PauseMenu",        "TutorialPages",    "TutorialMenu",     "BoosterTutorial1", "BoosterTutorial2",
    "BoosterTutorial3", "BoosterTutorial4", "TargetPanel",      "PlayMenu"};

}  // namespace

// The total is used only by the counted targets; a value outside the enum falls through to an
// empty string.
std::string targetText(TargetType type, int total) {
  switch (type) {
    case TargetType::ClearAll: return "Clear all the bubbles";
    case TargetType::PopBalls: return "Pop " + std::to_string(total) + " bubbles";
    case TargetType::FreeFish: return "Free " + std::to_string(total) + " fish";
  }
  return {};
}

void ShooterMenus::Awake() {
  if (ShooterStatus* s = shooterStatus(world())) s->listen(object(), [this](GameState st) { onStatus(st); });
  else eng::logWarn("bubbles", "the level's menus found no state holder; they will not follow the level");
}

eng::GameObject* ShooterMenus::menu(const std::string& name) const { return gameObject().find(name); }

// A panel missing from the canvas counts as closed, so its handlers do nothing rather than fail.
bool ShooterMenus::shown(const std::string& name) const {
  eng::GameObject* m = menu(name);
  return m && m->activeSelf();
}

void ShooterMenus::show(const std::string& name, bool visible) { gf::ui::show(menu(name), visible); }

void ShooterMenus::setText(const std::string& path, const std::string& text) {
  gf::ui::setText(gameObject(), path, text);
}

void ShooterMenus::onStatus(GameState state) {
  switch (state) {
    case GameState::PlayMenu:
      fillPlayMenu();
      show("PlayMenu", true);
      break;
    case GameState::PrePlayBanner:
      show("TargetPanel", true);
      // Runs CloseTargetPanel by its registered op name, so renaming the op means changing this
      // string too.
      Invoke("CloseTargetPanel", kTargetPanelSeconds);
      break;
    case GameState::Playing:
      setPauseEnabled(true);
      // Playing comes round again after shots and pauses, so the flag limits the level 1 hint to
      // the first time.
      if (!playedOnce_) {
        playedOnce_ = true;
        const ShooterLevel* level = shooterLevel(world());
        if (level && level->levelNumber() == 1) show("PreTutorial", true);
      }
      break;
    // The first shot takes the hint away; on later shots it is already hidden.
    case GameState::BlockedGame: show("PreTutorial", false); break;
    case GameState::Pause: show("PauseMenu", true); break;
    case GameState::OutOfMoves:
    case GameState::WinProccess:
      setPauseEnabled(false);
      show("PreTutorial", false);
      break;
    case GameState::PreFailed: {
      const ShooterLevel* level = shooterLevel(world());
      const int gems = hasStore() ? store().getInt(gf::key::coins) : 0;
      setText("ContinueMenu/Text", "Out of moves!\nGet " + std::to_string(level ? level->session().continueMoves() : 0) +
                                       " more moves for " + std::to_string(kContinueGems) + " gems.\nYou have " +
                                       std::to_string(gems) + " gems.");
      // Clears the "Not enough gems" note that a refused attempt may have left.
      setText("ContinueMenu/Note", "");
      show("ContinueMenu", true);
      break;
    }
    case GameState::GameOver: {
      // GameOver is reached from a declined offer or from giving up in the pause menu, so both
      // panels are hidden here.
      show("ContinueMenu", false);
      show("PauseMenu", false);
      ShooterLevel* level = shooterLevel(world());
      // Must come before the life count is read, so the text shows what remains: with 5 lives held
      // it says 4. spendLife charges once per level, so a repeated GameOver costs nothing more.
      if (level) level->spendLife();
      const int lives = hasStore() ? store().getInt(gf::key::Lifes) : 0;
      setText("FailedMenu/Text", "Level failed.\nLives left: " + std::to_string(lives));
      show("FailedMenu", true);
      break;
    }
    case GameState::WinMenu:
      fillWinMenu();
      show("WinMenu", true);
      // On the last level the congratulations open together with the win menu and are closed
      // first, following the order of kModalMenus.
      if (const ShooterLevel* level = shooterLevel(world()); level && level->levelNumber() >= levelCount(world()))
        show("Congratulations", true);
      break;
    // Fills the texts while the win menu is still hidden; the WinMenu state fills them again with
    // the score and stars of that moment.
    case GameState::WinBanner: fillWinMenu(); break;
    default: break;
  }
}

// Also fills the TargetPanel, which is shown later without a fill of its own. A target of 40 balls
// in 25 moves reads "Pop 40 bubbles", then "in 25 moves" on the play menu only.
void ShooterMenus::fillPlayMenu() {
  const ShooterLevel* level = shooterLevel(world());
  if (!level) return;
  const std::string title = "Level " + std::to_string(level->levelNumber());
  const std::string target = targetText(level->session().level().target, level->targetTotal());
  setText("PlayMenu/Title", title);
  setText("PlayMenu/Target", target + "\nin " + std::to_string(level->moves()) + " moves");
  setText("TargetPanel/Title", title);
  setText("TargetPanel/Target", target);
}

void ShooterMenus::fillWinMenu() {
  const ShooterLevel* level = shooterLevel(world());
  if (!level) return;
  setText("WinMenu/Title", "Level " + std::to_string(level->levelNumber()) + " cleared!");
  setText("WinMenu/Score", "Score " + std::to_string(level->score()));
  // The earned stars show through the reward on the star row; a third pays a gem.
  show("WinMenu/Gem", level->stars() >= kStarCount);
}

void ShooterMenus::showTutorialMenu() { show("TutorialMenu", true); }

bool ShooterMenus::showBoosterTutorial(int n) {
  if (!boosterTutorial(n)) {
    eng::logWarn("bubbles", "booster tutorial " + std::to_string(n) + " does not exist; none shown");
    return false;
  }
  show("BoosterTutorial" + std::to_string(n), true);
  return true;
}

void ShooterMenus::popBoosters() {
  if (eng::GameObject* row = gameObject().find("Boosters")) {
    row->setActive(true);
    for (eng::GameObject* b : row->children()) {
      // Starts the punch from full size, so a call during an earlier punch does not build on a
      // half-scaled button.
      b->transform().localScale = {1, 1, 1};
      tweens().punchScale(b->ref(), {0.3f, 0.3f, 0}, 0.5f);
    }
  }
}

// Affects only the button. The back key reaches PauseGame directly, which does its own state
// check.
void ShooterMenus::setPauseEnabled(bool enabled) {
  if (eng::GameObject* btn = gameObject().find("TopBar/PauseBtn"))
    if (auto* b = btn->get<eng::Button>()) b->interactable = enabled;
}

bool ShooterMenus::anyMenuOpen() const {
  for (const char* name : kModalMenus)
    if (shown(name)) return true;
  return false;
}

// Walks kModalMenus from the top and closes one panel per call through that panel's own handler,
// so sounds and state requests match a click. A menu added to the list needs a branch here, or it
// ends up in CloseTutorial.
bool ShooterMenus::CloseMenu() {
  for (const char* name : kModalMenus) {
    if (!shown(name)) continue;
    // A std::string makes the comparisons below compare text, not pointers.
    const std::string n = name;
    // Reports the press as handled, so the back key cannot pause or close anything while the scene
    // change is pending.
    if (n == "Loading") return true;  // already on the way out
    if (n == "Congratulations") CloseCongratulations();
    else if (n == "WinMenu") CloseWin();
    else if (n == "FailedMenu") CloseFailed();
    else if (n == "ContinueMenu") DeclineContinue();
    else if (n == "PauseMenu") Resume();
    else if (n == "TutorialPages") CloseTutorialPage();
    else if (n == "TargetPanel") CloseTargetPanel();
    else if (n == "PlayMenu") LeaveToTank();
    else CloseTutorial();
    return true;
  }
  return false;
}

void ShooterMenus::Play() {
  if (!shown("PlayMenu")) return;
  playShooterSound(world(), clip::kClick);
  show("PlayMenu", false);
  if (ShooterLevel* level = shooterLevel(world())) level->request(GameState::PrePlayBanner);
}

// Loads the map at once, without the loading panel; setting leaving_ stops a second click from
// loading it twice.
void ShooterMenus::OpenMap() {
  if (leaving_ || !shown("PlayMenu")) return;
  leaving_ = true;
  playShooterSound(world(), clip::kClick);
  eng::loadScene(world(), gf::kMapScene);
}

void ShooterMenus::LeaveToTank() {
  // Only before play starts: the level has not been played, so it costs nothing.
  if (!shown("PlayMenu")) return;
  playShooterSound(world(), clip::kClick);
  show("PlayMenu", false);
  leave();
}

// Reached from the timer, the panel's button or the back key. A level with a tip page goes on
// through CloseTutorialPage, others directly; both paths end in the Tutorial request.
void ShooterMenus::CloseTargetPanel() {
  if (!shown("TargetPanel")) return;
  // Drops the pending timer when the player closes the panel early.
  CancelInvoke("CloseTargetPanel");
  show("TargetPanel", false);
  ShooterLevel* level = shooterLevel(world());
  if (!level) return;
  // The level's tip comes before the tutorials, whoever drives them.
  if (const auto page = tutorialPageFor(level->levelNumber())) {
    setText("TutorialPages/Label", std::string(tutorialPageText(*page)));
    if (eng::GameObject* pic = gameObject().find("TutorialPages/Picture"))
      if (auto* img = pic->get<eng::Image>()) img->sprite = std::string(tutorialPagePicture(*page));
    show("TutorialPages", true);
    return;
  }
  level->request(GameState::Tutorial);
}

void ShooterMenus::CloseTutorialPage() {
  if (!shown("TutorialPages")) return;
  playShooterSound(world(), clip::kClick);
  show("TutorialPages", false);
  if (ShooterLevel* level = shooterLevel(world())) level->request(GameState::Tutorial);
}

// Closes whichever of the five tutorial panels are up, then starts play. With none open it returns
// before the Playing request, so a stray call cannot change the state.
void ShooterMenus::CloseTutorial() {
  bool any = false;
  for (const std::string name : {"TutorialMenu", "BoosterTutorial1", "BoosterTutorial2", "BoosterTutorial3",
                                 "BoosterTutorial4"}) {
    if (shown(name)) any = true;
    show(name, false);
  }
  if (!any) return;
  playShooterSound(world(), clip::kClick);
  popBoosters();
  if (ShooterLevel* level = shooterLevel(world())) level->request(GameState::Playing);
}

// Tests the state instead of a panel: while a shot is in flight (BlockedGame) a pause request is
// ignored.
void ShooterMenus::PauseGame() {
  if (currentState(world()) != GameState::Playing) return;
  playShooterSound(world(), clip::kClick);
  if (ShooterLevel* level = shooterLevel(world())) level->request(GameState::Pause);
}

// Asks for WaitAfterClose rather than Playing; the step back into play is not made here.
void ShooterMenus::Resume() {
  if (!shown("PauseMenu")) return;
  playShooterSound(world(), clip::kClick);
  show("PauseMenu", false);
  if (ShooterLevel* level = shooterLevel(world())) level->request(GameState::WaitAfterClose);
}

// The life is not spent here but in onStatus, when GameOver arrives.
void ShooterMenus::GiveUp() {
  // Leaving a level in play loses it: the life is spent like any lost level's.
  if (!shown("PauseMenu")) return;
  playShooterSound(world(), clip::kClick);
  show("PauseMenu", false);
  if (ShooterLevel* level = shooterLevel(world())) level->request(GameState::GameOver);
}

void ShooterMenus::AcceptContinue() {
  if (!shown("ContinueMenu")) return;
  playShooterSound(world(), clip::kClick);
  ShooterLevel* level = shooterLevel(world());
  // On success the level has already taken the gems and asked for the next state, so only the
  // panel is left to hide. On refusal the offer stays open and the note pops.
  if (level && level->acceptContinue()) {
    show("ContinueMenu", false);
    return;
  }
  setText("ContinueMenu/Note", "Not enough gems");
  if (eng::GameObject* note = gameObject().find("ContinueMenu/Note"))
    tweens().punchScale(note->ref(), {0.3f, 0.3f, 0}, 0.4f);
}

void ShooterMenus::DeclineContinue() {
  if (!shown("ContinueMenu")) return;
  playShooterSound(world(), clip::kClick);
  show("ContinueMenu", false);
  if (ShooterLevel* level = shooterLevel(world())) level->declineContinue();
}

// The win menu itself stays up behind the loading panel until the scene changes.
void ShooterMenus::CloseWin() {
  if (!shown("WinMenu")) return;
  playShooterSound(world(), clip::kClick);
  show("Congratulations", false);
  leave();
}

void ShooterMenus::CloseFailed() {
  if (!shown("FailedMenu")) return;
  playShooterSound(world(), clip::kClick);
  leave();
}

void ShooterMenus::CloseCongratulations() {
  if (!shown("Congratulations")) return;
  playShooterSound(world(), clip::kClick);
  show("Congratulations", false);
}

// leaving_ is never cleared, as the scene is about to go. A second call would otherwise schedule
// another LoadNext.
void ShooterMenus::leave() {
  if (leaving_) return;
  leaving_ = true;
  show("Loading", true);
  Invoke("LoadNext", kLeaveSeconds);
}

// Polls by rescheduling itself every 0.1 s while the state is still WinMenu. After 50 waits, about
// 5 s on top of the 1.8 s delay, it loads the scene anyway, so a stuck win routine cannot trap the
// player. Other states load at once.
void ShooterMenus::LoadNext() {
  // The win routine stores the level's stars and score once its last balls are gone;
  // the scene waits for that rather than lose them.
  if (currentState(world()) == GameState::WinMenu && waitedForRecords_ < kRecordWaits) {
    ++waitedForRecords_;
    Invoke("LoadNext", 0.1f);
    return;
  }
  eng::loadScene(world(), tankScene(world()));
}

// Without a store the tutorial counts as not done, so the tutorial scene is chosen.
const char* tankScene(eng::World& world) {
  const bool tutorialDone = eng::hasStore(world) && eng::storeOf(world).getInt(gf::key::tt) != 0;
  return tutorialDone ? gf::kFishScene : gf::kTutorialScene;
}

void BackButton::Update() {
  eng::Input& input = this->input();
  if (!input.backPressed()) return;
  // Consumed before the manager is looked up, so the press is used up even when no menus are
  // found.
  input.useBack();
  eng::GameObject* o = manager.get();
  ShooterMenus* menus = o ? o->get<ShooterMenus>() : nullptr;
  if (!menus) return;
  // Pausing is tried only when no menu took the press.
  if (!menus->CloseMenu()) menus->PauseGame();
}

}  // namespace bub
