// The message panels (`MsgsPanel`): small panels over a dimming layer that report the
// outcome of purchases, sales and supply uses. One per aquarium scene, published as the
// process-wide instance when it starts; each message stays up until its close button.
#pragma once
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

class MsgsPanel : public eng::ComponentT<MsgsPanel> {
 public:
  static constexpr const char* kTypeName = "MsgsPanel";

  // The message objects (each hidden until shown), named as these fields in the scene.
  eng::ObjRef noCoins;             // a coin purchase lacks coins
  eng::ObjRef noGems;              // a gem purchase lacks gems
  eng::ObjRef fishGot;             // a fish was bought
  eng::ObjRef decorationGot;       // a decoration was bought
  eng::ObjRef supplyGot;           // a supply was bought
  eng::ObjRef gotlife;             // lives were bought
  eng::ObjRef capictyFull;         // no room in the tank for a fish or an egg
  eng::ObjRef nouse;               // a supply has nothing to act on
  eng::ObjRef itemExits;           // the snail or magic is already active
  eng::ObjRef noAqurium;           // scene buttons
  eng::ObjRef deletemsg;           // scene buttons
  eng::ObjRef deletemsgcurepanel;  // scene buttons
  eng::ObjRef blackLayer;          // the dimming layer behind a message
  eng::ObjRef shopPanel;           // the shop opener (an object with a `Shop` operation)

  void Start() override;
  void OnDestroy() override;

  // Shows the dimming layer and the message; never hides another message.
  void ActivePanel(eng::ObjRef message);
  // Plays "popClose", hides the dimming layer and the message (the close buttons).
  void DeActivePanel(eng::ObjRef message);
  // From a message's shop button: marks the panel layers as opened from a message,
  // plays "popClose", runs `Shop` on the message itself when it carries an opener of its
  // own page, else on `shopPanel`, and hides the message and the layer.
  void ShopOpen(eng::ObjRef message);

  // A message field by its name ("noCoins"); an empty handle for an unknown name.
  [[nodiscard]] eng::ObjRef message(std::string_view name) const;
  // The field itself (the scene set-up fills it); null for an unknown name.
  [[nodiscard]] eng::ObjRef* messageField(std::string_view name);

  static void registerOps(eng::OpBuilder<MsgsPanel>& b) {
    b.op("ActivePanel", &MsgsPanel::ActivePanel)
        .op("DeActivePanel", &MsgsPanel::DeActivePanel)
        .op("ShopOpen", &MsgsPanel::ShopOpen)
        .op("ShowMessage", &MsgsPanel::ShowMessage);
  }
  void visitRefs(const eng::RefVisitor& v) override;

 private:
  // The runner's and tools' way in: shows the message of that field name.
  void ShowMessage(const std::string& name);
};

// `MsgsPanel.instance`, or null once it is gone (callers skip a missing one).
[[nodiscard]] MsgsPanel* msgsPanel(eng::World& world);
// Shows the named message ("noCoins") when the panel exists; false when it does not
// or has no message of that name (logged).
bool showMessage(eng::World& world, std::string_view name);
// The same message worded for this case (its title and text); the next show by name says
// the message's own words again.
bool showMessage(eng::World& world, std::string_view name, const std::string& title, const std::string& text);

// The process-wide flag of the pop-up panel layers (`PanelLAyers.isfromMsg`): the next
// panel was opened from a message and goes in front.
struct PanelLayersState {
  bool isfromMsg = false;
};

}  // namespace gf

namespace gf {
struct FishScene;
// The message panels under Canvas/Panels/MsgsPanel (drawn above the other panels): the
// dimming layer "blackLayer" and one hidden message per field name, each with "Title",
// "Text", a "Close" button (DeActivePanel) and, where the texts ask for it, a "Shop"
// button (ShopOpen): Canvas/Panels/MsgsPanel/noCoins/Close.
void buildMessagePanelsPart(eng::World& world, FishScene& scene);
}  // namespace gf
