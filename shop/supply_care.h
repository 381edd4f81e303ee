// Care that is sold is never given away: the status panel's Cure and Clean use one
// medicine or one cleaner from the supplies (as their inventory tile would, counted and
// saved), and with none held they open the shop's supplies page on the one that is
// missing, so the player can buy it there.
#pragma once

namespace eng {
class World;
}

namespace gf {

inline constexpr int kMedicineSupply = 9;  // cures every fish
inline constexpr int kCleanerSupply = 11;  // cleans the fungus off the glass

// Uses one of supply n through its inventory tile; false (nothing done) when none is held.
bool useHeldSupply(eng::World& world, int n);
// Opens the shop on its supplies page with supply n shown.
void openSupplyShop(eng::World& world, int n);
// One supply n if held, else the shop page that sells it.
void careWithSupply(eng::World& world, int n);

}  // namespace gf
