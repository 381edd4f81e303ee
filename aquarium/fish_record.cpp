// Reading and writing a fish record.
#include "aquarium/fish_record.h"

#include <utility>

#include "aquarium/fish_properties.h"
#include "core/key_builder.h"
#include "core/keys.h"
#include "core/prefs.h"
#include "core/timestamp.h"
#include "engine/store.h"

namespace gf {
namespace {

// Reads the keys of one record, noting which are missing or damaged.
class Reader {
 public:
  Reader(const eng::Store& store, const eng::WallClock& clock, int index, FishRecordRead& out)
      : store_(store), clock_(clock), out_(out) {
    keys_.number(index);
  }

  // A missing key is noted by present() and the store is then not read at all, so the value falls
  // back to false.
  bool flag(const char* prefix) { return present(prefix) && readFlag(store_, keys_(prefix)); }
  float number(const char* prefix) { return present(prefix) ? store_.getFloat(keys_(prefix), 0) : 0.0f; }
  eng::Vec3 vector(const char* prefix) {
    return present(prefix) ? readFiniteVector(store_, keys_(prefix)) : eng::Vec3{};
  }
  // A clock that is missing or does not parse reads as now.
  std::string clock(const char* prefix) {
    // present() has already listed the key as missing, so it is not listed as a bad clock as well.
    if (!present(prefix)) return timestampNow(clock_);
    std::string text = store_.getString(keys_(prefix));
    if (parseTimestamp(text)) return text;
    out_.badClocks.push_back(keys_(prefix));
    return timestampNow(clock_);
  }
  // A clock that only ever holds a past moment (the coin clock): one before the game
  // existed or after now would pay for time that never passed, so it reads as now.
  std::string pastClock(const char* prefix) {
    std::string text = clock(prefix);
    const auto t = parseTimestamp(text);
    // Now is read after the text, so a clock that clock() has just replaced with now does not
    // count as lying ahead. A stored time three hours ahead is listed and replaced; one equal to
    // either limit is kept.
    const Timestamp now = currentTimestamp(clock_);
    if (t && (*t < kFirstGameClock || *t > now)) {
      out_.outOfRangeClocks.push_back(keys_(prefix));
      return encodeTimestamp(now);
    }
    return text;
  }

 private:
  bool present(const char* prefix) {
    if (store_.hasKey(keys_(prefix))) return true;
    out_.missing.push_back(keys_(prefix));
    return false;
  }
  const eng::Store& store_;
  const eng::WallClock& clock_;
  FishRecordRead& out_;
  key::Builder keys_;
};

std::string joined(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& k : keys) out += (out.empty() ? "" : ", ") + k;
  return out;
}

}  // namespace

// The names differ on the two sides: DOB becomes life, Life becomes lifeNumber and DOF becomes
// fed. The position comes from the caller, not from the fish.
FishRecord FishRecord::of(const FishPropertiesTembry& f, eng::Vec3 pos) {
  FishRecord r;
  r.type = f.Type;
  r.totalLife = f.TotalLife;
  r.isBaby = f.isBaby;
  r.lifeFeedCheck = f.LifeFeedCheck;
  r.life = f.DOB;
  r.lifeNumber = f.Life;
  r.fed = f.DOF;
  r.fedLevel = f.FeedLevel;
  r.isDisease = f.isDisease;
  r.isDead = f.isDead;
  r.firstTime = f.DiseaseFirst;
  r.timeCheck = f.timeCkeck;
  r.pos = pos;
  return r;
}

// Sets the values in the store and does not ask for a flush, so that is left to the caller.
void FishRecord::save(eng::Store& s, int index) const {
  key::Builder k;
  k.number(index);
  s.setString(k(key::Life), life);
  s.setString(k(key::Fed), fed);
  s.setFloat(k(key::LifeNumber), lifeNumber);
  s.setFloat(k(key::FedLevel), fedLevel);
  s.setString(k(key::TotalLife), totalLife);
  s.setInt(k(key::Type), type);
  writeFlag(s, k(key::firstTime), firstTime);
  writeFlag(s, k(key::timeCheck), timeCheck);
  writeFlag(s, k(key::LifeFeedCheck), lifeFeedCheck);
  writeFlag(s, k(key::isDisease), isDisease);
  writeFlag(s, k(key::isDead), isDead);
  writeFlag(s, k(key::isBaby), isBaby);
  writeVector(s, k(key::pos), pos);
}

std::string FishRecordRead::damage() const {
  std::string line;
  // The pairs hold pointers to the lists, so no list is copied. Empty lists are skipped, which
  // keeps the separator strictly between entries.
  for (const auto& [what, keys] : {std::pair{"missing", &missing}, std::pair{"not a timestamp", &badClocks},
                                   std::pair{"a clock before the game or after now", &outOfRangeClocks}}) {
    if (keys->empty()) continue;
    line += std::string(line.empty() ? "" : "; ") + what + " " + joined(*keys);
  }
  return line;
}

FishRecordRead loadFishRecord(const eng::Store& store, int index, const eng::WallClock& clock) {
  FishRecordRead out;
  const std::string typeKey = key::numbered(key::Type, index);
  // Type is checked apart from the Reader, so its absence shows in hasType and not in missing:
  // whole() alone does not prove that there is a fish. The record then keeps its default type 1.
  out.hasType = store.hasKey(typeKey);
  FishRecord& r = out.record;
  if (out.hasType) r.type = store.getInt(typeKey);
  Reader read(store, clock, index, out);
  // Only the coin clock is held to the past. A life clock may rightly lie ahead of now, since
  // recovery can move DOB past it: a Life of -1 is an origin one hour ahead.
  r.totalLife = read.pastClock(key::TotalLife);
  r.isBaby = read.flag(key::isBaby);
  r.lifeFeedCheck = read.flag(key::LifeFeedCheck);
  r.life = read.clock(key::Life);
  r.lifeNumber = read.number(key::LifeNumber);
  r.fed = read.clock(key::Fed);
  r.fedLevel = read.number(key::FedLevel);
  r.isDisease = read.flag(key::isDisease);
  r.isDead = read.flag(key::isDead);
  r.firstTime = read.flag(key::firstTime);
  r.timeCheck = read.flag(key::timeCheck);
  r.pos = read.vector(key::pos);
  return out;
}

}  // namespace gf
