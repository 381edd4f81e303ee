// `StaticFuncs`: the aquarium's egg placing (common and rare eggs from the inventory, the
// magic hatch), the layout of waiting eggs when the aquarium starts, the panel switches
// of the shop, the fortune wheel and other panels, and the insta-value hint.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace eng {
class GameObject;
}

namespace gf {

inline constexpr float kMagicHatchLeadSeconds = 0.5f;  // Hatch -> InstaHatchEgg under magic
inline constexpr float kMagicHatchDelaySeconds = 2;    // InstaHatchEgg -> DelayHatch

// The game knows this behaviour as `StaticFuncs` (its type name for operations and the
// runner); the C++ name differs because gf::StaticFuncs already names the holder of the
// insta-value hint in aquarium/static_functions_tembry.h.
class StaticFuncsComponent : public eng::ComponentT<StaticFuncsComponent> {
 public:
  static constexpr const char* kTypeName = "StaticFuncs";

  // --- scene fields ---
  eng::ObjRef ShopObj;          // the shop panel
  eng::ObjRef eggPrefb;         // the common-egg template (inactive, tagged "egg")
  eng::ObjRef eggPrefbRare;     // the rare-egg template
  eng::ObjRef eggparents;       // where eggs are placed
  eng::ObjRef blinkingShopBtn;  // hidden when the shop opens
  eng::ObjRef Spinner;          // the fortune-wheel panel
  std::string opneShop;         // clip (unused)
  int count = 0;                // back-key presses in this scene

  // Lays out the waiting eggs. It runs in Start, after every Awake of the scene, so the
  // shop's unlock scan (run when the scan object wakes) has set the counters the eggs
  // hatch from; it also runs the scan itself if it has not happened yet.
  void Start() override;

  // --- operations ---
  // Places a common (rare) egg: reserves its fish slots, and with room in the tank drops
  // a new egg numbered by the count. Without room the slots stay reserved: the egg tile
  // that called takes them back with its full-tank message.
  void Hatch();
  void HatchRare();
  void InstaHatchEgg();  // DelayHatch 2 s later
  void DelayHatch();     // hatches every waiting egg now
  void OpenShop();
  void ClosedShop();
  void OpenPanel(eng::ObjRef obj);
  void ClosePanel(eng::ObjRef obj);
  void SpinnerFree();
  void SpinnerFreeClosed();
  // Unless the insta-value hint was seen: hides obj 1 s later and shows the hint at once.
  void InstaValueTut(eng::ObjRef obj);

  // The waiting eggs under `eggparents` now (hatched ones excluded).
  [[nodiscard]] int eggsInTank(bool rare) const;
  // Whether the tank holds its fish and every reserved egg slot: capacity >= "eggtank"
  // + fish count (checked after the new egg's slots were reserved).
  [[nodiscard]] bool tankHasRoomForEggs() const;

  static void registerOps(eng::OpBuilder<StaticFuncsComponent>& b);
  void visitRefs(const eng::RefVisitor& v) override;

 private:
  // Places an egg of the kind: false when the tank had no room.
  bool placeEgg(bool rare);
  void layOutEggs(bool rare);
  eng::GameObject* copyEgg(bool rare, const std::string& name);
};

}  // namespace gf
