// The window's platform hooks for the game's services: opening an address with
// SDL_OpenURL, the system clipboard, and reading back the drawn frame after the next
// draw (the game asks during its frame; the picture exists only once it is drawn).
#pragma once
#include <SDL.h>

#include <vector>

#include "services/address_opener.h"
#include "services/clipboard.h"
#include "services/frame_read_back.h"

namespace eng {
class World;
}

namespace app {

class SdlOpener : public gf::AddressOpener {
 public:
  [[nodiscard]] bool open(const std::string& address) override;
};

class SdlClipboard : public gf::Clipboard {
 public:
  [[nodiscard]] bool setText(const std::string& text) override;
};

class SdlReadBack : public gf::FrameReadBack {
 public:
  void capture(gf::FrameDone done) override { waiting_.push_back(std::move(done)); }
  // After the frame is drawn, before it is presented: answers every waiting capture.
  void afterDraw(SDL_Renderer* renderer);

 private:
  std::vector<gf::FrameDone> waiting_;
};

// Installs the three on the game's world; the read-back is returned for the frame loop.
std::shared_ptr<SdlReadBack> installSdlServices(eng::World& world);

}  // namespace app
