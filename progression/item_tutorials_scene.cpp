// The item hints of the aquarium: the queue and its ten hint objects.
#include "core/fish_scene.h"

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "progression/item_tutorials.h"
#include "progression/item_tutorials_content.h"

namespace gf {
namespace {
constexpr int kHintsSortingOrder = 40;  // above the other panels, below the messages
}

void buildItemHintsPart(eng::World& world, FishScene& scene) {
  eng::GameObject* panels = scene.panels.get();
  if (!panels) return;
  eng::GameObject* root = eng::create(world, "ItemTutorials", panels);
  auto* canvas = root->add<eng::Canvas>();
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = kHintsSortingOrder;
  root->transform().size = {1080, 1920};
  auto* queue = root->add<ItemTutorials>();
  const ItemHintContent& content = eng::context<ItemHintContent>(world);
  if (content.loaded)
    for (int n = 0; n < kItemHintCount; ++n) {
      const auto i = static_cast<std::size_t>(n);
      queue->data[i].obj = makeOneTimeHint(world, root, content.hints[i])->ref();
    }
  // No hint over an open message.
  if (eng::GameObject* dim = panels->find("MsgsPanel/blackLayer")) queue->fungusObj = dim->ref();
}

}  // namespace gf
