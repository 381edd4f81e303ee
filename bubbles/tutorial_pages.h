// The tips shown at the start of some levels (one page each), and the texts of the
// tutorial and booster tutorial panels. Every index is checked: a page or panel number
// outside its table means "none".
#pragma once
#include <optional>
#include <string_view>

namespace bub {

inline constexpr int kTutorialPageCount = 14;
inline constexpr int kBoosterTutorialCount = 4;

// The page level `level` shows at its start: levels 1-8 pages 0-7 but level 4 page 8
// (pop a number), 11 page 3, 13 page 10 (fish), 25 page 9 (stones), 26 page 11 (colour
// blast), 41 page 12; none for any other level.
[[nodiscard]] std::optional<int> tutorialPageFor(int level);
// The text of a page; empty for a number outside 0..kTutorialPageCount-1.
[[nodiscard]] std::string_view tutorialPageText(int page);
// The picture of a page ("Bubbles/0", "Shooter/lamp", ...); empty when out of range.
[[nodiscard]] std::string_view tutorialPagePicture(int page);

struct PanelText {
  std::string_view title;
  std::string_view text;
  std::string_view picture;
};
// Booster tutorial panels 1..4 (the three boosters, then the colour lamps); none for
// another number.
[[nodiscard]] std::optional<PanelText> boosterTutorial(int n);
// The "how to play" menu shown to a player who has never played a level.
[[nodiscard]] PanelText howToPlay();

}  // namespace bub
