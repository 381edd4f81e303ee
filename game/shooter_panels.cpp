// The booster panel and the lamp offer of the level scene.
#include "game/shooter_panels.h"

#include <string>

#include "engine/object.h"
#include "engine/ui.h"
#include "shooter/boost_shop.h"
#include "shooter/extra_booster_offer.h"
#include "shooter/shooter_hud.h"
#include "shooter/shooter_level.h"
#include "ui/rolling_figure.h"
#include "ui/widgets.h"

namespace bub {
namespace {

const eng::Color kGold = eng::Color::rgba8(255, 224, 120);
const eng::Color kWarn = eng::Color::rgba8(255, 150, 130);

eng::Text* text(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& words,
                eng::Vec3 pos, eng::Vec2 size, float fontSize, eng::Color color = eng::Color::white(), bool bold = false) {
  gf::ui::TextDef def;
  def.name = name;
  def.text = words;
  def.pos = pos;
  def.size = size;
  def.fontSize = fontSize;
  def.color = color;
  def.bold = bold;
  return gf::ui::text(world, parent, def);
}

eng::Image* picture(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& sprite,
                    eng::Vec3 pos, eng::Vec2 size) {
  gf::ui::ImageDef def;
  def.name = name;
  def.sprite = sprite;
  def.pos = pos;
  def.size = size;
  return gf::ui::image(world, parent, def);
}

eng::Button* button(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& label,
                    eng::Vec3 pos, eng::ObjRef target, const std::string& op, const std::string& sprite,
                    eng::Vec2 size = {420, 130}) {
  gf::ui::ButtonDef def;
  def.name = name;
  def.label = label;
  def.pos = pos;
  def.size = size;
  def.target = target;
  def.op = op;
  def.sprite = sprite;
  def.labelSize = 42;
  return gf::ui::button(world, parent, def);
}

// "You have [icon] N" under a panel, following the stored balance.
void balanceLine(eng::World& world, eng::GameObject* panel, bool gems, float y) {
  eng::GameObject* row = gf::ui::object(world, panel, {.name = "Balance", .pos = {0, y, 0}, .size = {600, 60}});
  text(world, row, "Label", "You have", {-110, 0, 0}, {240, 60}, 36);
  picture(world, row, "Icon", gems ? "Icons/gem" : "Icons/coin", {40, 0, 0}, {56, 56});
  text(world, row, "Amount", "", {150, 0, 0}, {160, 60}, 40, kGold, true)->gameObject().add<gf::COINSGEMS>()->isgems =
      gems;
}

}  // namespace

void buildBoostShop(eng::World& world, eng::GameObject* canvas) {
  gf::ui::PanelDef def;
  def.name = "BoostShop";
  def.title = "BOOSTER";
  def.size = {860, 1180};
  gf::ui::Panel p = gf::ui::panel(world, canvas, def);
  eng::GameObject* root = p.root;
  auto* shop = root->add<gf::BoostShop>();
  shop->def.prices = ShooterLevelDef{}.boostPrices;
  const eng::ObjRef self = root->ref();

  eng::Image* frame = picture(world, root, "IconFrame", "UI/tile", {0, 300, 0}, {220, 220});
  shop->icon = picture(world, &frame->gameObject(), "Icon", "", {}, {150, 150})->gameObject().ref();
  shop->title = p.title->gameObject().ref();
  shop->description = text(world, root, "Description", "", {0, 85, 0}, {760, 200}, 46, eng::Color::white(), true)
                          ->gameObject()
                          .ref();

  eng::Button* buy = button(world, root, "BuyBtn", "", {0, -100, 0}, self, "BuyBoost", "UI/button_green", {460, 140});
  eng::GameObject& b = buy->gameObject();
  text(world, &b, "Word", "BUY", {-90, 4, 0}, {180, 80}, 46, eng::Color::white(), true);
  picture(world, &b, "Coin", "Icons/coin", {40, 4, 0}, {60, 60});
  shop->price = text(world, &b, "Price", "", {130, 4, 0}, {120, 80}, 46, eng::Color::white(), true)->gameObject().ref();

  eng::Button* video = button(world, root, "VideoBtn", "", {0, -260, 0}, self, "WatchVideo", "UI/button_blue", {460, 140});
  eng::GameObject& v = video->gameObject();
  text(world, &v, "Word", "FREE: WATCH", {-30, 22, 0}, {400, 60}, 38, eng::Color::white(), true);
  eng::GameObject* count = gf::ui::object(world, &v, {.name = "Count", .pos = {0, -28, 0}, .size = {400, 50}});
  shop->videtime = text(world, count, "Videos", "", {-90, 0, 0}, {80, 50}, 36, kGold, true)->gameObject().ref();
  text(world, count, "Word", "more videos", {60, 0, 0}, {240, 50}, 32);
  shop->note = text(world, root, "Note", "", {0, -360, 0}, {760, 56}, 34, kWarn, true)->gameObject().ref();

  balanceLine(world, root, false, -425);
  button(world, root, "CloseBtn", "CLOSE", {0, -522, 0}, self, "Close", "UI/button_red", {340, 100});

  // While the panel is up the booster buttons step aside, so none is pressed twice.
  if (eng::GameObject* row = canvas->find("Boosters")) root->add<gf::changeboosteroff>()->changebtn = row->ref();
}

void buildBoosterOffer(eng::World& world, eng::GameObject* canvas) {
  gf::ui::PanelDef def;
  def.name = "BoosterOffer";
  def.title = "CHARGE THE LAMP";
  def.size = {860, 1180};
  gf::ui::Panel p = gf::ui::panel(world, canvas, def);
  eng::GameObject* root = p.root;
  auto* offer = root->add<gf::TembryExtraBooster>();
  const eng::ObjRef self = root->ref();

  eng::Image* frame = picture(world, root, "IconFrame", "UI/tile", {0, 300, 0}, {220, 220});
  offer->icon = picture(world, &frame->gameObject(), "Icon", "", {}, {120, 160})->gameObject().ref();
  offer->description = text(world, root, "Description", "", {0, 80, 0}, {760, 200}, 44, eng::Color::white(), true)
                           ->gameObject()
                           .ref();

  eng::Button* buy = button(world, root, "BuyBtn", "", {0, -100, 0}, self, "BuyBooster", "UI/button_green", {460, 140});
  eng::GameObject& b = buy->gameObject();
  text(world, &b, "Word", "BUY", {-90, 4, 0}, {180, 80}, 46, eng::Color::white(), true);
  picture(world, &b, "Gem", "Icons/gem", {40, 4, 0}, {60, 60});
  offer->cointxt = text(world, &b, "Price", "", {130, 4, 0}, {120, 80}, 46, eng::Color::white(), true)->gameObject().ref();

  eng::Button* video = button(world, root, "VideoBtn", "", {0, -260, 0}, self, "WatchVideo", "UI/button_blue", {460, 140});
  eng::GameObject& v = video->gameObject();
  text(world, &v, "Word", "FREE: WATCH", {-30, 22, 0}, {400, 60}, 38, eng::Color::white(), true);
  eng::GameObject* count = gf::ui::object(world, &v, {.name = "Count", .pos = {0, -28, 0}, .size = {400, 50}});
  offer->videotxt = text(world, count, "Videos", "", {-90, 0, 0}, {80, 50}, 36, kGold, true)->gameObject().ref();
  text(world, count, "Word", "more videos", {60, 0, 0}, {240, 50}, 32);
  offer->note = text(world, root, "Note", "", {0, -360, 0}, {760, 56}, 34, kWarn, true)->gameObject().ref();

  balanceLine(world, root, true, -425);
  button(world, root, "CloseBtn", "CLOSE", {0, -522, 0}, self, "Close", "UI/button_red", {340, 100});

  // Each lamp: its "+" opens the offer while charging, its hint the first time it is full.
  eng::GameObject* lamps = canvas->find("Lamps");
  for (int i = 0; lamps && i < lamps->childCount() && i < gf::kOfferLamps; ++i) {
    eng::GameObject* lamp = lamps->child(i);
    offer->lamps[static_cast<std::size_t>(i)] = lamp->ref();
    gf::ui::ButtonDef plus;
    plus.name = "Plus";
    plus.pos = {20, 50, 0};
    plus.size = {56, 56};
    plus.sprite = "UI/button_green";
    plus.label = "+";
    plus.labelSize = 44;
    eng::Button* pb = gf::ui::button(world, lamp, plus);
    auto* pv = pb->gameObject().add<gf::plusval>();
    pv->panelPlus = root->ref();
    pv->val = i;
    pb->addHandler(pb->gameObject().ref(), "Open");
  }
}

}  // namespace bub
