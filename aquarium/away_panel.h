// `AwayPanel`: the "while you were away" panel. At the first aquarium start of a
// process after an absence of 30 minutes or more it takes the saved game as it was,
// lets the start-up's catch-up run, and shows what changed: coins, babies grown up,
// fish ill or dead, eggs hatched, supplies that ran out. The welcome back decides when
// it shows (after the greeting, before the item hints); it holds the hint queue until
// the player closes it.
#pragma once
#include "aquarium/away_report.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace gf {

// Seconds after the restore before the figures are read: the fish's first life pass
// runs 0.2 s after they are rebuilt, the supply routine and egg timers at once.
inline constexpr float kAwaySettleSeconds = 0.5f;

class AwayPanel : public eng::ComponentT<AwayPanel> {
 public:
  static constexpr const char* kTypeName = "AwayPanel";
  eng::ObjRef panel;              // the panel root (hidden)
  eng::CompRef<eng::Text> body;   // its words
  eng::ObjRef fishContainer;

  void Awake() override;
  // True when this start follows an absence worth reporting. From the wake on, a due
  // panel holds the item hints, so that the catch-up's own hints (fungus, a dead fish)
  // wait until the player has read what happened.
  [[nodiscard]] bool due() const { return due_; }
  [[nodiscard]] bool holdsHints() const { return holding_; }
  // Shows the panel once the catch-up has settled (the hint queue is held meanwhile).
  void ShowWhenReady();
  // The close button: hides the panel and lets the item hints go on.
  void Close();
  [[nodiscard]] const AwayReport& report() const { return report_; }

  static void registerOps(eng::OpBuilder<AwayPanel>& b) {
    b.op("ShowWhenReady", &AwayPanel::ShowWhenReady).op("Close", &AwayPanel::Close);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(panel);
    v(body.objectRef());
    v(fishContainer);
  }

 private:
  eng::Routine Show();
  AwaySnapshot before_;
  AwayReport report_;
  bool due_ = false;
  bool showing_ = false;
  bool holding_ = false;
};

}  // namespace gf
