// The aquarium restore (`GetBackup`): the supply state, then every stored fish rebuilt
// with the catch-up for the time the game was closed.
#include <algorithm>
#include <string>
#include <vector>

#include "aquarium/fish_anim.h"
#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "aquarium/supply_keys.h"
#include "core/keys.h"
#include "core/prefs.h"
#include "core/timestamp.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace gf {
namespace {

constexpr float kDiseaseCatchUp = 1.5f;      // a diseased fish ages 1.5 x the closed time more
constexpr float kFungusHeavyMinutes = 12;    // fungus clock age (compared in minutes)
constexpr float kFungusLightMinutes = 4;
constexpr float kHeavyShift = 0.5f, kLightShift = 0.25f;  // extra feed-clock shift per closed minute
constexpr float kRestoredSwimTime = 1;       // a restored fish wanders at once

// Reads one fish record, noting the keys a saved record always has but this one lacks.
class RecordReader {
 public:
  RecordReader(eng::Store& store, const eng::WallClock& clock, int index)
      : store_(store), clock_(clock), index_(index) {}

  [[nodiscard]] std::string key(const char* prefix) const { return key::numbered(prefix, index_); }
  [[nodiscard]] bool flag(const char* prefix) { return note(prefix) && readFlag(store_, key(prefix)); }
  [[nodiscard]] float number(const char* prefix) { return note(prefix) ? store_.getFloat(key(prefix), 0) : 0.0f; }
  // A clock that is missing or does not parse reads as now.
  [[nodiscard]] std::string clock(const char* prefix) {
    if (!note(prefix)) return timestampNow(clock_);
    std::string text = store_.getString(key(prefix));
    if (!parseTimestamp(text)) {
      bad_.push_back(key(prefix));
      return timestampNow(clock_);
    }
    return text;
  }
  // A clock that only ever holds a past moment (the coin clock): one before the game
  // existed or after now would pay for time that never passed, so it reads as now.
  [[nodiscard]] std::string pastClock(const char* prefix) {
    std::string text = clock(prefix);
    const auto t = parseTimestamp(text);
    const Timestamp now = currentTimestamp(clock_);
    if (t && (*t < kFirstGameClock || *t > now)) {
      outOfRange_.push_back(key(prefix));
      return encodeTimestamp(now);
    }
    return text;
  }
  [[nodiscard]] eng::Vec3 vector(const char* prefix) {
    return note(prefix) ? readFiniteVector(store_, key(prefix)) : eng::Vec3{};
  }
  // One line for the whole record, so a damaged save does not flood the log.
  void report(const std::string& fishName) const {
    if (missing_.empty() && bad_.empty() && outOfRange_.empty()) return;
    std::string line = "fish record " + std::to_string(index_) + " (" + fishName + ") is damaged:";
    const char* separator = "";
    for (const auto& [what, keys] : {std::pair{"missing", &missing_}, std::pair{"not a timestamp", &bad_},
                                     std::pair{"a clock before the game or after now", &outOfRange_}}) {
      if (keys->empty()) continue;
      line += std::string(separator) + " " + what + " " + join(*keys);
      separator = ";";
    }
    eng::logWarn("aquarium", line + "; restored with safe values");
  }

 private:
  bool note(const char* prefix) {
    if (store_.hasKey(key(prefix))) return true;
    std::string k = key(prefix);
    if (std::find(missing_.begin(), missing_.end(), k) == missing_.end()) missing_.push_back(std::move(k));
    return false;
  }
  static std::string join(const std::vector<std::string>& keys) {
    std::string out;
    for (const auto& k : keys) out += (out.empty() ? "" : ", ") + k;
    return out;
  }
  eng::Store& store_;
  const eng::WallClock& clock_;
  int index_;
  std::vector<std::string> missing_, bad_, outOfRange_;
};

std::string movedBack(const std::string& clock, double minutes) {
  const auto t = parseTimestamp(clock);
  return t ? encodeTimestamp(addMinutes(*t, -minutes)) : clock;
}

}  // namespace

void FishProducter::GetBackup() {
  eng::Store& s = world().store();
  auto& state = world().context<FishProducerState>();
  // The supplies first: their flags decide the fungus catch-up below.
  eng::GameObject* supplies = SuppliesBackup.get();
  if (!supplies || !world().callOperation(*supplies, "StarterFun")) restoreSupplyKeys(world());

  state.FishAmount = s.getInt(key::FishNumber);
  const float fungusMinutes = gf::TimeDiffernceCalculator(s.getString(key::fungusLife), world().wallClock(),
                                                          key::fungusLife);
  // Every record has keys of its own, so a count above the store's size is damage.
  const int limit = static_cast<int>(std::min<std::size_t>(s.all().size(), 1u << 20));
  if (state.FishAmount > limit) {
    eng::logWarn("aquarium", "\"FishNumber\" " + std::to_string(state.FishAmount) + " is more than the save holds; " +
                                 "reading " + std::to_string(limit) + " records");
  }
  for (int i = 1; i <= std::min(s.getInt(key::FishNumber), limit); ++i) restoreFish(i, fungusMinutes);
  state.restored = true;
}

