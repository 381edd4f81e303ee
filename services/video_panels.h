// The rewarded video's question panels (`StaticRef`, one per scene): "watch a video?",
// "no video" and "no internet", shown by buttons; its Yes plays a video for the object
// that last asked (the callback object). `AdsClick` sends an operation to a target when a
// touch begins on its object; `playAdvert.NextPlay()` swaps a card for its coins panel.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace gf {

class StaticRef : public eng::ComponentT<StaticRef> {
 public:
  static constexpr const char* kTypeName = "StaticRef";

  eng::ObjRef VideoConformiation;  // asks whether to watch a video
  eng::ObjRef NoVideo;
  eng::ObjRef NoInternet;

  void Start() override;  // published as the scene's `instnace`
  void OnDestroy() override;

  void ShowConformationVideo();
  void ShowNoVideo();
  void ShowNoInternet();
  void ClosedGameObj();  // hides all three
  void WatchVideoSure();  // a video for the callback object as last set

  static void registerOps(eng::OpBuilder<StaticRef>& b) {
    b.op("ShowConformationVideo", &StaticRef::ShowConformationVideo)
        .op("ShowNoVideo", &StaticRef::ShowNoVideo)
        .op("ShowNoInternet", &StaticRef::ShowNoInternet)
        .op("ClosedGameObj", &StaticRef::ClosedGameObj)
        .op("WatchVideoSure", &StaticRef::WatchVideoSure);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(VideoConformiation);
    v(NoVideo);
    v(NoInternet);
  }
};

// The scene's question panels, or null.
[[nodiscard]] StaticRef* staticRef(eng::World& world);

class AdsClick : public eng::ComponentT<AdsClick> {
 public:
  static constexpr const char* kTypeName = "AdsClick";
  eng::ObjRef TragetObject;
  std::string SendMessageToTraget;

  // A touch beginning on the object sends the message; the touch goes on to what is below.
  bool OnPointerDown(eng::Vec2 world) override;

  void visitRefs(const eng::RefVisitor& v) override { v(TragetObject); }
};

class playAdvert : public eng::ComponentT<playAdvert> {
 public:
  static constexpr const char* kTypeName = "playAdvert";
  eng::ObjRef coinsPanel;
  eng::ObjRef current;

  void NextPlay();  // the click sound; the coins panel shown, the current card hidden

  static void registerOps(eng::OpBuilder<playAdvert>& b) { b.op("NextPlay", &playAdvert::NextPlay); }
  void visitRefs(const eng::RefVisitor& v) override {
    v(coinsPanel);
    v(current);
  }
};

// Builds the three question panels of the aquarium under `panels` with their buttons.
eng::GameObject* buildVideoPanels(eng::World& world, eng::GameObject* panels);

}  // namespace gf
