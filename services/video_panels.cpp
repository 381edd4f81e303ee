// The rewarded video's question panels, the touch-to-message helper and the card swap.
#include "services/video_panels.h"

#include "core/sound_bank.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world_calls.h"
#include "services/video_reward.h"
#include "ui/confirm_question.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// Shows the rewarded video's questions and carries out their answers. buildVideoPanels() makes one
// root object with a StaticRef and three question panels whose buttons name operations of that
// StaticRef, so a press comes back to it by name. Start() publishes the component in a slot kept
// per world, where staticRef() finds it. The Yes answer asks for a video but does not choose who
// is paid: the callback object has to be set elsewhere.
struct StaticRefInstance {
  eng::CompRef<StaticRef> instnace;
};

// A question on the video panels' light picture; every answer acts on the panels' owner.
eng::GameObject* questionPanel(eng::World& w, eng::GameObject* root, const char* name, const char* title,
                               const char* words, std::vector<QuestionAnswerDef> answers) {
  QuestionDef def;
  def.name = name;
  def.title = title;
  def.message = words;
  def.messageName = "Text";
  def.sprite = "UI/message_panel";
  def.wordsColor = eng::Color::rgba8(40, 52, 70);
  // Answers send their operations to the object that holds StaticRef, so each `op` has to match a
  // name in its registerOps().
  def.target = root->ref();
  def.answers = std::move(answers);
  return buildQuestion(w, root, def).root;
}

}  // namespace

StaticRef* staticRef(eng::World& world) { return eng::context<StaticRefInstance>(world).instnace.get(); }

void StaticRef::Start() { context<StaticRefInstance>().instnace = eng::CompRef<StaticRef>(object()); }

void StaticRef::OnDestroy() {
  auto& slot = context<StaticRefInstance>().instnace;
  // Cleared only while it still points here, so destroying an old StaticRef leaves a newer one
  // published.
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
  // A target that is gone or an empty message does nothing; a count of 0 from sendMessage means
  // that nothing on the target took it.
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
  // Shared by the two notices, whose OK runs the same ClosedGameObj() as the question's No, hiding
  // all three panels.
  const QuestionAnswerDef kOk{.name = "OKBtn", .label = "OK", .sprite = "UI/button_blue", .op = "ClosedGameObj"};
  eng::GameObject* root = eng::create(world, "VideoPanels", panels);
  root->transform().size = {1080, 1920};
  auto* refs = root->add<StaticRef>();
  refs->VideoConformiation =
      questionPanel(world, root, "VideoConformiation", "Watch a video?", "Watch a short video to get your reward.",
                    {{.name = "YesBtn", .label = "Yes", .sprite = "UI/button_green", .op = "WatchVideoSure"},
                     {.name = "NoBtn", .label = "No", .sprite = "UI/button_blue", .op = "ClosedGameObj"}})
          ->ref();
  refs->NoVideo =
      questionPanel(world, root, "NoVideo", "No video", "There is no video to watch right now. Try again later.",
                    {kOk})
          ->ref();
  refs->NoInternet = questionPanel(world, root, "NoInternet", "No internet",
                                   "Videos need an internet connection.", {kOk})
                         ->ref();
  return root;
}

}  // namespace gf
