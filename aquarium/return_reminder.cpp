// The return reminder.
#include "aquarium/return_reminder.h"

#include "engine/object.h"

namespace gf {

// Keeps at most one reminder pending. Losing the focus and quitting both go through
// scheduleReminder, which cancels before it schedules, so when both happen one reminder remains,
// timed from the later event.
LocalNotification returnReminder() {
  return {"Glimmerfin", "Fish needs your Attention.", "icon_0", "icon_1", "return-reminder", kReminderDelaySeconds};
}

void ReturnReminder::Start() { notifications(world()).cancelAll(); }

void ReturnReminder::OnApplicationFocus(bool focused) {
  if (focused) notifications(world()).cancelAll();
  else scheduleReminder();
}

void ReturnReminder::OnApplicationQuit() { scheduleReminder(); }

void ReturnReminder::scheduleReminder() {
  NotificationService& service = notifications(world());
  service.cancelAll();  // one reminder at a time: the newest
  service.schedule(returnReminder());
}

}  // namespace gf
