// The shop's tank page (Canvas/Panels/Shop/Pages/Tanks), built by the shop part:
//
//   Tanks                 `BackNextShop`
//     Tank0..Tank5        one page per tank: Picture, Name, and Lock/Cover below its level
//     Back, Next          the arrows (BackAuqrm, NextAuqrm)
//     Capacity            "This Aquarium can hold" and the tank's description
//     PriceTag            Coin, Price and Buy (SelectedBackground), for a tank not owned
//     Use                 puts an owned tank on show (SelectedBackground)
//     InUse               the mark of the tank on show
//
// It also gives the tank background its `BacckgroundDb`.
#pragma once

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace gf {
struct FishScene;
struct ShopContent;

void buildTankPage(eng::World& world, eng::GameObject& page, const ShopContent& content, const FishScene& scene);

}  // namespace gf
