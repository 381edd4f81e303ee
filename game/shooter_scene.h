// The level scene "game" and the level map "map", as the game registers them.
//
// Scene "game", roots in order: "LevelState" (ShooterStatus), "LevelManager"
// (ShooterLevel), "DefaultFlow" (DefaultLevelFlow, unless another driver is present),
// "Background", "AimArea", "-Ball" (the field; its children are the fixed balls),
// "AimLine", "boxCatapult" (loaded ball "Loaded", waiting slot "Waiting", "Extra"),
// "FlyingBalls", "Effects", "Sounds" (ShooterSounds) and "Canvas" (ShooterMenus,
// BackButton; the top bar, lamps, boosters, banners and menus).
#pragma once

namespace eng {
class World;
}

namespace bub {

struct ShooterSceneDef {
  // The default flow drives the level (win and out-of-moves routines, tutorials). The
  // aquarium's bridge builds the scene without it and drives the level itself.
  bool defaultFlow = true;
};

void buildShooterLevelScene(eng::World& world, const ShooterSceneDef& def = {});
void buildLevelMapScene(eng::World& world);

}  // namespace bub
