// The reminder on a Linux desktop: a notification sent through the session bus's
// notification service (org.freedesktop.Notifications) by a small program,
// `glimmerfin-remind`, that a scheduler outside the game starts when the time comes,
// so the reminder appears with the game closed.
//
// Schedulers, in order of preference: a transient systemd user timer (systemd-run
// --user) where the session has a user service manager; else a detached process of the
// remind program that sleeps until then (it outlives the game, not a log-out). Without
// a session bus, or without either scheduler, one log line says so and the game goes on.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/notifications.h"

namespace gf {

// Sends one notification now. `busAddress` empty: the session bus of the environment.
// The reply's notification id goes to `id` when given. False with `error` set when there
// is no bus or no notification service on it.
[[nodiscard]] bool sendDesktopNotification(const LocalNotification& n, const std::string& busAddress,
                                           std::string* error, unsigned* id = nullptr);
// Whether the environment names a session bus (DBUS_SESSION_BUS_ADDRESS, or the bus
// socket in XDG_RUNTIME_DIR).
[[nodiscard]] bool sessionBusAvailable();

// Runs a command later, outside the game.
class ReminderScheduler {
 public:
  virtual ~ReminderScheduler() = default;
  [[nodiscard]] virtual const char* name() const = 0;
  // Starts `command` (argv) `delaySeconds` from now; false with `error` set on failure.
  [[nodiscard]] virtual bool schedule(const std::vector<std::string>& command, double delaySeconds,
                                      std::string* error) = 0;
  // Cancels what this scheduler scheduled under its name, if anything is pending.
  virtual void cancel() = 0;
};

// A transient user timer: systemd-run --user --unit=UNIT --on-active=SECONDS -- COMMAND.
class SystemdUserTimer : public ReminderScheduler {
 public:
  explicit SystemdUserTimer(std::string unit) : unit_(std::move(unit)) {}
  [[nodiscard]] const char* name() const override { return "a systemd user timer"; }
  [[nodiscard]] bool schedule(const std::vector<std::string>& command, double delaySeconds, std::string* error) override;
  void cancel() override;
  // Whether this session has a user service manager to ask.
  [[nodiscard]] static bool available();
  // The systemd-run command line for a command and a delay.
  [[nodiscard]] std::vector<std::string> runCommand(const std::vector<std::string>& command, double delaySeconds) const;

 private:
  std::string unit_;
};

// A detached copy of the command, started at once with "--after SECONDS" added before
// its own arguments, in a session of its own; its process id and start time are kept in
// `pidFile` so that a cancel stops that process and no other.
class DetachedProcess : public ReminderScheduler {
 public:
  explicit DetachedProcess(std::filesystem::path pidFile) : pidFile_(std::move(pidFile)) {}
  [[nodiscard]] const char* name() const override { return "a detached reminder process"; }
  [[nodiscard]] bool schedule(const std::vector<std::string>& command, double delaySeconds, std::string* error) override;
  void cancel() override;

 private:
  std::filesystem::path pidFile_;
};

// The scheduler of this session for the save folder `saveDir` (its unit and pid file
// are named after it, so two saves keep two reminders).
[[nodiscard]] std::unique_ptr<ReminderScheduler> chooseReminderScheduler(const std::filesystem::path& saveDir);

// The notification service of the window: schedules the remind program through a
// scheduler. `remindProgram` is the path of glimmerfin-remind.
class DesktopNotifications : public NotificationService {
 public:
  DesktopNotifications(std::unique_ptr<ReminderScheduler> scheduler, std::string remindProgram,
                       std::string busAddress = {});
  // Picture files for icon names ("icon_0": the game's icon). A name of one of the
  // game's pictures ("Fish/7", "Icons/coin") is sent as that picture's PNG under
  // `pictureDir`, so a reminder about a fish shows that fish; any other name as it is.
  std::map<std::string, std::string> iconFiles;
  std::filesystem::path pictureDir;
  [[nodiscard]] std::string iconFile(const std::string& name) const;
  void cancelAll() override;
  void schedule(const LocalNotification& n) override;
  // The remind program's command line for a notification (its delay left to the scheduler).
  [[nodiscard]] std::vector<std::string> remindCommand(const LocalNotification& n) const;

 private:
  std::unique_ptr<ReminderScheduler> scheduler_;
  std::string program_;
  std::string bus_;
  bool warned_ = false;
};

}  // namespace gf
