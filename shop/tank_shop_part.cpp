// Building the tank page of the shop.
#include "shop/tank_shop_part.h"

#include <string>

#include "core/fish_scene.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shop/back_next_shop.h"
#include "shop/locker_levler.h"
#include "shop/shop_content.h"
#include "ui/sound_off.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// Builds the shop's tank page: one child page per tank, and around them the arrows, capacity text,
// price tag and buttons that the tanks share. buildTankPage adds a BackNextShop to the page, fills
// its tables and hands it references to the widgets, while the buttons send their operations to
// the page by name. The loop over the tanks fills DataForNext and bgImges together, so index n
// means the same tank in both. A locked tank's cover is a child of that tank's own page, so it
// shows and hides with it.
constexpr float kPictureY = 300;
constexpr eng::Vec2 kPictureSize{810, 480};
constexpr float kArrowX = 460;

eng::Text* words(eng::World& w, eng::GameObject* parent, const char* name, const std::string& s, eng::Vec3 at,
                 eng::Vec2 size, float font, bool bold = false) {
  ui::TextDef def;
  def.name = name;
  def.text = s;
  def.pos = at;
  def.size = size;
  def.fontSize = font;
  def.bold = bold;
  return ui::text(w, parent, def);
}

eng::GameObject* labelled(eng::World& w, eng::GameObject* parent, const char* name, const char* label, eng::Vec3 at,
                          const char* sprite, eng::ObjRef target, const char* op) {
  ui::ButtonDef def;
  def.name = name;
  def.label = label;
  def.pos = at;
  def.size = {300, 120};
  def.sprite = sprite;
  def.target = target;
  def.op = op;
  return &ui::button(w, parent, def)->gameObject();
}

// The level cover over a tank page's buttons while the player's level is below it.
void levelCover(eng::World& w, eng::GameObject* tankPage, int level) {
  eng::GameObject* lock = eng::create(w, "Lock", tankPage);
  ui::BlockerDef cover;
  cover.name = "Cover";
  // Centre -260 and height 560 span y from -540 to 20. That lies over Buy and Use at -340 but
  // below the arrows at 300, so the player can still flip past a locked tank.
  cover.pos = {0, -260, 0};
  cover.size = {1000, 560};
  cover.color = {0.05f, 0.08f, 0.15f, 0.85f};
  eng::GameObject& c = ui::tapBlocker(w, lock, cover)->gameObject();
  ui::ImageDef icon;
  icon.name = "Icon";
  icon.sprite = "Icons/lock";
  icon.pos = {0, 60, 0};
  icon.size = {120, 120};
  words(w, &c, "Label", "Opens at level " + std::to_string(level), {0, -60, 0}, {800, 80}, 50, true);
  ui::image(w, &c, icon);
  auto* locker = lock->add<LockerLevler>();
  locker->unLockAt = level;
  locker->bg = true;
  locker->Caller = true;
  // buyBtn receives the cover here, not a button. The component sits on the parent Lock object,
  // which stays active even if the cover is switched off.
  locker->buyBtn = c.ref();
}

}  // namespace