void FishProducter::restoreFish(int i, float fungusMinutes) {
  eng::Store& s = world().store();
  const eng::WallClock& wall = world().wallClock();
  RecordReader rec(s, wall, i);
  const int typeCount = static_cast<int>(SellPriceFishes.size());
  if (!s.hasKey(rec.key(key::Type))) {
    eng::logWarn("aquarium", "fish record " + std::to_string(i) + " has no \"" + rec.key(key::Type) +
                                 "\"; the record is skipped");
    return;
  }
  int type = s.getInt(rec.key(key::Type));
  if (typeCount < 1) return;
  if (type < 1 || type > typeCount) {
    const int clamped = std::clamp(type, 1, typeCount);
    eng::logWarn("aquarium", "fish record " + std::to_string(i) + " has type " + std::to_string(type) +
                                 ", outside 1.." + std::to_string(typeCount) + "; restored as type " +
                                 std::to_string(clamped));
    type = clamped;
  }
  eng::GameObject* original = FishToInst.get();
  if (!original) return;
  eng::GameObject* fish = world().instantiate(*original, &gameObject());
  fish->setName("Type" + std::to_string(type) + "Amnt" + std::to_string(i));
  auto* f = fish->get<FishPropertiesTembry>();
  localref = eng::CompRef<FishPropertiesTembry>(fish->ref());
  temp = fish->ref();

  f->Type = type;
  f->TotalLife = rec.pastClock(key::TotalLife);
  f->isBaby = rec.flag(key::isBaby);
  const float thr = FeedLevelFishes[static_cast<std::size_t>(type - 1)];
  const bool hasOpen = s.hasKey(key::dateopen);
  const std::string dateopen = s.getString(key::dateopen);
  auto closedMinutes = [&] { return gf::TimeDiffernceCalculator(dateopen, wall, key::dateopen); };

  if (!f->isBaby) {
    f->LifeFeedCheck = rec.flag(key::LifeFeedCheck);
    f->DOB = rec.clock(key::Life);
    f->Life = rec.number(key::LifeNumber);
    const bool diseased = rec.flag(key::isDisease);
    const bool dead = rec.flag(key::isDead);
    if (diseased && !dead && hasOpen) {
      const float t = kDiseaseCatchUp * closedMinutes();
      if (f->LifeFeedCheck) {
        f->DOB = movedBack(f->DOB, t);
        s.setString(rec.key(key::Life), f->DOB);
      } else {
        f->Life = s.getFloat(rec.key(key::LifeNumber), 0) + t / 60.0f;
        s.setFloat(rec.key(key::LifeNumber), f->Life);
      }
    }
    std::string fed = rec.clock(key::Fed);
    if (!dead && !readFlag(s, key::magicExist) && !readFlag(s, key::SnailExist) &&
        !readFlag(s, key::autofeederexist) && hasOpen) {
      const float T = closedMinutes();
      const float extra = fungusMinutes > kFungusHeavyMinutes  ? kHeavyShift
                          : fungusMinutes > kFungusLightMinutes ? kLightShift
                                                                : -1.0f;
      if (extra >= 0) {
        fed = movedBack(fed, T + T * extra);
        s.setString(rec.key(key::Fed), fed);
      }
    }
    f->DOF = fed;
    f->FeedLevel = f->TimeDiffernceCalculator(f->DOF) / 60.0f;
    if (!diseased && !dead && f->FeedLevel > thr && !f->LifeFeedCheck) f->Life = f->FeedLevel / 60.0f * 24.0f - thr;
  } else if (wholeMinutes(f->TimeDiffernceCalculator(f->TotalLife)) >= kBabyGrowMinutes) {
    // Grown up while the game was closed.
    const auto born = parseTimestamp(f->TotalLife);
    f->TotalLife = born ? encodeTimestamp(addMinutes(*born, kBabyGrowMinutes)) : f->TotalLife;
    f->DOF = f->DOB = f->TotalLife;
    f->isBaby = false;
  }

  f->SellPrice = SellPriceFishes[static_cast<std::size_t>(type - 1)];
  f->isDead = rec.flag(key::isDead);
  f->isDisease = rec.flag(key::isDisease);
  if (auto* audio = fish->get<eng::AudioSource>()) audio->volume = 0;
  fish->transform().localPosition = rec.vector(key::pos);

  if (f->isDead) {
    if (auto* img = fish->get<eng::Image>()) {
      img->sprite = DeadFish;
      img->color = eng::Color::white();
    }
  } else {
    f->timeCkeck = rec.flag(key::timeCheck);
    f->DiseaseFirst = rec.flag(key::firstTime);
    if (auto* anim = fish->get<FishAnim>()) anim->time = kRestoredSwimTime;
    makeFigure(*fish, *f, type);
    if (f->isBaby) {
      if (auto* img = fish->get<eng::Image>()) {
        img->color = eng::Color::white();
        img->sprite = BabyFish;
        img->setNativeSize();
      }
      if (eng::GameObject* figure = tempAnim.get()) figure->setActive(false);
    }
  }
  rec.report(fish->name());
  fish->setActive(true);
}

}  // namespace gf
