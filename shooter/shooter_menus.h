// `ShooterMenus`: the level game's menu manager, on the scene's "Canvas". It shows each
// menu when the level's state asks for it, runs the menus' buttons (play, pause, the
// continue offer, the failed and win menus, tutorials) and takes the player out of the
// level. A lost level's life is spent here, when the failed menu shows.
//
// Menus (children of "Canvas"): PlayMenu, TargetPanel, TutorialMenu, BoosterTutorial1..4,
// TutorialPages, PauseMenu, ContinueMenu, FailedMenu, WinMenu, Congratulations, Loading;
// banners OutOfMoves, LevelCleared, PreTutorial.
#pragma once
#include <string>

#include "bubbles/game_state.h"
#include "bubbles/level.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace bub {

inline constexpr float kLeaveSeconds = 1.8f;       // the loading panel shows this long before the scene changes
inline constexpr float kTargetPanelSeconds = 2.5f;  // the opening banner closes by itself after this

class ShooterMenus : public eng::ComponentT<ShooterMenus> {
 public:
  static constexpr const char* kTypeName = "ShooterMenus";

  void Awake() override;

  // For whoever drives the level.
  void showTutorialMenu();
  // Booster tutorial panel n (1..4); false (logged) for any other number.
  bool showBoosterTutorial(int n);
  // The booster buttons pop in.
  void popBoosters();
  void setPauseEnabled(bool enabled);
  // Whether a menu or panel that waits for the player is up.
  [[nodiscard]] bool anyMenuOpen() const;
  // Closes the menu on top, as its own close or no button would: the continue offer is
  // declined, the pause menu resumes, the win and failed menus leave the level. False
  // when no menu was open.
  bool CloseMenu();

  // Buttons.
  void Play();
  void OpenMap();
  void LeaveToTank();
  void CloseTargetPanel();
  void CloseTutorialPage();
  void CloseTutorial();
  void PauseGame();
  void Resume();
  void GiveUp();
  void AcceptContinue();
  void DeclineContinue();
  void CloseWin();
  void CloseFailed();
  void CloseCongratulations();
  // The scene after leaving: "fishscene", or "Tutorail" while "tt" is 0.
  void LoadNext();

  static void registerOps(eng::OpBuilder<ShooterMenus>& b) {
    b.op("Play", &ShooterMenus::Play)
        .op("OpenMap", &ShooterMenus::OpenMap)
        .op("LeaveToTank", &ShooterMenus::LeaveToTank)
        .op("CloseTargetPanel", &ShooterMenus::CloseTargetPanel)
        .op("CloseTutorialPage", &ShooterMenus::CloseTutorialPage)
        .op("CloseTutorial", &ShooterMenus::CloseTutorial)
        .op("PauseGame", &ShooterMenus::PauseGame)
        .op("Resume", &ShooterMenus::Resume)
        .op("GiveUp", &ShooterMenus::GiveUp)
        .op("AcceptContinue", &ShooterMenus::AcceptContinue)
        .op("DeclineContinue", &ShooterMenus::DeclineContinue)
        .op("CloseWin", &ShooterMenus::CloseWin)
        .op("CloseFailed", &ShooterMenus::CloseFailed)
        .op("CloseCongratulations", &ShooterMenus::CloseCongratulations)
        .op("CloseMenu", &ShooterMenus::CloseMenuOp)
        .op("LoadNext", &ShooterMenus::LoadNext);
  }

 private:
  void CloseMenuOp() { (void)CloseMenu(); }
  void onStatus(GameState state);
  void fillPlayMenu();
  void fillWinMenu();
  void leave();
  [[nodiscard]] eng::GameObject* menu(const std::string& name) const;
  [[nodiscard]] bool shown(const std::string& name) const;
  void show(const std::string& name, bool visible);
  void setText(const std::string& path, const std::string& text);

  bool leaving_ = false;
  bool playedOnce_ = false;
  int waitedForRecords_ = 0;
};

// On the scene's canvas: the back key closes the menu on top (or pauses play), once per
// press.
class BackButton : public eng::ComponentT<BackButton> {
 public:
  static constexpr const char* kTypeName = "BackButton";
  eng::ObjRef manager;  // the object with the ShooterMenus
  void Update() override;
  void visitRefs(const eng::RefVisitor& v) override { v(manager); }
};

// The scene a player leaving a level or the map goes to: "fishscene" (the aquarium), or
// "Tutorail" while the first-run tutorial flag "tt" is 0.
[[nodiscard]] const char* tankScene(eng::World& world);

// A one-line text for a level's target ("Clear all the bubbles", "Pop 40 bubbles").
[[nodiscard]] std::string targetText(TargetType type, int total);

}  // namespace bub
