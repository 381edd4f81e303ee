// The solution centre, the fungus effect's hider and the fish-issue marker.
#include "aquarium/soultion_center.h"

#include "engine/object.h"
#include "engine/ui.h"
#include "ui/msgs_panel.h"

namespace gf {
namespace {

// Leads the player from the solution centre to the shop's supplies page. GotThere sets a shared
// flag, shows the shop, swaps the page and marks the matching tab in both rows. References that no
// longer resolve are skipped.
void setTabImage(eng::ObjRef tab, bool on) {
  if (eng::GameObject* o = tab.get())
    if (auto* img = o->get<eng::Image>()) img->setEnabled(on);
}

// Clearing every tab first leaves at most one marked. An index past the end leaves them all off.
void markTab(const std::vector<eng::ObjRef>& tabs, std::size_t active) {
  for (const auto& t : tabs) setTabImage(t, false);
  if (active < tabs.size()) setTabImage(tabs[active], true);
}

}  // namespace

void SoultionCenter::GotThere() {
  context<PanelLayersState>().isfromMsg = true;
  if (eng::GameObject* s = shop.get()) s->setActive(true);
  for (const auto& page : tabData)
    if (eng::GameObject* p = page.get()) p->setActive(false);
  if (kSuppliesPage < static_cast<int>(tabData.size()))
    if (eng::GameObject* p = tabData[kSuppliesPage].get()) p->setActive(true);
  markTab(upperTap, kUpperTab);
  markTab(lowerTap, kLowerTab);
}

void SoultionCenter::Close() { gameObject().setActive(false); }

void SoultionCenter::visitRefs(const eng::RefVisitor& v) {
  v(shop);
  for (auto* list : {&tabData, &upperTap, &lowerTap, &prblms})
    for (auto& r : *list) v(r);
}

void fungusDeactive::Deactive() { gameObject().setActive(false); }

void fishIssue::Start() {
  eng::GameObject* target = fishPos.get();
  if (!target) return;
  // The parent is changed before the position, because a local position is measured from the
  // parent. Zero x and y then put the marker at this object's origin.
  target->setParent(&gameObject());
  target->transform().localPosition() = {0, 0, transform().localPosition().z};
  target->setActive(true);
}

}  // namespace gf
