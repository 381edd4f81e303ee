// Reading back the drawn frame (for the shared screenshot). The window installs one that
// reads the renderer after the next frame is drawn; the runner and tests install one
// that answers a small picture of their own, or fails.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace eng {
class World;
}

namespace gf {

// A frame in 8-bit RGB, rows top to bottom, no padding.
struct FrameImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3 bytes
  [[nodiscard]] bool valid() const {
    return width > 0 && height > 0 && rgb.size() == static_cast<std::size_t>(width) * height * 3;
  }
};

using FrameDone = std::function<void(std::optional<FrameImage>)>;

class FrameReadBack {
 public:
  virtual ~FrameReadBack() = default;
  // Reads the frame once it is fully drawn; `done` runs once, on the frame thread, with
  // nothing when it could not be read.
  virtual void capture(FrameDone done) = 0;
};

// Answers at once with `image` (a plain 4 x 2 picture unless set), or with nothing
// when `fail` is set; counts the captures.
class RecordingReadBack : public FrameReadBack {
 public:
  RecordingReadBack();
  FrameImage image;
  bool fail = false;
  int captures = 0;
  void capture(FrameDone done) override;
};

struct FrameReadBackSlot {
  std::shared_ptr<FrameReadBack> readBack;  // null: no frame can be read
};

void installFrameReadBack(eng::World& world, std::shared_ptr<FrameReadBack> readBack);
// Captures through the installed read-back; with none, `done` gets nothing at once.
void captureFrame(eng::World& world, FrameDone done);

}  // namespace gf
