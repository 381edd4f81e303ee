// `DecorationObjDB`: the decoration store under the tank background. Child 0 is the
// template copied for every decoration; children 1 on are the decorations, each named by
// its serial number n (never reused) and kept under "decotype" + n (its decoration
// number), "decopos" + n and "decoScale" + n. It rebuilds the stored decorations when the
// aquarium starts and makes a new one for each purchase.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace gf {

// A new decoration's scale, and what a missing or zero stored scale reads as: a
// decoration at scale 0 would be invisible and could never be tapped again.
inline constexpr float kDecorationStartScale = 0.3f;
// The drop of a new decoration into the tank.
inline constexpr float kDecorationDropY = -2.0f;       // aquarium units (core/fish_scene.h)
inline constexpr float kDecorationDropSeconds = 0.5f;
inline constexpr float kDecorationSpreadX = 4.0f;      // a new one lands at x from -4 to 4

class DecorationObjDB : public eng::ComponentT<DecorationObjDB> {
 public:
  static constexpr const char* kTypeName = "DecorationObjDB";

  eng::ObjRef decorationObj;  // the template (child 0)
  eng::ObjRef objVal;         // the decoration last created
  int value = 0;              // its serial number
  std::string Decoration = "Sounds/Decoration";  // the sound of a new decoration
  std::string plant = "Sounds/plant";            // and of a new plant

  // Rebuilds every stored decoration when the aquarium starts.
  void Start() override;
  void GetDecorationBackUp();
  // Makes decoration number val (the shop's purchase): its keys are written at once, and
  // it waits above the tank to drop onto the sand when the covering shop closes.
  void DecorationInst(int val);

  static void registerOps(eng::OpBuilder<DecorationObjDB>& b) {
    b.op("DecorationInst", &DecorationObjDB::DecorationInst).op("GetDecorationBackUp", &DecorationObjDB::GetDecorationBackUp);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(decorationObj);
    v(objVal);
  }

 private:
  eng::GameObject* copyTemplate();
  bool rebuilt_ = false;
};

// A stored scale as a decoration takes it: a missing, zero or unreadable x or y becomes
// the start scale (keeping a mirrored x's sign).
[[nodiscard]] eng::Vec3 usableDecorationScale(eng::Vec3 stored);

}  // namespace gf
