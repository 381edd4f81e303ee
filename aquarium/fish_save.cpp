// The aquarium save (`StoreToDb`): every fish record in child order, the decoration
// transforms, the fish count and the supply state.
#include <charconv>
#include <string>
#include <string_view>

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

// Builds "prefix + suffix" keys in one reused buffer. The save writes 13 keys per fish
// under one number, so the number's digits are made once per fish.
class KeyBuffer {
 public:
  void number(int n) {
    const auto end = std::to_chars(digits_, digits_ + sizeof digits_, n).ptr;
    suffix_ = std::string_view(digits_, static_cast<std::size_t>(end - digits_));
  }
  // `name` must outlive the keys built with it.
  void name(const std::string& name) { suffix_ = name; }

  const std::string& operator()(std::string_view prefix) {
    text_.assign(prefix);
    text_.append(suffix_);
    return text_;
  }

 private:
  char digits_[12] = {};
  std::string_view suffix_;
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
      k.number(i);
      s.setString(k(key::Life), f->DOB);
      s.setString(k(key::Fed), f->DOF);
      s.setFloat(k(key::LifeNumber), f->Life);
      s.setFloat(k(key::FedLevel), f->FeedLevel);
      s.setString(k(key::TotalLife), f->TotalLife);
      s.setInt(k(key::Type), f->Type);
      writeFlag(s, k(key::firstTime), f->DiseaseFirst);
      writeFlag(s, k(key::timeCheck), f->timeCkeck);
      writeFlag(s, k(key::LifeFeedCheck), f->LifeFeedCheck);
      writeFlag(s, k(key::isDisease), f->isDisease);
      writeFlag(s, k(key::isDead), f->isDead);
      writeFlag(s, k(key::isBaby), f->isBaby);
      writeVector(s, k(key::pos), fish->transform().localPosition);
    }
  }
  if (eng::GameObject* decorations = DecoBackup.get()) {
    const int children = decorations->childCount();
    for (int i = 1; i < children; ++i) {
      eng::GameObject* d = decorations->child(i);
      k.name(d->name());
      writeVector(s, k(key::decoScale), d->transform().localScale);
      writeVector(s, k(key::decopos), d->transform().localPosition);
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
  world().store().requestFlush();
}

}  // namespace gf
