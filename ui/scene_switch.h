// `SceneSwitch`: the splash scene's timer. At start it stores "sounds" = 1 and gives a
// new game its starting balances, then after `time` seconds loads the first scene: the
// walk-through "Tutorail" for a new player, else the aquarium; `scene` is kept for the
// scene's set-up but not consulted.
#pragma once
#include "engine/component.h"

namespace eng {
class Store;
}

namespace gf {

// The scene after the splash: "Tutorail" while "tt" is 0 on a game whose tank was never
// set up, else "fishscene".
[[nodiscard]] const char* firstScene(const eng::Store& store);

class SceneSwitch : public eng::ComponentT<SceneSwitch> {
 public:
  static constexpr const char* kTypeName = "SceneSwitch";
  int time = 2;   // seconds
  int scene = 1;  // not consulted

  void Start() override;
  void LoadNext();
  static void registerOps(eng::OpBuilder<SceneSwitch>& b) { b.op("LoadNext", &SceneSwitch::LoadNext); }
};

// `loadingAnim`: a fill image that fills once when created, 0.05 every 0.1 s.
class loadingAnim : public eng::ComponentT<loadingAnim> {
 public:
  static constexpr const char* kTypeName = "loadingAnim";
  void Start() override { StartCoroutine(Fill()); }

 private:
  eng::Routine Fill();
};

}  // namespace gf
