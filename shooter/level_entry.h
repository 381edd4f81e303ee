// `playShooter`: the aquarium's play button that starts a shooter level. With a life
// left it shows the loading panel and loads the level scene 1.9 s later; with none it
// shows the lives panel. Either way the tank is saved first.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

class playShooter : public eng::ComponentT<playShooter> {
 public:
  static constexpr const char* kTypeName = "playShooter";
  static constexpr float kLoadDelaySeconds = 1.9f;

  eng::ObjRef lifePanel;  // shown when no life is left
  eng::ObjRef loading;    // the loading panel
  eng::ObjRef SaveToDb;   // the object carrying the tank's store (`FishProducter`)
  std::string playSnd = "Btn";

  void PlayGame();
  void CAllScne();
  // The lives panel's close button.
  void CloseLifePanel();
  static void registerOps(eng::OpBuilder<playShooter>& b) {
    b.op("PlayGame", &playShooter::PlayGame).op("CAllScne", &playShooter::CAllScne).op("CloseLifePanel",
                                                                                         &playShooter::CloseLifePanel);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(lifePanel);
    v(loading);
    v(SaveToDb);
  }
};

}  // namespace gf
