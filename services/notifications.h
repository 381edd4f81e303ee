// Local notifications: one reminder scheduled to appear later, also with the game
// closed. The window installs the desktop's (services/desktop_notifications.h); the
// runner and tests keep the recording one, which only remembers.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace gf {

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;  // icon names of the notification's set-up
  std::string largeIcon;
  std::string data;       // custom data carried with it
  double delaySeconds = 0;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  // Cancels every notification of the game still pending.
  virtual void cancelAll() = 0;
  // Schedules one notification `delaySeconds` from now (a pending one stays pending:
  // callers cancel first to replace it).
  virtual void schedule(const LocalNotification& notification) = 0;
};

// Remembers the calls; `pending` is what would still fire.
class RecordingNotifications : public NotificationService {
 public:
  struct Call {
    bool cancel = false;  // a cancelAll, else a schedule of `notification`
    LocalNotification notification;
  };
  std::vector<Call> calls;
  std::vector<LocalNotification> pending;
  void cancelAll() override {
    calls.push_back({true, {}});
    pending.clear();
  }
  void schedule(const LocalNotification& n) override {
    calls.push_back({false, n});
    pending.push_back(n);
  }
};

struct NotificationSlot {
  std::shared_ptr<NotificationService> service = std::make_shared<RecordingNotifications>();
};

// Installs the service of this run (null puts a recording one back).
void installNotifications(eng::World& world, std::shared_ptr<NotificationService> service);
[[nodiscard]] NotificationService& notifications(eng::World& world);

}  // namespace gf
