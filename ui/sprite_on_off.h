// `SpriteOnOff`: a blinking sprite (the shop button's "new" badge). While shown it is
// visible for 0.3 s and hidden for a random 0.2 to 0.8 s plus 0.3 s, in turn, for as long
// as it is shown; with `OnOffOnClick` it only toggles when pressed.
#pragma once
#include "engine/component.h"
#include "engine/routine.h"

namespace gf {

class SpriteOnOff : public eng::ComponentT<SpriteOnOff> {
 public:
  static constexpr const char* kTypeName = "SpriteOnOff";
  float onOffAfterTime = 1;
  bool onOffRandomly = false;
  float minRange = 0.2f;
  float maxRange = 0.8f;
  bool OnOffOnClick = false;

  void OnEnable() override;
  void OnDisable() override;  // left visible, so it shows at once when shown again
  void OnClickSpriteOnOff();
  static void registerOps(eng::OpBuilder<SpriteOnOff>& b) {
    b.op("OnClickSpriteOnOff", &SpriteOnOff::OnClickSpriteOnOff);
  }

  // Whether its sprite (the sprite renderer, or else the image) is drawn.
  [[nodiscard]] bool visible() const;

 private:
  void setVisible(bool on);
  eng::Routine blink();
};

}  // namespace gf
