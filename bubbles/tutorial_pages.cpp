// Tip pages and tutorial panel texts.
#include "bubbles/tutorial_pages.h"

#include <array>

#include "bubbles/boost.h"

namespace bub {
namespace {

struct Page {
  std::string_view text;
  std::string_view picture;
};

constexpr std::array<Page, kTutorialPageCount> kPages = {{
    {"Drag to aim and let go to shoot.\nMatch three or more of a colour to pop them.", "Bubbles/0"},
    {"Bounce your bubble off the walls\nto reach the spots you cannot see straight.", "Bubbles/aim_dot"},
    {"Tap the catapult to swap\nthe loaded bubble with the waiting one.", "Bubbles/catapult"},
    {"Bubbles that lose their hold on the top fall.\nDrop big groups for many more points.", "Bubbles/3"},
    {"Pop bubbles of a lamp's colour to fill it.\nA full lamp turns the loaded bubble into a bomb.", "Shooter/lamp"},
    {"Every move left when you win\nbecomes a bonus shot worth 100 points.", "Bubbles/1"},
    {"Score higher for more stars:\nthe bar at the top shows how close you are.", "Icons/star"},
    {"Short of a colour? Take a booster:\nan extra bubble, a rainbow bubble or a long aim line.", "Shooter/booster/2"},
    {"Some levels only ask you to pop a number of bubbles.\nDropped bubbles do not count there.", "Bubbles/2"},
    {"Grey stones never pop.\nCut them loose and they fall with the rest.", "UI/tile"},
    {"Bubbles with a fish inside:\npop or drop each one to set its fish free.", "Fish/1"},
    {"A new lamp power: the colour blast\npops every bubble of the ball's colour.", "Effects/sparkle"},
    {"From here on moves are few.\nPlan each shot before you let go.", "Bubbles/5"},
    {"A new lamp power: the row blast\nclears the whole row the ball lands in.", "Shooter/lamp"},
}};

}  // namespace

// A tip about a kind of level or bubble comes at the first level that has it: level 4
// asks to pop a number of bubbles, 12 allows the row blast, 13 frees fish, 25 has
// stones; 26 allows the colour blast (25 already explains its stones). The general tips
// fill the other early levels.
std::optional<int> tutorialPageFor(int level) {
  switch (level) {
    case 4: return 8;
    case 11: return 3;
    case 12: return 13;
    case 13: return 10;
    case 25: return 9;
    case 26: return 11;
    case 41: return 12;
    default:
      if (level >= 1 && level <= 8) return level - 1;
      return std::nullopt;
  }
}

std::string_view tutorialPageText(int page) {
  if (page < 0 || page >= kTutorialPageCount) return {};
  return kPages[static_cast<std::size_t>(page)].text;
}

std::string_view tutorialPagePicture(int page) {
  if (page < 0 || page >= kTutorialPageCount) return {};
  return kPages[static_cast<std::size_t>(page)].picture;
}

std::optional<PanelText> boosterTutorial(int n) {
  if (n < 1 || n > kBoosterTutorialCount) return std::nullopt;
  if (n == kBoosterTutorialCount)
    return PanelText{"COLOUR LAMPS", "Pop bubbles of a lamp's colour to fill it.\nTap a full lamp to power up your bubble.",
                     "Shooter/lamp"};
  static constexpr std::array<std::string_view, 3> kTitles = {"EXTRA BUBBLE", "RAINBOW BUBBLE", "SUPER AIM"};
  static constexpr std::array<std::string_view, 3> kPictures = {"Shooter/booster/extra", "Shooter/booster/2", "Shooter/booster/aim"};
  const auto type = boostFromIndex(n - 1);
  return PanelText{kTitles[static_cast<std::size_t>(n - 1)], boostTexts(*type).description,
                   kPictures[static_cast<std::size_t>(n - 1)]};
}

PanelText howToPlay() {
  return {"HOW TO PLAY",
          // Lines that each fit the panel, so none wraps to a word alone.
          "Drag with your finger or the mouse\nto aim, and let go to shoot.\nArrow keys aim too; space shoots.\n\n"
          "Match three bubbles of a colour\nto pop them, and reach the level's\ntarget before the moves run out.",
          "Bubbles/catapult"};
}

}  // namespace bub
