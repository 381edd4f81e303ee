// Saving and plainly restoring the supply state.
#include "aquarium/supply_keys.h"

#include "core/keys.h"
#include "core/prefs.h"
#include "core/supply_state.h"
#include "core/timestamp.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world_calls.h"

namespace gf {

// Copies the supply state between the world's context and the store, with one function for each
// direction. Both sides must use the same key and the same kind of value for a field. The save
// writes each of its fields unconditionally, while the restore reads them in groups, depending on
// flags the save does not write.
void saveSupplyKeys(eng::World& world) {
  eng::Store& s = eng::storeOf(world);
  const SupplyState& st = eng::context<SupplyState>(world);
  s.setString(key::fungusLife, st.FungusLife);
  s.setInt(key::fungusStatus, st.fungusStatus);
  s.setString(key::SnailLife, st.lifeOfSnail);
  writeFlag(s, key::SnailExist, st.snailExist);
  s.setString(key::autofeederlife, st.LifeOfAutoFeeder);
  writeFlag(s, key::autofeederexist, st.AutoFeederExist);
  writeFlag(s, key::InstGrowExist, st.isInstaGrow);
  writeFlag(s, key::InstaValueCheck, st.InstaValueExist);
  s.setString(key::instaValueLife, st.InstaValueTime);
  s.setString(key::magicLife, st.MagicTimer);
  writeFlag(s, key::magicExist, st.isMagicExist);
  s.setString(key::spinTime, st.sppinerTimmer);
  s.setString(key::lifetimer, st.lifeTimer);
}

void restoreSupplyKeys(eng::World& world) {
  eng::Store& s = eng::storeOf(world);
  SupplyState& st = eng::context<SupplyState>(world);
  // The choice looks at the timer in memory, not the saved one: if it holds the "none" mark the
  // refill clock starts now, otherwise the saved time is read.
  if (s.getInt(key::Lifes) < 1)
    st.lifeTimer = st.lifeTimer == key::lifetimerNone ? timestampNow(eng::wallClockOf(world))
                                                      : s.getString(key::lifetimer, key::lifetimerNone);
  if (s.getInt(key::spinWheel) == 1) st.sppinerTimmer = s.getString(key::spinTime);
  if (s.getInt(key::Once) == 1) {
    st.FungusLife = s.getString(key::fungusLife);
    st.fungusStatus = s.getInt(key::fungusStatus);
    st.lifeOfSnail = s.getString(key::SnailLife);
    st.snailExist = readFlag(s, key::SnailExist);
    st.LifeOfAutoFeeder = s.getString(key::autofeederlife);
    st.AutoFeederExist = readFlag(s, key::autofeederexist);
    st.isInstaGrow = readFlag(s, key::InstGrowExist);
    st.InstaValueExist = readFlag(s, key::InstaValueCheck);
    st.InstaValueTime = s.getString(key::instaValueLife);
    st.MagicTimer = s.getString(key::magicLife);
    st.isMagicExist = readFlag(s, key::magicExist);
    // Read only: `saveSupplyKeys` does not write this key.
    st.RecoveryFromDisease = s.getString(key::rvertime);
  } else {
    // The other supply fields keep what the context holds. This time is in memory only, so
    // `saveSupplyKeys` has to run before a later restore reads it back.
    st.FungusLife = timestampNow(eng::wallClockOf(world));
    s.setInt(key::Once, 1);
  }
}

}  // namespace gf
