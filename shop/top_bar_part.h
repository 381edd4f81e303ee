// The top bar's openers and the lives panel, built after the shop:
//
//   Canvas/HUD/TopBar/Lives          tap: the lives panel (UpperPanelOpener.LifePanel)
//   Canvas/HUD/TopBar/Fish           tap: the shop's tank page (UpperPanelOpener.Shop)
//   Canvas/Panels/LivesPanel         Buy5 (BuyLife 5: 5 lives), Buy15 (BuyLife 12: 15 lives), Close
//   Canvas/Panels/MsgsPanel/<name>   a message with a Shop button opens its own page; the
//                                    refusals (noCoins, noGems, capictyFull) sound "alert"
//                                    ("capictyFull" and "noAqurium": the tanks)
#pragma once

namespace eng {
class World;
}

namespace gf {
struct FishScene;

void buildTopBarPart(eng::World& world, FishScene& scene);

}  // namespace gf
