// Sharing a screenshot and posting to the social network.
#include "services/share_funcs.h"

#include "core/sound_bank.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world_calls.h"
#include "services/address_opener.h"
#include "services/clipboard.h"
#include "services/frame_read_back.h"
#include "services/png_writer.h"
#include "services/remote_config.h"
#include "services/services_process.h"
#include "ui/toast.h"
#include "ui/widgets.h"

namespace gf {

// Turns the share buttons into a saved or posted screenshot, a link post and the social log-in and
// log-out. Frame captures and posts finish in callbacks that hold the world by reference, so the
// world must outlive them. The saving path writes a PNG under the save folder through the helper
// below, which returns an empty path and fills `why` on failure; the posting path encodes the PNG
// in memory instead. The social client and its transfers are reached through the services shared
// by the world.
std::string SaveImageForSharing(eng::World& world, const FrameImage& frame, const std::string& directoryName,
                                const std::string& pictureName, std::string* why) {
  const ServicesProcess& s = services(world);
  if (s.saveDir.empty()) {
    if (why) *why = "this run has no save folder";
    return {};
  }
  const auto file = s.saveDir / directoryName / (pictureName + ".png");
  if (!writePng(frame, file, why)) return {};
  return file.string();
}

void StaticFuncsShare::ShareImage() {
  playSound(world(), "Btn");
  eng::World& w = world();
  // The capture reports through a callback, so the callback looks the object up again from this
  // reference instead of holding `this`, which could be gone by then.
  const eng::ObjRef self = object();
  captureFrame(w, [&w, self](std::optional<FrameImage> frame) {
    eng::GameObject* o = eng::resolve(w, self);
    auto* me = o ? o->get<StaticFuncsShare>() : nullptr;
    if (!frame || !frame->valid()) {
      eng::logWarn("share", "the frame could not be read; nothing shared");
      showToast(w, "Screenshot Failed");
      return;
    }
    std::string why;
    const std::string path = SaveImageForSharing(w, *frame, kShareFolder, kShareName, &why);
    if (path.empty()) {
      eng::logWarn("share", "the screenshot could not be written: " + why);
      showToast(w, "Screenshot Not Saved");
      return;
    }
    // With the button's object gone the file is still saved and the clipboard, folder and toast
    // steps still run; only the remembered path and the picture are skipped.
    if (me) {
      me->path_ = path;
      ui::show(me->img, true);
    }
    const ServicesProcess& s = services(w);
    copyToClipboard(w, std::string(kGameTitle) + " " + s.rates_us);
    if (auto& opener = eng::context<AddressOpenerSlot>(w).opener) {
      if (!opener->open("file://" + (s.saveDir / kShareFolder).string()))
        eng::logInfo("share", "the screenshot folder could not be opened");
    }
    eng::logInfo("share", "screenshot saved as " + path);
    // The toast names the file within the save folder; the log has the whole path.
    showToast(w, std::string("Screenshot saved: ") + kShareFolder + "/" + kShareName + ".png");
  });
}

void StaticFuncsShare::FaceBookLogin() {
  playSound(world(), login);
  eng::World& w = world();
  ServicesProcess& s = services(w);
  // True covers both a log-in done at once with the settings' token and a browser page just
  // opened, so loggedIn() is asked before a toast claims success.
  const bool started = s.social.logIn([&w](const std::string& address) {
    auto& opener = eng::context<AddressOpenerSlot>(w).opener;
    return opener && opener->open(address);
  });
  if (!started) showToast(w, "Log In Not Available");
  else if (s.social.loggedIn()) showToast(w, "Logged In");
}

void StaticFuncsShare::FaceBookLogout() {
  services(world()).social.logOut();
  showToast(world(), "Logged Out");
}

void StaticFuncsShare::Share() {
  eng::World& w = world();
  ServicesProcess& s = services(w);
  if (!s.social.loggedIn()) {
    s.social.shareWanted = true;
    eng::logInfo("social", "a share was asked for while logged out; nothing posted");
    return;
  }
  std::string link = s.remote.getText(remote::kLink);
  if (link.empty()) link = s.rates_us;  // the game's own page when the remote gives none
  const std::string picture = s.remote.getText(remote::kUrl);
  s.social.shareLink(*s.transfers, link, picture, [&w](bool ok, const std::string& why) {
    if (!ok) eng::logWarn("social", "link not shared: " + why);
    showToast(w, ok ? "Shared Link" : "Share Failed");
  });
}

void StaticFuncsShare::ShareScreenShot() {
  eng::World& w = world();
  // Checked before the capture, so no frame is read back for a post that would have no token.
  if (!services(w).social.loggedIn()) {
    showToast(w, "Log In To Share");
    return;
  }
  captureFrame(w, [&w](std::optional<FrameImage> frame) {
    if (!frame || !frame->valid()) {
      showToast(w, "Screenshot Failed");
      return;
    }
    ServicesProcess& s = services(w);
    s.social.postPhoto(*s.transfers, encodePng(*frame), [&w](bool ok, const std::string& why) {
      if (!ok) eng::logWarn("social", "photo not shared: " + why);
      showToast(w, ok ? "Shared Image" : "Image Not Shared");
    });
  });
}

}  // namespace gf
