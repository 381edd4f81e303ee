// The animated figure of a fish type: the template kept under `FishAnimes` and the copy
// made under a fish. The template holds the sprites and the sorting; its animator and
// disease particles are added to each copy, so that the 36 idle templates cost the
// frame loop nothing.
#pragma once

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace gf {

inline constexpr float kFigurePixelsPerUnit = 100;  // figure scale 100 draws its sprites at their size
inline constexpr int kSwimFrameCount = 4;            // "FishAnim/<t>/0" .. "/3"
inline constexpr float kSwimFramesPerSecond = 8;
inline constexpr float kDiseasePuffSeconds = 4;     // bubbles of a sick fish, at each life pass

// Makes the figure template of `type` as the last child of `holder`: child 0 the sprites
// with `FishSorting`, child 1 the (hidden) disease effect.
void buildFigureTemplate(eng::World& world, eng::GameObject& holder, int type);
// Gives a copied figure its swim animation and its disease particles.
void dressFigure(eng::GameObject& figure, int type);

}  // namespace gf
