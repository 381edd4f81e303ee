// Small pieces of the care scene: the solution centre that leads from a fish's problem
// to the supplies page of the shop, the fungus effect's hider and the fish-issue marker.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

// `SoultionCenter`: from a problem panel to the shop's supplies page.
class SoultionCenter : public eng::ComponentT<SoultionCenter> {
 public:
  static constexpr const char* kTypeName = "SoultionCenter";
  static constexpr int kSuppliesPage = 2;
  static constexpr int kUpperTab = 2;
  static constexpr int kLowerTab = 1;

  eng::ObjRef shop;
  std::vector<eng::ObjRef> tabData;   // the shop's pages
  std::vector<eng::ObjRef> upperTap;  // tab buttons (their images mark the active tab)
  std::vector<eng::ObjRef> lowerTap;
  std::vector<eng::ObjRef> prblms;

  // Shows the shop on the supplies page with its tabs marked.
  void GotThere();
  // Hides the solution centre.
  void Close();

  static void registerOps(eng::OpBuilder<SoultionCenter>& b) {
    b.op("GotThere", &SoultionCenter::GotThere).op("Close", &SoultionCenter::Close);
  }
  void visitRefs(const eng::RefVisitor& v) override;
};

// Process-wide `SoultionCenter.val`.
struct SoultionCenterState {
  int val = 0;
};

// `fungusDeactive`: hides its own object (the end of the fungus effect's clearing).
class fungusDeactive : public eng::ComponentT<fungusDeactive> {
 public:
  static constexpr const char* kTypeName = "fungusDeactive";
  void Deactive();
  static void registerOps(eng::OpBuilder<fungusDeactive>& b) { b.op("Deactive", &fungusDeactive::Deactive); }
};

// `fishIssue`: moves `fishPos` under itself at (0, 0, own z) and shows it, once, at start.
class fishIssue : public eng::ComponentT<fishIssue> {
 public:
  static constexpr const char* kTypeName = "fishIssue";
  eng::ObjRef fishPos;
  void Start() override;
  void visitRefs(const eng::RefVisitor& v) override { v(fishPos); }
};

}  // namespace gf
