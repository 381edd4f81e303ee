// Marking item hints pending.
#include "progression/hint_queue.h"

#include <string>

#include "engine/object.h"
#include "engine/store.h"
#include "engine/world_calls.h"

namespace gf {

// Sets a hint's pending flag once its number and stored key allow it; an empty key or a missing
// store skips the key test. Without an installed check, the flag simply waits.
void raiseItemHint(eng::World& world, int hint, std::string_view flagKey, float delaySeconds) {
  if (hint < 0 || hint >= kItemHintCount) return;
  if (!flagKey.empty() && eng::hasStore(world) && eng::storeOf(world).getInt(std::string(flagKey)) != 0) return;
  auto& state = eng::context<ItemHintState>(world);
  state.pending[static_cast<std::size_t>(hint)] = true;
  if (delaySeconds >= 0 && state.checkStatus) state.checkStatus(delaySeconds);
}

}  // namespace gf
