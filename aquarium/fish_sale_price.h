// What a fish sells for: the one rule behind the status panel's price and the coins a
// sale pays, so what the panel shows is what the player gets.
#pragma once

namespace eng {
class World;
}

namespace gf {

// A sale adds this share of the sell price while insta value or magic is active.
inline constexpr float kSaleBonusShare = 0.4f;

// The fish type's sell price (coins), plus the whole part of 40 % of it with the bonus.
[[nodiscard]] int fishSalePrice(int sellPrice, bool bonus);
// Whether the insta-value or magic supply raises sell prices now.
[[nodiscard]] bool saleBonusActive(eng::World& world);
// The price of a fish of that sell price now.
[[nodiscard]] int fishSalePriceNow(eng::World& world, int sellPrice);

}  // namespace gf