void buildTankPage(eng::World& w, eng::GameObject& page, const ShopContent& content, const FishScene& scene) {
  const TankTables& tanks = content.tanks;
  auto* shop = page.add<BackNextShop>();
  shop->description = tanks.description;
  shop->price = tanks.price;
  const eng::ObjRef self = page.ref();
  eng::GameObject* bg = scene.background.get();
  for (int n = 0; n < tanks.count(); ++n) {
    eng::GameObject* p = eng::create(w, "Tank" + std::to_string(n), &page);
    ui::ImageDef pic;
    pic.name = "Picture";
    pic.sprite = "TankPreview/" + std::to_string(n);
    pic.pos = {0, kPictureY, 0};
    pic.size = kPictureSize;
    ui::image(w, p, pic);
    // names is indexed without a check, so it needs an entry for every n below tanks.count().
    words(w, p, "Name", tanks.names[static_cast<std::size_t>(n)], {0, 590, 0}, {700, 80}, 56, true);
    const auto k = static_cast<std::size_t>(n);
    // A tank beyond the end of levelstank, or with a level of 1 or less, gets no cover. The size
    // test must come first to keep the index in range.
    if (k < content.unlock.levelstank.size() && content.unlock.levelstank[k] > 1)
      levelCover(w, p, content.unlock.levelstank[k]);
    // The tank pages share one spot, so only Tank0 starts active; two active pages would overlap.
    p->setActive(n == 0);
    shop->DataForNext.push_back(p->ref());
    shop->bgImges.push_back("Tank/" + std::to_string(n));
  }
  ui::ButtonDef arrow;
  arrow.size = {110, 110};
  arrow.name = "Back";
  arrow.sprite = "Icons/back";
  arrow.pos = {-kArrowX, kPictureY, 0};
  arrow.target = self;
  arrow.op = "BackAuqrm";
  shop->backBtn = ui::button(w, &page, arrow)->gameObject().ref();
  // The same definition is reused: size and target carry over from Back, so whatever differs has
  // to be set again here.
  arrow.name = "Next";
  arrow.sprite = "Icons/next";
  arrow.pos = {kArrowX, kPictureY, 0};
  arrow.op = "NextAuqrm";
  shop->nextBtn = ui::button(w, &page, arrow)->gameObject().ref();

  shop->aquriumText = words(w, &page, "Capacity", "", {0, -10, 0}, {900, 140}, 50)->gameObject().ref();
  eng::GameObject* tag = eng::create(w, "PriceTag", &page);
  // Children are placed relative to the tag, so Buy at -150 lands at -190 - 150 = -340, the same
  // place as Use and InUse. Moving the tag moves Buy away from them.
  tag->transform().localPosition() = {0, -190, 0};
  ui::ImageDef coin;
  coin.name = "Coin";
  coin.sprite = "Icons/coin";
  coin.pos = {-90, 0, 0};
  coin.size = {80, 80};
  ui::image(w, tag, coin);
  eng::Text* price = words(w, tag, "Price", "", {90, 0, 0}, {220, 80}, 56, true);
  price->align = eng::TextAlign::Left;
  shop->priceText = price->gameObject().ref();
  labelled(w, tag, "Buy", "BUY", {0, -150, 0}, "UI/button_green", self, "SelectedBackground");
  // Buy and Use run the same operation with no argument, so SelectedBackground itself has to tell
  // a purchase from a switch of tanks.
  shop->useBtn = labelled(w, &page, "Use", "Use", {0, -340, 0}, "UI/button_blue", self, "SelectedBackground")->ref();
  // A picture rather than a button, as the tank on show has nothing left to select.
  ui::ImageDef inUse;
  inUse.name = "InUse";
  inUse.sprite = "UI/button";
  inUse.pos = {0, -340, 0};
  inUse.size = {300, 120};
  eng::GameObject& mark = ui::image(w, &page, inUse)->gameObject();
  ui::LabelDef l;
  l.text = "In use";
  ui::label(w, mark, l);
  shop->acqupiedBtn = mark.ref();

  // The tank pages draw last, so a level cover lies over the buttons it locks.
  for (const eng::ObjRef& p : shop->DataForNext)
    if (eng::GameObject* o = p.get()) o->setSiblingIndex(page.childCount() - 1);

  shop->bgImg = scene.background;
  shop->bgSound = scene.music;
  if (eng::GameObject* music = scene.music.get())
    if (auto* switcher = music->get<SoundOff>()) shop->bgClip = switcher->bg;
  // Done after the loop has filled bgImges, so the background gets an entry for every tank.
  if (bg) bg->add<BacckgroundDb>()->bgImges = shop->bgImges;
}

}  // namespace gf
