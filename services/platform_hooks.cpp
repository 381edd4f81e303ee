// The slots of the platform hooks (opener, clipboard, frame read-back) and their
// fallbacks when nothing is installed.
#include <utility>

#include "engine/log.h"
#include "engine/object.h"
#include "services/address_opener.h"
#include "services/clipboard.h"
#include "services/frame_read_back.h"
#include "ui/toast.h"

namespace gf {

// Each hook has a slot in the world that the install functions fill and the working functions read
// at every use, so a later install takes effect at the next call. When a hook is absent the caller
// still gets an outcome: the address appears as a toast, a copy returns false, a capture calls
// back with no picture.
void installAddressOpener(eng::World& world, std::shared_ptr<AddressOpener> opener) {
  eng::context<AddressOpenerSlot>(world).opener = std::move(opener);
}

void openAddress(eng::World& world, const std::string& address, const std::string& what) {
  if (address.empty()) {
    eng::logWarn("links", "no address is set for the " + what + " (settings file)");
    showToast(world, "Page Not Available");
    return;
  }
  auto& opener = eng::context<AddressOpenerSlot>(world).opener;
  // A missing opener and one that returns false end alike, with the address on screen to read.
  if (opener && opener->open(address)) {
    eng::logInfo("links", "opened the " + what + ": " + address);
    return;
  }
  eng::logWarn("links", "could not open the " + what + " (" + address + "); shown instead");
  showToast(world, address);
}

void installClipboard(eng::World& world, std::shared_ptr<Clipboard> clipboard) {
  eng::context<ClipboardSlot>(world).clipboard = std::move(clipboard);
}

bool copyToClipboard(eng::World& world, const std::string& text) {
  auto& clipboard = eng::context<ClipboardSlot>(world).clipboard;
  if (clipboard && clipboard->setText(text)) return true;
  eng::logWarn("clipboard", clipboard ? "the system refused the text" : "no clipboard in this run");
  return false;
}

RecordingReadBack::RecordingReadBack() {
  image.width = 4;
  image.height = 2;
  // 24 bytes, three per pixel; the loop sets offsets 0, 3, up to 21, the red byte of each pixel.
  image.rgb.assign(4 * 2 * 3, 0);
  for (std::size_t i = 0; i < image.rgb.size(); i += 3) image.rgb[i] = 200;  // a red frame
}

void RecordingReadBack::capture(FrameDone done) {
  ++captures;
  if (fail)
    done(std::nullopt);
  else
    done(image);
}

void installFrameReadBack(eng::World& world, std::shared_ptr<FrameReadBack> readBack) {
  eng::context<FrameReadBackSlot>(world).readBack = std::move(readBack);
}

void captureFrame(eng::World& world, FrameDone done) {
  auto& readBack = eng::context<FrameReadBackSlot>(world).readBack;
  if (!readBack) {
    eng::logWarn("share", "no frame read-back in this run");
    // Calls back before captureFrame returns, so callers must be ready for the answer by then.
    done(std::nullopt);
    return;
  }
  readBack->capture(std::move(done));
}

}  // namespace gf
