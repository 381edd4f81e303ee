// `DeaactiveLower`: a panel that covers the tank (the shop). While it is up the status
// panel is closed, the music pauses where it is and the tank is scrolled home; closing it switches
// every fish's sound and swimming back on (new fish are made with them off) and starts
// the paused drop of newly bought decorations.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace eng {
class AudioSource;
}

namespace gf {

class DeaactiveLower : public eng::ComponentT<DeaactiveLower> {
 public:
  static constexpr const char* kTypeName = "DeaactiveLower";
  eng::ObjRef fishes;       // the fish container
  eng::ObjRef decoration;   // the decoration store
  eng::ObjRef bg;           // the wide tank background
  eng::ObjRef bgMusic;      // the background music object, may be empty
  eng::ObjRef statusPanel;  // the fish status panel, closed when this panel shows

  void OnEnable() override;
  // The close button: popClose, hide, and bring the tank back to life.
  void CloseBtn();
  // The tank part of closing, for a close button that hides the panel itself.
  void ResumeTank();
  static void registerOps(eng::OpBuilder<DeaactiveLower>& b) {
    b.op("CloseBtn", &DeaactiveLower::CloseBtn).op("ResumeTank", &DeaactiveLower::ResumeTank);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(fishes);
    v(decoration);
    v(bg);
    v(bgMusic);
    v(statusPanel);
  }

 private:
  [[nodiscard]] eng::AudioSource* musicSource() const;
  std::string pausedClip_;  // the clip the music held when the panel came up
};

}  // namespace gf
