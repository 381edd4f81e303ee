// The quest panel of the aquarium: "Canvas/Panels/QuestPanel" carries the chain
// (`QuestManager`); its first child "Body" is what the player sees (the eight pages,
// one shown at a time, and the close button). "Canvas/HUD/QuestButton" opens it: the body
// is shown and the chain enabled again, so its checks run with the bars in view.
#pragma once

namespace eng {
class World;
}

namespace gf {

struct FishScene;

void buildQuestPart(eng::World& world, FishScene& scene);

// What the quest button does: shows the body, then runs the chain's checks again.
void openQuestPanel(eng::World& world);

}  // namespace gf
