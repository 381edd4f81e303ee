// The item hints (`ItemTutorials`): the queue of ten one-time hints of the aquarium, one
// per feature. Features mark a hint pending (gf::raiseItemHint) the first time the
// player meets them; a queue check shows the lowest pending hint, one at a time.
#pragma once
#include <array>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "progression/hint_queue.h"

namespace gf {

// One hint of the table; its pending flag (`istrue`) is the process-wide
// ItemHintState::pending[n], so a hint raised before the queue woke is not lost.
struct DataContainer {
  eng::ObjRef obj;  // the hint's object, carrying a `OneTimeInteration`
};

class ItemTutorials : public eng::ComponentT<ItemTutorials> {
 public:
  static constexpr const char* kTypeName = "ItemTutorials";

  std::array<DataContainer, kItemHintCount> data{};
  // While this object is shown a hint taken from the queue waits before it shows (the
  // message panels' dimming layer in the aquarium: no hint pops up over a message).
  eng::ObjRef fungusObj;

  void Awake() override;
  void OnDestroy() override;

  // One queue check: the lowest pending hint is taken, the queue blocked, and after
  // `delay` seconds the hint's object is shown. Nothing while blocked or while a daily
  // reward is ready.
  void CheckStatus(float delay);

  [[nodiscard]] bool istrue(int hint) const;
  void setIstrue(int hint, bool pending);

  static void registerOps(eng::OpBuilder<ItemTutorials>& b) { b.op("CheckStatus", &ItemTutorials::CheckStatus); }
  void visitRefs(const eng::RefVisitor& v) override {
    for (auto& d : data) v(d.obj);
    v(fungusObj);
  }

 private:
  eng::Routine Check(float delay);
};

// `ItemTutorials.refObj`, or null once it is gone.
[[nodiscard]] ItemTutorials* itemTutorials(eng::World& world);

}  // namespace gf

namespace gf {
struct FishScene;
// The item hints under Canvas/Panels/ItemTutorials (drawn above the panels, below the
// messages): one hidden hint object per hint number, named as in content/texts/hints.json
// (decoration, sick, instagrow, instahatch, autofeeder, instavalue, capicaty, myitem,
// dead, fungus). Tapping a hint that is up (tap Canvas/Panels/ItemTutorials/sick) ends it.
void buildItemHintsPart(eng::World& world, FishScene& scene);
}  // namespace gf
