// `ReturnReminder`: the reminder for a player who stays away. When the aquarium starts
// and whenever the game gets the focus back, every pending reminder is cancelled; when
// the game loses the focus or quits, one is scheduled 24 hours ahead (replacing the last),
// so it only appears after a whole day away.
#pragma once
#include "engine/component.h"
#include "services/notifications.h"

namespace gf {

inline constexpr double kReminderDelaySeconds = 24 * 3600;

// The reminder as the notification service gets it.
[[nodiscard]] LocalNotification returnReminder();

class ReturnReminder : public eng::ComponentT<ReturnReminder> {
 public:
  static constexpr const char* kTypeName = "ReturnReminder";
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  void scheduleReminder();
};

}  // namespace gf
