// Building the aquarium's service panels and buttons.
#include "services/services_part.h"

#include <string>
#include <vector>

#include "core/fish_scene.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "services/ad_placements.h"
#include "services/feedback_mail.h"
#include "services/main_page.h"
#include "services/share_funcs.h"
#include "services/video_panels.h"
#include "services/video_reward.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// The left column under the quest button (the supplies panel opens on the right).
constexpr float kSideButtonX = -430;
// Both side buttons are 100 tall and their positions lie 120 apart (515 and 395), which leaves a
// gap of 20. Change one height or position and the other has to follow.
constexpr float kVideoButtonY = 515;
constexpr float kMoreButtonY = 395;

// The tap is given as data, a target object plus an operation name, instead of a closure. The
// compiler can't check that name, so renaming an operation means searching for its string here
// too.
eng::GameObject* buttonOn(eng::World& w, eng::GameObject* parent, const char* name, const char* label,
                          eng::Vec3 pos, eng::ObjRef target, const char* op, const char* sprite = "UI/button_blue",
                          eng::Vec2 size = {640, 110}, float labelSize = 42) {
  ui::ButtonDef b;
  b.name = name;
  b.label = label;
  b.pos = pos;
  b.size = size;
  b.sprite = sprite;
  b.target = target;
  b.op = op;
  b.labelSize = labelSize;
  // The object is handed back for a caller that must add to it, as the free-coins button does with
  // its own component.
  return &ui::button(w, parent, b)->gameObject();
}

// Lays out the title and words the panels here share and leaves the buttons to the caller, who
// places them by hand below the words. A caller that adds more buttons passes a greater height.
ui::Panel smallPanel(eng::World& w, eng::GameObject* parent, const char* name, const char* title, const char* words,
                     float height = 760) {
  ui::PanelDef def;
  def.name = name;
  def.title = title;
  def.size = {860, height};
  def.sprite = "UI/panel_small";
  def.titleSize = 58;
  ui::Panel p = ui::panel(w, parent, def);
  ui::TextDef t;
  t.name = "Words";
  t.text = words;
  t.fontSize = 42;
  t.size = {760, 220};
  // The words keep a fixed distance from the top edge whatever the height: 760 gives y = 80 and
  // 900 gives y = 150. Buttons don't move with them, so their positions must be chosen for the
  // height passed.
  t.pos = {0, height / 2 - 300, 0};
  ui::text(w, p.root, t);
  return p;
}

void buildMainPage(eng::World& w, eng::GameObject* panels) {
  eng::GameObject* pageObj = ui::object(w, panels, {"MainPage", {}, {1080, 1920}, true});
  auto* page = pageObj->add<MainPageFunctions>();
  // The page functions sit on the page object and not on the three panels, so the buttons inside
  // those panels target this handle.
  const eng::ObjRef me = pageObj->ref();

  ui::Panel privacy = smallPanel(w, pageObj, "PrivacyPanel", "Your Privacy",
                                 "Glimmerfin keeps your aquarium on this computer. Read how adverts and outside services "
                                 "use your data before you play.",
                                 900);
  buttonOn(w, privacy.root, "PrivacyBtn", "Privacy Policy", {0, -60, 0}, me, "PrivacyPolicyLink");
  buttonOn(w, privacy.root, "TermsBtn", "Terms of Use", {0, -180, 0}, me, "TermsOfUseLink");
  buttonOn(w, privacy.root, "AcceptBtn", "Accept", {0, -320, 0}, me, "CloseGDPRPanel", "UI/button_green");
  // The component learns of a panel through a handle like this one, set after the panel is built.
  // The rate and exit panels below are handed over the same way.
  page->GDPRPanel = privacy.root->ref();

  ui::Panel rate = smallPanel(w, pageObj, "RatePanel", "Enjoying Glimmerfin?",
                              "A few stars in the store help other fish keepers find the game.");
  buttonOn(w, rate.root, "RateBtn", "Rate Us", {0, -40, 0}, me, "RateUsLink", "UI/button_green");
  buttonOn(w, rate.root, "ExitBtn", "Exit Game", {0, -160, 0}, me, "ExitApplication", "UI/button_red");
  buttonOn(w, rate.root, "CloseBtn", "Keep Playing", {0, -280, 0}, me, "ClosePanel");
  page->RateUs = rate.root->ref();

  // Three buttons: the taller panel keeps the last one inside its frame.
  ui::Panel exit = smallPanel(w, pageObj, "ExitPanel", "Leave Glimmerfin?",
                              "Your fish go on living while you are away.", 900);
  // With buttons 110 tall, the lowest one at -330 reaches down to -385. The default height of 760
  // ends at -380, while 900 ends at -450.
  buttonOn(w, exit.root, "ExitBtn", "Exit Game", {0, -50, 0}, me, "ExitApplication", "UI/button_red");
  buttonOn(w, exit.root, "CloseBtn", "Keep Playing", {0, -190, 0}, me, "ClosePanel", "UI/button_green");
  buttonOn(w, exit.root, "MoreGamesBtn", "More Games", {0, -330, 0}, me, "MoreGames");
  page->ExistPanel = exit.root->ref();
}

