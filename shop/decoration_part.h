// The decorations' part of the aquarium scene. Object paths (the runner taps them):
//
//   Tank/BgForMovement                  the tank: `TankPan` and `dragBg` (touch on the empty tank)
//     DecoBackup                        `DecorationObjDB`; child 0 the hidden template "DecoSpace",
//                                       then one decoration per serial n, named n, each with
//                                       `DecorationObMovment` and its selection mark "Mark"
//     DecoHint                          the pointer hint over the first decoration
//     Bubbles                           bubbles under the finger
//   Canvas/Panels/DecoPanel             `zoomInOut`, the selected decoration's controls:
//     Bigger, Smaller (held: a step every 0.1 s), Flip, Move, Done, Sell, Close
//   Canvas/Panels/DecoSale              the sale confirmation: Price, Yes (SaleDecorate), No
#pragma once

namespace eng {
class World;
}

namespace gf {
struct FishScene;

void buildDecorationPart(eng::World& world, FishScene& scene);

}  // namespace gf
