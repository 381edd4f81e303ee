// Delayed activators: `DelayedShow` shows `obj` `_time` seconds after its own object
// starts; `DelayedHide` hides `obj` `_delay` seconds after its own object starts (the
// decoration pointer hint goes away by itself this way). Both count game time and act
// once per start; a target that is gone by then is left alone.
#pragma once
#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

class DelayedShow : public eng::ComponentT<DelayedShow> {
 public:
  static constexpr const char* kTypeName = "DelayedShow";
  eng::ObjRef obj;
  float _time = 1;
  void Start() override;
  void Activate();
  static void registerOps(eng::OpBuilder<DelayedShow>& b) { b.op("Activate", &DelayedShow::Activate); }
  void visitRefs(const eng::RefVisitor& v) override { v(obj); }
};

class DelayedHide : public eng::ComponentT<DelayedHide> {
 public:
  static constexpr const char* kTypeName = "DelayedHide";
  eng::ObjRef obj;  // empty: its own object
  float _delay = 1;
  void Start() override;
  void Deactivate();
  static void registerOps(eng::OpBuilder<DelayedHide>& b) { b.op("Deactivate", &DelayedHide::Deactivate); }
  void visitRefs(const eng::RefVisitor& v) override { v(obj); }
};

// `SoundPlayer`: plays the sound bank's "alert" whenever its object is shown (a refusal
// message).
class SoundPlayer : public eng::ComponentT<SoundPlayer> {
 public:
  static constexpr const char* kTypeName = "SoundPlayer";
  void OnEnable() override;
};

}  // namespace gf
