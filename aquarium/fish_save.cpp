// The aquarium save (`StoreToDb`): every fish record in child order, the decoration
// transforms, the fish count and the supply state.
#include <string>

#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "aquarium/fish_record.h"
#include "aquarium/supply_keys.h"
#include "core/key_builder.h"
#include "core/keys.h"
#include "core/prefs.h"
#include "core/timestamp.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"

namespace gf {

void FishProducter::StoreToDb() {
  eng::Store& s = store();
  key::Builder k;
  const bool restored = context<FishProducerState>().restored;
  if (restored) {
    s.setString(key::dateopen, timestampNow(wallClock()));
    const int children = gameObject().childCount();
    for (int i = kFirstFishChild; i < children; ++i) {
      eng::GameObject* fish = gameObject().child(i);
      const auto* f = fish->get<FishPropertiesTembry>();
      if (!f) {
        eng::logWarn("aquarium", "child " + std::to_string(i) + " of the fish container is not a fish; not saved");
        continue;
      }
      FishRecord::of(*f, fish->transform().localPosition()).save(s, i);
    }
  }
  if (eng::GameObject* decorations = DecoBackup.get()) {
    const int children = decorations->childCount();
    for (int i = 1; i < children; ++i) {
      eng::GameObject* d = decorations->child(i);
      k.name(d->name());
      writeVector(s, k(key::decoScale), d->transform().localScale);
      writeVector(s, k(key::decopos), d->transform().localPosition());
    }
  }
  if (!restored) {
    // Paused or left in the first moments after the start: the tank and the supplies
    // are not rebuilt yet, and writing them now would store an empty aquarium.
    eng::logInfo("aquarium", "saved before the aquarium was rebuilt; fish records, supplies and the save time "
                             "are left as stored");
    return;
  }
  s.setInt(key::FishNumber, gameObject().childCount() - kFirstFishChild);
  saveSupplyKeys(world());
}

void FishProducter::saveNow() {
  StoreToDb();
  store().requestFlush();
}

}  // namespace gf