// The names RateHolder and RatePopup form the path that buildServicesPart looks up for the back
// key, so a rename has to be made in both places.
void buildRatePopUp(eng::World& w, eng::GameObject* panels) {
  eng::GameObject* holder = ui::object(w, panels, {"RateHolder", {}, {1080, 1920}, true});
  auto* rate = holder->add<RateUs>();
  ui::Panel popup = smallPanel(w, holder, "RatePopup", "Rate Glimmerfin",
                               "Do you like your aquarium? Tell us in the store!");
  buttonOn(w, popup.root, "StoreBtn", "Rate Now", {0, -80, 0}, holder->ref(), "GoingToStore", "UI/button_green");
  buttonOn(w, popup.root, "LaterBtn", "Later", {0, -220, 0}, holder->ref(), "HideAllPanel");
  rate->oth = popup.root->ref();
}

// The form component goes on the panel's root, which is why Send targets the root. The component
// gets handles to the name text and the input box, the two parts built for it here.
eng::GameObject* buildFeedback(eng::World& w, eng::GameObject* panels) {
  ui::Panel p = smallPanel(w, panels, "FeedbackPanel", "Feedback", "", 900);
  auto* form = p.root->add<FeedbackMail>();
  ui::TextDef name;
  name.name = "UserName";
  name.text = "USER";
  name.fontSize = 44;
  name.pos = {0, 240, 0};
  name.size = {760, 70};
  form->userName = ui::text(w, p.root, name)->gameObject().ref();
  ui::ImageDef box;
  box.name = "Input";
  box.pos = {0, 60, 0};
  box.size = {760, 240};
  box.color = eng::Color::white(0.9f);
  box.takesTaps = true;  // a tap focuses the field
  // The tappable image and the input field share one object, and the typed text is a child of it.
  // The field is told about that text through textComponent.
  eng::GameObject* input = &ui::image(w, p.root, box)->gameObject();
  auto* field = input->add<eng::InputField>();
  field->placeholder = "Tell us what you think...";
  field->characterLimit = 2000;
  ui::TextDef typed;
  typed.name = "Text";
  typed.color = {0.1f, 0.1f, 0.15f, 1};
  typed.fontSize = 40;
  // Slightly smaller than the 760 by 240 box, so the typed text keeps a margin of 20 at the sides
  // and 10 above and below.
  typed.size = {720, 220};
  field->textComponent = eng::CompRef<eng::Text>(ui::text(w, input, typed)->gameObject().ref());
  form->inputFieldRef = input->ref();
  buttonOn(w, p.root, "SendBtn", "Send", {0, -170, 0}, p.root->ref(), "SendEmail", "UI/button_green");
  ui::ButtonDef close;
  close.name = "CloseBtn";
  close.label = "Close";
  close.pos = {0, -300, 0};
  close.size = {640, 110};
  close.sprite = "UI/button_blue";
  // The closure keeps a handle by value, since the local panel variable is gone by the time
  // anybody taps.
  const eng::ObjRef panel = p.root->ref();
  close.onTap = [panel] { ui::hide(panel); };
  ui::button(w, p.root, close);
  return p.root;
}

