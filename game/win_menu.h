// The level scene's win menu "Canvas/WinMenu": the stars earned (Stars/Star1..3, with
// starAndCoins), the score, the coins the level pays (Reward/Coins, a rolling figure),
// the third star's gem (Gem) and CONTINUE (NextBtn), with the entrance of
// WinCelebration and btnsWinCelebration and their bubbles, sparkles and pointer.
#pragma once

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace bub {
void buildWinMenu(eng::World& world, eng::GameObject* canvas);
}
