// One fish as the save holds it: the thirteen keys of fish record i ("Type3",
// "TotalLife3", ... "pos3"), read and written here and nowhere else. The restore, the
// save, the tests' stored tanks and the benchmarks' saves all go through this type, so
// a key is spelled once (in core/keys.h) and a record is built one way.
#pragma once
#include <string>
#include <vector>

#include "engine/math.h"

namespace eng {
class Store;
class WallClock;
}  // namespace eng

namespace gf {

class FishPropertiesTembry;

struct FishRecord {
  int type = 1;                // "Type": fish type number, 1-based
  std::string totalLife;       // "TotalLife": timestamp, birth / start of the adult's coin period
  bool isBaby = false;         // "isBaby"
  bool lifeFeedCheck = false;  // "LifeFeedCheck": starving, the life clock runs
  std::string life;            // "Life": timestamp, origin of the life clock
  float lifeNumber = 0;        // "LifeNumber": hours of life used up
  std::string fed;             // "Fed": timestamp, origin of the feed clock
  float fedLevel = 0;          // "FedLevel": hours on the feed clock (written for other tools)
  bool isDisease = false;      // "isDisease"
  bool isDead = false;         // "isDead"
  bool firstTime = false;      // "firstTime": has had its first disease
  bool timeCheck = false;      // "timeCheck": the after-cure disease roll is done
  eng::Vec3 pos{};             // "pos": local position in the fish container

  // The record of a living fish object at `pos`.
  [[nodiscard]] static FishRecord of(const FishPropertiesTembry& fish, eng::Vec3 pos);

  // Writes the thirteen keys of record `index` (from 1).
  void save(eng::Store& store, int index) const;

  friend bool operator==(const FishRecord&, const FishRecord&) = default;
};

// What reading record `index` found. Values that are missing read as false, 0, the
// origin, or (clocks) now; a clock that does not parse also reads as now.
struct FishRecordRead {
  FishRecord record;
  bool hasType = false;                // without "Type" the record is not a fish at all
  std::vector<std::string> missing;    // keys of the record not in the store, in key order
  std::vector<std::string> badClocks;  // keys whose timestamp does not parse
  // Coin clocks ("TotalLife") before the game existed or after now: they read as now,
  // so that no fish is paid for time that never passed.
  std::vector<std::string> outOfRangeClocks;

  [[nodiscard]] bool whole() const { return missing.empty() && badClocks.empty() && outOfRangeClocks.empty(); }
  // "missing Fed2, pos2; not a timestamp Life2; a clock before the game or after now
  // TotalLife2" (empty when whole), for the log line of whoever knows which fish it is.
  // A position that is not finite reads as the origin and is logged by the vector reader.
  [[nodiscard]] std::string damage() const;
};

// Reads record `index` without logging (the caller names the fish in its line).
[[nodiscard]] FishRecordRead loadFishRecord(const eng::Store& store, int index, const eng::WallClock& clock);

}  // namespace gf
