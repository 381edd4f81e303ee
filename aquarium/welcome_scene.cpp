// The aquarium's parts that deal with the player rather than the fish: the play clock's
// display, the welcome back with the name field, the "while you were away" panel and
// the return reminder.
#include "aquarium/welcome_scene.h"

#include <string>

#include "aquarium/away_panel.h"
#include "aquarium/play_clock.h"
#include "aquarium/return_reminder.h"
#include "aquarium/static_functions_tembry.h"
#include "aquarium/welcome_back.h"
#include "core/fish_scene.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "progression/feedback_anims.h"
#include "ui/widgets.h"

namespace gf {
namespace {

constexpr int kWelcomeSortingOrder = 45;  // above the hints and the shop, below the messages
constexpr float kTypingSeconds = 0.04f;    // per letter of the greeting
const eng::Color kInk = eng::Color::rgba8(40, 52, 70);

// The clock under the top bar's right end: the minutes and what they are.
void buildClockDisplay(eng::World& w, eng::GameObject* hud) {
  gf::ui::ObjectDef group;
  group.name = "PlayClock";
  group.pos = {0, 742, 0};
  group.size = {240, 60};
  eng::GameObject* clock = gf::ui::object(w, hud, group);
  // A dark well behind, as under the top bar's counters: white over the bright water
  // alone is hard to read.
  gf::ui::image(w, clock, {.name = "Well", .size = {290, 76}, .sprite = "UI/counter_well"});
  gf::ui::TextDef minutes;
  minutes.name = "Timer";
  minutes.pos = {-70, 0, 0};
  minutes.size = {110, 56};
  minutes.fontSize = 38;
  minutes.bold = true;
  minutes.align = eng::TextAlign::Right;
  minutes.wrap = false;
  eng::Text* timer = gf::ui::text(w, clock, minutes);
  gf::ui::TextDef caption;
  caption.name = "Caption";
  caption.pos = {55, 0, 0};
  caption.size = {130, 64};  // two lines of 28
  caption.text = "min played";
  caption.fontSize = 28;
  caption.align = eng::TextAlign::Left;
  gf::ui::text(w, clock, caption);

  // The clock itself is a scene root so it can outlive the scene.
  auto* playClock = eng::create(w, "InGameTime")->add<InGameTime>();
  playClock->Timer = eng::CompRef<eng::Text>(timer->gameObject().ref());
}

// One greeting variant: a panel with the guide, the words and an OK button.
eng::GameObject* buildVariant(eng::World& w, eng::GameObject* root, int n, eng::ObjRef welcome,
                              eng::CompRef<eng::Text>* words) {
  static const char* const kPictures[] = {"Turtle/0", "Fish/1", "Icons/coin"};
  gf::ui::PanelDef def;
  def.name = "Welcome" + std::to_string(n);
  def.sprite = "UI/message_panel";
  def.size = {900, 760};
  def.pos = {0, 60, 0};
  gf::ui::Panel panel = gf::ui::panel(w, root, def);
  gf::ui::ImageDef picture;
  picture.name = "Picture";
  picture.pos = {0, 300, 0};
  picture.size = n == 0 ? eng::Vec2{300, 250} : eng::Vec2{220, 180};
  picture.sprite = kPictures[n % 3];
  gf::ui::image(w, panel.root, picture);
  gf::ui::TextDef text;
  text.name = "Text";
  text.pos = {0, 130, 0};
  text.size = {820, 170};
  text.fontSize = 44;
  text.bold = true;
  text.color = kInk;
  eng::Text* said = gf::ui::text(w, panel.root, text);
  *words = eng::CompRef<eng::Text>(said->gameObject().ref());
  // The turtle's words come letter by letter, with the typing clip.
  auto* typing = said->gameObject().add<gf::modifiedtypwriter>();
  typing->delayBetweenSymbols = kTypingSeconds;
  typing->typeSoundEffects = {"taping"};
  gf::ui::ButtonDef ok;
  ok.name = "OkBtn";
  ok.pos = {0, -235, 0};
  ok.label = "Let's go";
  ok.target = welcome;
  ok.op = "CloseWelcome";
  gf::ui::button(w, panel.root, ok);
  return panel.root;
}

// The name field under the greeting: tap it, type, press Enter (or tap elsewhere).
eng::GameObject* buildNameField(eng::World& w, eng::GameObject* root, eng::ObjRef care) {
  gf::ui::ObjectDef group;
  group.name = "NameField";
  group.pos = {0, -90, 0};
  group.size = {640, 110};
  group.shown = false;
  eng::GameObject* holder = gf::ui::object(w, root, group);
  gf::ui::TextDef caption;
  caption.name = "Caption";
  caption.pos = {0, 72, 0};
  caption.size = {640, 50};
  caption.text = "Your name:";
  caption.fontSize = 34;
  caption.color = kInk;
  gf::ui::text(w, holder, caption);
  gf::ui::ImageDef box;
  box.name = "Field";
  box.size = {640, 100};
  box.sprite = "UI/tile";
  box.color = eng::Color::rgba8(60, 90, 130);  // dark enough for the white text, dimmed or not
  box.takesTaps = true;
  eng::Image* field = gf::ui::image(w, holder, box);
  gf::ui::TextDef shown;
  shown.name = "Text";
  shown.size = {600, 90};
  shown.fontSize = 44;
  shown.color = eng::Color::white(128.0f / 255.0f);
  shown.wrap = false;
  eng::Text* text = gf::ui::text(w, &field->gameObject(), shown);
  auto* input = field->gameObject().add<eng::InputField>();
  input->placeholder = "tap to type";
  input->characterLimit = 16;
  input->textComponent = eng::CompRef<eng::Text>(text->gameObject().ref());
  input->onBeginEdit.push_back({care, "AgainEdit", {}, {}});
  input->onEndEdit.push_back({care, "EndEditing", {}, {}});
  if (eng::GameObject* c = care.get())
    if (auto* tembry = c->get<StaticFunctionsTembry>()) tembry->playerNameText = text->gameObject().ref();
  return holder;
}

void buildAwayPanel(eng::World& w, eng::GameObject* panels, eng::ObjRef fishContainer, AwayPanel** out) {
  eng::GameObject* holder = eng::create(w, "Away", panels);
  auto* holderCanvas = holder->add<eng::Canvas>();
  holderCanvas->sortingLayer = "UI";
  holderCanvas->sortingOrder = kWelcomeSortingOrder;
  holder->transform().size = {1080, 1920};
  gf::ui::PanelDef def;
  def.name = "AwayPanel";
  def.title = "While you were away";
  def.sprite = "UI/message_panel";
  def.size = {920, 1000};
  def.titleSize = 60;  // the title's width with a margin inside the panel's border
  gf::ui::Panel panel = gf::ui::panel(w, holder, def);
  panel.title->color = kInk;
  gf::ui::TextDef body;
  body.name = "Body";
  body.pos = {0, 20, 0};
  body.size = {800, 640};
  body.fontSize = 44;
  body.color = kInk;
  eng::Text* words = gf::ui::text(w, panel.root, body);
  auto* away = holder->add<AwayPanel>();
  away->panel = panel.root->ref();
  away->body = eng::CompRef<eng::Text>(words->gameObject().ref());
  away->fishContainer = fishContainer;
  gf::ui::ButtonDef ok;
  ok.name = "CloseBtn";
  ok.pos = {0, -400, 0};
  ok.label = "Got it";
  ok.target = holder->ref();
  ok.op = "Close";
  gf::ui::button(w, panel.root, ok);
  *out = away;
}

}  // namespace

void buildWelcomePart(eng::World& world, FishScene& scene) {
  eng::GameObject* hud = scene.hud.get();
  eng::GameObject* panels = scene.panels.get();
  if (!hud || !panels) return;
  eng::create(world, "ReturnReminder")->add<ReturnReminder>();
  buildClockDisplay(world, hud);

  AwayPanel* away = nullptr;
  buildAwayPanel(world, panels, scene.fishContainer, &away);

  eng::GameObject* root = eng::create(world, "Welcome", panels);
  auto* rootCanvas = root->add<eng::Canvas>();
  rootCanvas->sortingLayer = "UI";
  rootCanvas->sortingOrder = kWelcomeSortingOrder;
  root->transform().size = {1080, 1920};
  auto* welcome = root->add<WelcomeBack>();
  for (int n = 0; n < 3; ++n) {
    eng::CompRef<eng::Text> words;
    eng::GameObject* variant = buildVariant(world, root, n, root->ref(), &words);
    welcome->msgs.push_back(variant->ref());
    welcome->msgstxt.push_back(words);
    if (eng::Text* t = words.get())
      if (auto* typing = t->gameObject().get<modifiedtypwriter>()) typing->audioSourceForTypeEffect = scene.soundBank;
  }
  welcome->nameField = buildNameField(world, root, scene.supplies)->ref();
  welcome->awayPanel = eng::CompRef<AwayPanel>(away->gameObject().ref());
  if (eng::GameObject* supplies = scene.supplies.get())
    if (auto* care = supplies->get<StaticFunctionsTembry>()) welcome->fungusObj = care->visualEffect;
}

}  // namespace gf