// Takes handles to the page and the feedback panel, so both must be built before this menu.
eng::GameObject* buildMoreMenu(eng::World& w, eng::GameObject* panels, eng::ObjRef page, eng::ObjRef feedback) {
  ui::PanelDef def;
  def.name = "MorePanel";
  def.title = "More";
  def.size = {860, 1560};
  def.sprite = "UI/panel";
  ui::Panel p = ui::panel(w, panels, def);
  p.root->add<StaticFuncsShare>();
  const eng::ObjRef me = p.root->ref();
  struct Entry {
    const char* name;
    const char* label;
    eng::ObjRef target;
    const char* op;
  };
  // The target decides which component answers: entries with me go to the share functions on this
  // panel, entries with page go to the main page. The order here is the order on screen.
  const std::vector<Entry> entries = {
      {"ScreenshotBtn", "Save Screenshot", me, "ShareImage"},
      {"LoginBtn", "Social Log In", me, "FaceBookLogin"},
      {"LogoutBtn", "Social Log Out", me, "FaceBookLogout"},
      {"ShareLinkBtn", "Post The Game", me, "Share"},
      {"SharePhotoBtn", "Post A Screenshot", me, "ShareScreenShot"},
      {"RateBtn", "Rate Us", page, "RateUsLink"},
      {"MoreGamesBtn", "More Games", page, "MoreGames"},
      {"PrivacyBtn", "Privacy Policy", page, "PrivacyPolicyLink"},
      {"TermsBtn", "Terms of Use", page, "TermsOfUseLink"},
  };
  // Nine entries step down by 122 from 560, the last at -416, and leave y at -538 for the feedback
  // button. Close then lands at -678 and its lower edge at -733, inside a panel that ends at -780.
  // One more entry would push Close to -855, past the frame, unless the height or the step
  // changes.
  float y = 560;
  for (const Entry& e : entries) {
    buttonOn(w, p.root, e.name, e.label, {0, y, 0}, e.target, e.op);
    y -= 122;
  }
  ui::ButtonDef fb;
  fb.name = "FeedbackBtn";
  fb.label = "Send Feedback";
  fb.pos = {0, y, 0};
  fb.size = {640, 110};
  fb.sprite = "UI/button_blue";
  fb.labelSize = 42;
  // Hides this menu before showing the form, so the two panels don't stay open on top of each
  // other.
  fb.onTap = [me, feedback] {
    ui::hide(me);
    ui::show(feedback, true);
  };
  ui::button(w, p.root, fb);
  y -= 140;
  ui::ButtonDef close;
  close.name = "CloseBtn";
  close.label = "Close";
  close.pos = {0, y, 0};
  close.size = {640, 110};
  close.sprite = "UI/button_green";
  close.onTap = [me] { ui::hide(me); };
  ui::button(w, p.root, close);
  return p.root;
}

}  // namespace

// Order matters here: the feedback panel and the main page come before the menu that links to
// them, and the rate pop-up comes before its lookup at the end.
void buildServicesPart(eng::World& world, FishScene& scene) {
  eng::GameObject* panels = scene.panels.get();
  eng::GameObject* hud = scene.hud.get();
  // A scene without a panels root or a HUD gets none of these parts, as everything below hangs
  // under one of the two.
  if (!panels || !hud) return;
  eng::GameObject* loads = eng::create(world, "AdsInit", panels);
  loads->add<Ads_Initialization>();

  eng::GameObject* feedback = buildFeedback(world, panels);
  buildMainPage(world, panels);
  // buildMainPage returns nothing, so the page is found again by the name it was given there.
  eng::GameObject* page = panels->find("MainPage");
  eng::GameObject* more = buildMoreMenu(world, panels, page->ref(), feedback->ref());
  buildRatePopUp(world, panels);

  buildVideoPanels(world, panels);

  // The free coins: a video, paid through "VideoWatches".
  eng::GameObject* video = buttonOn(world, hud, "VideoCoinsBtn", "+50 Video", {kSideButtonX, kVideoButtonY, 0}, {},
                                    "WatchRewardedVideo", "UI/button", {220, 100}, 34);
  video->add<RewadedAdCaller>();
  // The button was made with an empty target because its own object did not exist yet. The first
  // click entry, the one carrying WatchRewardedVideo, is now pointed at the object that holds the
  // caller component.
  if (auto* b = video->get<eng::Button>()) b->onClick.front().target = video->ref();
  const eng::ObjRef moreRef = more->ref();
  ui::ButtonDef moreBtn;
  moreBtn.name = "MoreBtn";
  moreBtn.label = "More";
  moreBtn.pos = {kSideButtonX, kMoreButtonY, 0};
  moreBtn.size = {220, 100};
  moreBtn.sprite = "UI/button_blue";
  moreBtn.onTap = [moreRef] { ui::show(moreRef, true); };
  ui::button(world, hud, moreBtn);

  // The back key closes the rate pop-up first (its button is "Later"), then the topmost
  // panel with a close button, hint or message of the scene.
  auto* mainPage = page->get<MainPageFunctions>();
  // The pop-up has to exist by now, because the result of the lookup is used at once.
  mainPage->closables.push_back({panels->find("RateHolder/RatePopup")->ref(), ""});
  mainPage->panelsRoot = panels->ref();
}

}  // namespace gf
