// Asking for a video for a booster or a lamp.
#include "shooter/booster_video.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "services/rewarded_video.h"
#include "shooter/shooter_sounds.h"
#include "ui/widgets.h"

namespace gf {
// Asks for a rewarded video and turns its outcome into either the grant or a line on the panel's
// note. The outcome arrives in a callback that owns its note reference, text and grant, as def
// does not outlive this call. The note also stands for the panel: if it does not resolve, neither
// grant nor message follows, so a caller must set it.
void askForBoosterVideo(eng::World& world, BoosterVideoDef def) {
  bub::playShooterSound(world, bub::clip::kClick);
  RewardedVideo& video = rewardedVideo(world);
  ui::setText(def.note.get(), "");
  if (!video.offered()) {
    ui::setText(def.note.get(), "No video available");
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
    ui::setText(note.get(), outcome == VideoOutcome::Closed      ? closed
                    : outcome == VideoOutcome::NoNetwork ? "No network"
                                                         : "No video available");
  });
}

}  // namespace gf
