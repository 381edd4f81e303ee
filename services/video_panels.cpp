// The rewarded video's question panels, the touch-to-message helper and the card swap.
#include "services/video_panels.h"

#include "core/sound_bank.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world_calls.h"
#include "services/video_reward.h"
#include "ui/widgets.h"

namespace gf {
namespace {

struct StaticRefInstance {
  eng::CompRef<StaticRef> instnace;
};

// A question panel with its words and buttons: {name, operation on the panels' owner}.
eng::GameObject* questionPanel(eng::World& w, eng::GameObject* root, const char* name, const char* title,
                               const char* words, std::initializer_list<std::pair<const char*, const char*>> buttons) {
  ui::PanelDef def;
  def.name = name;
  def.title = title;
  def.sprite = "UI/message_panel";
  def.size = {820, 520};
  ui::Panel panel = ui::panel(w, root, def);
  if (panel.title) panel.title->gameObject().transform().localPosition() = {0, 170, 0};
  ui::TextDef text;
  text.name = "Text";
  text.pos = {0, 40, 0};
  text.size = {720, 150};
  text.text = words;
  text.fontSize = 42;
  text.color = eng::Color::rgba8(40, 52, 70);
  ui::text(w, panel.root, text);
  float x = buttons.size() == 1 ? 0.0f : -180.0f;
  for (const auto& [label, op] : buttons) {
    ui::ButtonDef b;
    b.name = std::string(label) + "Btn";
    b.label = label;
    b.pos = {x, -150, 0};
    b.size = {300, 120};
    b.sprite = std::string(label) == "Yes" ? "UI/button_green" : "UI/button_blue";
    b.target = root->ref();
    b.op = op;
    ui::button(w, panel.root, b);
    x += 360;
  }
  return panel.root;
}

}  // namespace

StaticRef* staticRef(eng::World& world) { return eng::context<StaticRefInstance>(world).instnace.get(); }

void StaticRef::Start() { context<StaticRefInstance>().instnace = eng::CompRef<StaticRef>(object()); }

void StaticRef::OnDestroy() {
  auto& slot = context<StaticRefInstance>().instnace;
  if (slot.get() == this) slot = {};
}

void StaticRef::ShowConformationVideo() { ui::show(VideoConformiation, true); }
void StaticRef::ShowNoVideo() { ui::show(NoVideo, true); }
void StaticRef::ShowNoInternet() { ui::show(NoInternet, true); }

void StaticRef::ClosedGameObj() {
  ui::show(VideoConformiation, false);
  ui::show(NoVideo, false);
  ui::show(NoInternet, false);
}

void StaticRef::WatchVideoSure() {
  ui::show(VideoConformiation, false);
  CallingRewardedVideo(world(), "confirmed");
}

bool AdsClick::OnPointerDown(eng::Vec2) {
  if (eng::GameObject* target = TragetObject.get(); target && !SendMessageToTraget.empty())
    if (target->sendMessage(SendMessageToTraget) == 0)
      eng::logWarn("ads", target->name() + " has no operation " + SendMessageToTraget);
  return false;
}

void playAdvert::NextPlay() {
  playSound(world(), "CommonClick");
  ui::show(coinsPanel, true);
  ui::show(current, false);
}

eng::GameObject* buildVideoPanels(eng::World& world, eng::GameObject* panels) {
  eng::GameObject* root = eng::create(world, "VideoPanels", panels);
  root->transform().size = {1080, 1920};
  auto* refs = root->add<StaticRef>();
  refs->VideoConformiation =
      questionPanel(world, root, "VideoConformiation", "Watch a video?",
                    "Watch a short video to get your reward.", {{"Yes", "WatchVideoSure"}, {"No", "ClosedGameObj"}})
          ->ref();
  refs->NoVideo =
      questionPanel(world, root, "NoVideo", "No video", "There is no video to watch right now. Try again later.",
                    {{"OK", "ClosedGameObj"}})
          ->ref();
  refs->NoInternet = questionPanel(world, root, "NoInternet", "No internet",
                                   "Videos need an internet connection.", {{"OK", "ClosedGameObj"}})
                         ->ref();
  return root;
}

}  // namespace gf
