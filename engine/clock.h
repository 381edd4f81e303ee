// Time sources: the frame clock of a running world and the wall clock of the device.
#pragma once
#include <cstdint>
#include <memory>

namespace eng {

// Frame clock, advanced once per frame by World::step. All values in seconds.
struct FrameClock {
  double time = 0;             // scaled seconds since the world started
  float deltaTime = 0;         // scaled length of the current frame
  float timeScale = 1;         // multiplier applied to real frame lengths
  double unscaledTime = 0;     // real seconds since the world started
  float unscaledDeltaTime = 0;
  std::int64_t frameCount = 0;
  static constexpr float kFixedDeltaTime = 0.02f;  // fixed update step, seconds
};

// The device's wall clock as an instant in UTC. The game never reads the OS clock
// directly, so tests and the headless runner can set and move time.
class WallClock {
 public:
  virtual ~WallClock() = default;
  // Microseconds since 1970-01-01 00:00:00 UTC (negative before 1970).
  [[nodiscard]] virtual std::int64_t nowUnixMicros() const = 0;
};

// The operating system's clock.
class SystemWallClock final : public WallClock {
 public:
  [[nodiscard]] std::int64_t nowUnixMicros() const override;
};

// A clock that only moves when told to (tests, the headless runner).
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(std::int64_t unixMicros = 0) : now_(unixMicros) {}
  [[nodiscard]] std::int64_t nowUnixMicros() const override { return now_; }
  void set(std::int64_t unixMicros) { now_ = unixMicros; }
  void advanceSeconds(double seconds) { now_ += static_cast<std::int64_t>(seconds * 1e6); }

 private:
  std::int64_t now_;
};

// Offset of local time from UTC, in seconds, in force at the given instant. The zone
// comes from TZ (as on a device, summer-time changes shift the offset).
[[nodiscard]] std::int64_t localUtcOffsetSeconds(std::int64_t unixSeconds);

// Unix seconds for a local civil date and time (TZ zone); nullopt-like failure gives
// false. Ambiguous times during a summer-time change take the first occurrence.
[[nodiscard]] bool localCivilToUnix(int year, int month, int day, int hour, int minute,
                                    int second, std::int64_t* unixSeconds);

}  // namespace eng
