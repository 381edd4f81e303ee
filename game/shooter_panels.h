// The level scene's shop panels: the booster panel "Canvas/BoostShop" (BoostShop) and
// the lamp offer "Canvas/BoosterOffer" (TembryExtraBooster), each a modal with a picture,
// what it gives, a price, a video count, the player's balance and a close button.
#pragma once

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace bub {

void buildBoostShop(eng::World& world, eng::GameObject* canvas);
// After the lamps: the offer charges them and each lamp's "+" opens it.
void buildBoosterOffer(eng::World& world, eng::GameObject* canvas);

}  // namespace bub
