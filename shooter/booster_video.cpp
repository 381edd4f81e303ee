// Asking for a video for a booster or a lamp.
#include "shooter/booster_video.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "services/rewarded_video.h"
#include "shooter/shooter_sounds.h"

namespace gf {
namespace {

void sayOnNote(eng::ObjRef note, const std::string& words) {
  if (eng::GameObject* g = note.get())
    if (auto* t = g->get<eng::Text>()) t->text = words;
}

}  // namespace

void askForBoosterVideo(eng::World& world, BoosterVideoDef def) {
  bub::playShooterSound(world, bub::clip::kClick);
  RewardedVideo& video = rewardedVideo(world);
  sayOnNote(def.note, "");
  if (!video.offered()) {
    sayOnNote(def.note, "No video available");
    return;
  }
  const eng::ObjRef note = def.note;
  video.request(def.placement, [note, closed = std::move(def.closedText),
                                watched = std::move(def.watched)](VideoOutcome outcome) {
    if (!note.get()) return;  // the panel has gone with its scene
    if (outcome == VideoOutcome::Watched) {
      if (watched) watched();
      return;
    }
    eng::logInfo("bubbles", std::string("video ended without a reward: ") + videoOutcomeName(outcome));
    sayOnNote(note, outcome == VideoOutcome::Closed      ? closed
                    : outcome == VideoOutcome::NoNetwork ? "No network"
                                                         : "No video available");
  });
}

}  // namespace gf
