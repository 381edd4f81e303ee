// `WelcomeBack`: greets a player who comes back after 12 hours or more, by name, once
// per process at the first aquarium start. The check renews "welcomeback" (the last
// check) unless something else holds the screen: the fungus effect, a waiting daily
// reward or an item hint in progress.
#pragma once
#include <string>
#include <vector>

#include "aquarium/away_panel.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui.h"

namespace gf {

inline constexpr float kWelcomeCheckDelaySeconds = 0.3f;
inline constexpr float kWelcomeHours = 12;
inline constexpr const char* kDefaultPlayerName = "USER";

// The process-wide fields: `val` (1 once the check ran in this process) and `va` (the
// variant shown).
struct WelcomeBackState {
  int val = 0;
  int va = -1;
};

// The greeting with the stored name: "WELCOME BACK " + name + "!\nYour Fish were MISSING you!".
[[nodiscard]] std::string welcomeText(const std::string& playerName);

class WelcomeBack : public eng::ComponentT<WelcomeBack> {
 public:
  static constexpr const char* kTypeName = "WelcomeBack";
  std::vector<eng::ObjRef> msgs;                   // the message variants (hidden)
  std::vector<eng::CompRef<eng::Text>> msgstxt;    // each variant's text, same index
  eng::ObjRef fungusObj;                           // the fungus effect of the care actions
  eng::CompRef<AwayPanel> awayPanel;               // shown after the greeting, when due
  eng::ObjRef nameField;                           // shown with the greeting

  void Awake() override;
  void OnDestroy() override;
  // The welcome check, 0.3 s after the wake.
  void DD();
  // The greeting's close button: the greeting ends as a hint of type none does (the
  // hint queue opens and checks again), or hands the screen to the away panel.
  void CloseWelcome();

  static void registerOps(eng::OpBuilder<WelcomeBack>& b) {
    b.op("DD", &WelcomeBack::DD).op("CloseWelcome", &WelcomeBack::CloseWelcome);
  }
  void visitRefs(const eng::RefVisitor& v) override;
};

// The welcome of this scene, or null.
[[nodiscard]] WelcomeBack* welcomeBack(eng::World& world);

}  // namespace gf
