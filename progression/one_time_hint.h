// A one-time hint (`OneTimeInteration`): a turtle slides in with a text panel and up to
// two pictures; the hint's key is set so it is never offered again, and a tap sends the
// turtle away and lets the hint queue show the next hint.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "progression/hint_queue.h"

namespace gf {

// The words under a hint's text: the hint waits for a tap anywhere.
inline constexpr const char* kTapToContinue = "Tap anywhere to continue";

class OneTimeInteration : public eng::ComponentT<OneTimeInteration> {
 public:
  static constexpr const char* kTypeName = "OneTimeInteration";
  static constexpr float kTurtleSeconds = 2.2f;  // the turtle's entrance before the text

  std::string playerPrefName;                   // the stored key of the hint
  TutorialType type = TutorialType::none;       // the item hint it belongs to, or none
  eng::ObjRef Turtle, TextPanel, textImage1, textImage2;  // the images may be empty
  float _delay1 = 0.5f, _delay2 = 0.5f;         // seconds before each picture
  float zoom1 = 0.5f, zoom2 = 0.5f;             // the pictures' scales
  float xValue = -900, yValue = -700;           // the turtle's exit (local)
  float _time = 1.0f;                           // seconds of the exit

  void Awake() override;
  // Each time the hint is shown: the turtle, the text (the key is set), the pictures.
  void OnEnable() override;
  // A tap on the hint: `isClicked`.
  bool OnPointerClick() override;
  void OnDestroy() override;

  void isClicked();
  // The end of the hint: unblocks the queue, asks for the next hint, hides the object.
  void DactiveObj();

  static void registerOps(eng::OpBuilder<OneTimeInteration>& b) {
    b.op("isClicked", &OneTimeInteration::isClicked).op("DactiveObj", &OneTimeInteration::DactiveObj);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(Turtle);
    v(TextPanel);
    v(textImage1);
    v(textImage2);
  }

 private:
  eng::Routine Show();
  void endShowing();
  eng::Vec3 turtleHome_;
  bool leaving_ = false;
  bool showing_ = false;  // shown and not yet ended
};

// What a hint object is made of; the aquarium's hints come from content/texts/hints.json
// and the welcome message may use the same builder with type none.
struct OneTimeHintDef {
  std::string name;                        // object name
  std::string key;                         // playerPrefName
  TutorialType type = TutorialType::none;
  std::string text;
  std::string image1, image2;              // sprite paths; empty: no picture
  float delay1 = 0.5f, delay2 = 0.5f;
  float zoom1 = 0.5f, zoom2 = 0.5f;
  eng::Vec2 turtleExit{-900, -700};
  float exitSeconds = 1.0f;
};

// Builds a hidden hint object under `parent`: a full-screen tap catcher with the
// children "Turtle", "TextPanel" (with "Text" and "TapToContinue") and "Image1" / "Image2" when given.
eng::GameObject* makeOneTimeHint(eng::World& world, eng::GameObject* parent, const OneTimeHintDef& def);

}  // namespace gf
