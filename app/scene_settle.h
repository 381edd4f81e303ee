// A scene loaded during a frame's update is drawn only after its own first update: its
// set-up lands there (the fish spawned, the care bar swapped for the supplies, the
// counters woken), and until then the window keeps the frame it showed last, the
// loading screen, rather than a half-built tank.
#pragma once

namespace app {

class SceneSettle {
 public:
  // From the world's scene-loaded notice.
  void sceneLoaded() { pending_ = true; }
  // After each update: false for the frame whose update loaded a scene.
  [[nodiscard]] bool drawAfterUpdate() {
    const bool draw = !pending_;
    pending_ = false;
    return draw;
  }

 private:
  bool pending_ = false;
};

}  // namespace app
