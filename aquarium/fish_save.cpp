// The aquarium save (`StoreToDb`): every fish record in child order, the decoration
// transforms, the fish count and the supply state.
#include <charconv>
#include <string>

#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "aquarium/supply_keys.h"
#include "core/keys.h"
#include "core/prefs.h"
#include "core/timestamp.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world.h"

namespace gf {
namespace {

// Builds "prefix + n" keys in one reused buffer: the save writes 14 keys per fish.
class KeyBuffer {
 public:
  const std::string& operator()(const char* prefix, int n) {
    text_.assign(prefix);
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    text_.append(digits, end);
    return text_;
  }
  const std::string& operator()(const char* prefix, const std::string& name) {
    text_.assign(prefix);
    text_.append(name);
    return text_;
  }

 private:
  std::string text_;
};

}  // namespace

void FishProducter::StoreToDb() {
  eng::Store& s = world().store();
  KeyBuffer k;
  const bool restored = world().context<FishProducerState>().restored;
  if (restored) {
    s.setString(key::dateopen, timestampNow(world().wallClock()));
    const int children = gameObject().childCount();
    for (int i = kFirstFishChild; i < children; ++i) {
      eng::GameObject* fish = gameObject().child(i);
      const auto* f = fish->get<FishPropertiesTembry>();
      if (!f) {
        eng::logWarn("aquarium", "child " + std::to_string(i) + " of the fish container is not a fish; not saved");
        continue;
      }
      s.setString(k(key::Life, i), f->DOB);
      s.setString(k(key::Fed, i), f->DOF);
      s.setFloat(k(key::LifeNumber, i), f->Life);
      s.setFloat(k(key::FedLevel, i), f->FeedLevel);
      s.setString(k(key::TotalLife, i), f->TotalLife);
      s.setInt(k(key::Type, i), f->Type);
      writeFlag(s, k(key::firstTime, i), f->DiseaseFirst);
      writeFlag(s, k(key::timeCheck, i), f->timeCkeck);
      writeFlag(s, k(key::LifeFeedCheck, i), f->LifeFeedCheck);
      writeFlag(s, k(key::isDisease, i), f->isDisease);
      writeFlag(s, k(key::isDead, i), f->isDead);
      writeFlag(s, k(key::isBaby, i), f->isBaby);
      writeVector(s, k(key::pos, i), fish->transform().localPosition);
    }
  }
  if (eng::GameObject* decorations = DecoBackup.get()) {
    const int children = decorations->childCount();
    for (int i = 1; i < children; ++i) {
      eng::GameObject* d = decorations->child(i);
      writeVector(s, k(key::decoScale, d->name()), d->transform().localScale);
      writeVector(s, k(key::decopos, d->name()), d->transform().localPosition);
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

}  // namespace gf
