// The aquarium scene "fishscene": the objects every part of the scene hangs on. The
// scene's assembly (game/fish_scene.cpp) makes the tank, the fish container and the
// canvas, then hands this to each module's part builder (the HUD, messages, hints, shop,
// inventory and panels add theirs). The modules below the aquarium reach the scene only
// through these handles.
#pragma once
#include "engine/handle.h"
#include "engine/math.h"

namespace eng {
class World;
}

namespace gf {

// The fish template's wander box ("full" fish; the smaller sizes narrow y). A little
// wider than the screen, so fish drift in and out of view at a calm pace instead of
// racing across the three-screen tank; the view can still be dragged or follow a fish.
inline constexpr eng::Vec3 kFishSwimMin{-900, -420, 0};
inline constexpr eng::Vec3 kFishSwimMax{900, 319, 0};

// The aquarium's own unit of length, in canvas units: the decorations' drop height, the
// band on the sand where they may stand, their spread and their lift under the finger
// are told in it, and go through it. 200 canvas units put that band (y from -0.83 to
// -3.4, the drop at -2) on the sand the tank pictures draw from 240 units below the
// middle down to the bottom (art/tank.cpp).
inline constexpr float kAquariumUnit = 200;
[[nodiscard]] constexpr float aquariumUnits(float canvas) { return canvas / kAquariumUnit; }
[[nodiscard]] constexpr float canvasUnits(float aquarium) { return aquarium * kAquariumUnit; }

struct FishScene {
  eng::ObjRef canvas;         // "Canvas": screen canvas for the HUD and panels
  eng::ObjRef tank;           // the tank (world) root
  eng::ObjRef background;     // `BgForMovement`: the wide tank background
  eng::ObjRef fishContainer;  // "fishInstiator", carries `FishProducter`
  eng::ObjRef fishTemplate;   // `FishToInst`
  eng::ObjRef figures;        // `FishAnimes`
  eng::ObjRef supplies;       // `SuppliesBackup`, carries `StaticFunctionsTembry`
  eng::ObjRef decorations;    // `DecoBackup`, the decoration store
  eng::ObjRef statusPanel;    // `StatusPanel` (filled by the status panel part)
  eng::ObjRef hud;            // the top bar root under the canvas
  eng::ObjRef panels;         // root of pop-up panels under the canvas (drawn above the HUD)
  eng::ObjRef soundBank;      // carries `SoundCaling`
  eng::ObjRef music;          // the tank's background music (`SoundOff`)
};

}  // namespace gf
