// Raising a one-time item hint, as every feature does the first time the player meets
// it: unless the hint's stored key is set, the hint is marked pending and a queue check
// is asked for after a delay. The queue itself (`ItemTutorials`) lives in the aquarium
// scene and installs its check in this state when it wakes.
#pragma once
#include <array>
#include <functional>
#include <string_view>

namespace eng {
class World;
}

namespace gf {

// Hint numbers (`TutorialType`).
enum class TutorialType { decoration = 0, sick, instagrow, instahatch, autofeeder, instavalue, capicaty, myitem,
                          dead, fungus, none };
inline constexpr int kItemHintCount = 10;

struct ItemHintState {
  std::array<bool, kItemHintCount> pending{};  // `data[n].istrue`
  bool isblock = false;                         // `ItemTutorials.isblock`
  std::function<void(float)> checkStatus;       // `ItemTutorials.refObj->CheckStatus`, when present
};

// Marks hint n pending when `flagKey` is 0 and asks for a check after `delaySeconds`
// (a negative delay asks for none: the hint waits for the next check). Out-of-range
// numbers are ignored.
void raiseItemHint(eng::World& world, int hint, std::string_view flagKey, float delaySeconds = 0.5f);

}  // namespace gf
