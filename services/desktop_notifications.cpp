// Desktop notifications over D-Bus and the schedulers that send them later.
#include "services/desktop_notifications.h"

#include <dbus/dbus.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/log.h"

// Sends a notification over a private D-Bus connection, and arranges for one to be sent later by a
// separate program. DesktopNotifications turns a LocalNotification into a command line and hands
// it to its ReminderScheduler, which is either a systemd user timer or a detached process. Sending
// does not pass through a scheduler: sendDesktopNotification is a blocking call of its own. Both
// schedulers keep their state outside the object, in a named unit or in a pid file, and cancel()
// works from that name or file rather than from anything remembered in memory.
extern char** environ;

namespace gf {
namespace {

// Bounds the blocking wait for the Notify reply, in milliseconds.
constexpr int kReplyTimeoutMs = 5000;
constexpr const char* kAppName = "Glimmerfin";

// An unset variable and one set to nothing both come back empty, so callers test only for empty.
std::string envOr(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// The session bus address, never through autolaunch (which would start a bus of its own).
std::string sessionBusAddress() {
  // The variable wins over the socket, which is looked for only when the variable is unset or
  // empty.
  if (std::string a = envOr("DBUS_SESSION_BUS_ADDRESS"); !a.empty()) return a;
  if (std::string dir = envOr("XDG_RUNTIME_DIR"); !dir.empty() && std::filesystem::exists(dir + "/bus"))
    return "unix:path=" + dir + "/bus";
  return {};
}

// Adds one entry to an a{sv} array. Each container is closed in the reverse order of its opening,
// and libdbus takes the address of the string pointer, not the string itself, for a basic string.
void appendVariantString(DBusMessageIter* dict, const char* key, const std::string& value) {
  DBusMessageIter entry, variant;
  dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
  dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
  dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &variant);
  const char* v = value.c_str();
  dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &v);
  dbus_message_iter_close_container(&entry, &variant);
  dbus_message_iter_close_container(dict, &entry);
}

// Runs a program and waits for it; its output is dropped. The exit status, or -1.
int runQuietly(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  // The pointers refer into argv, which must stay unchanged until the spawn has returned.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // The p form looks the program up in PATH, so "systemctl" needs no full path.
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  // A signal can interrupt the wait before the program ends, so EINTR waits again.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A program ended by a signal has no exit status and counts as -1, like one that never started.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The start time of a process (field 22 of /proc/PID/stat), or empty.
std::string startTimeOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return {};
  const auto close = line.rfind(')');  // the name may hold spaces
  if (close == std::string::npos) return {};
  // Skips the bracket and the space after it, so the first word read is field 3, and the
  // twentieth, at i = 22, is the start time. Searching for the last bracket also copes with a name
  // that holds brackets.
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && rest >> field; ++i) {
  }
  return field;
}

// Whole seconds, rounded up so that nothing fires early: 2.1 gives "3", and a negative delay gives
// "0".
std::string seconds(double s) { return std::to_string(static_cast<long long>(std::ceil(std::max(0.0, s)))); }

}  // namespace

// Tells only that an address was found; nothing is connected to here, so sending can still fail.
bool sessionBusAvailable() { return !sessionBusAddress().empty(); }

bool sendDesktopNotification(const LocalNotification& n, const std::string& busAddress, std::string* error,
                             unsigned* id) {
  const std::string address = busAddress.empty() ? sessionBusAddress() : busAddress;
  if (address.empty()) {
    if (error) *error = "no session bus (DBUS_SESSION_BUS_ADDRESS is not set)";
    return false;
  }
  DBusError err;
  dbus_error_init(&err);
  // A private connection belongs to this call alone, so it has to be closed as well as
  // unreferenced on each way out.
  DBusConnection* c = dbus_connection_open_private(address.c_str(), &err);
  // A message bus accepts no other call until the connection has registered with it.
  if (c && !dbus_bus_register(c, &err)) {
    dbus_connection_close(c);
    dbus_connection_unref(c);
    c = nullptr;
  }
  if (!c) {
    if (error) *error = std::string("cannot reach the session bus: ") + (err.message ? err.message : "unknown");
    dbus_error_free(&err);
    return false;
  }
  DBusMessage* m = dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                "org.freedesktop.Notifications", "Notify");
  DBusMessageIter args, actions, hints;
  dbus_message_iter_init_append(m, &args);
  const char* app = kAppName;
  // Zero asks for a new notification instead of replacing one already shown.
  const dbus_uint32_t replaces = 0;
  const char* icon = n.smallIcon.c_str();
  const char* summary = n.title.c_str();
  const char* body = n.text.c_str();
  // -1 leaves the display time to the notification service.
  const dbus_int32_t expire = -1;
  // The arguments must follow the order of Notify's signature, susssasa{sv}i: name, replaced id,
  // icon, summary, body, actions, hints, time-out.
  dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app);
  dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
  dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon);
  dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary);
  dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
  // The empty array of actions still has to be sent, because the signature has a place for it.
  dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions);
  dbus_message_iter_close_container(&args, &actions);
  dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
  if (!n.largeIcon.empty()) appendVariantString(&hints, "image-path", n.largeIcon);
  if (!n.data.empty()) appendVariantString(&hints, "x-glimmerfin-data", n.data);
  dbus_message_iter_close_container(&args, &hints);
  dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expire);
  DBusMessage* reply = dbus_connection_send_with_reply_and_block(c, m, kReplyTimeoutMs, &err);
  dbus_message_unref(m);
  bool ok = reply != nullptr;
  if (reply) {
    dbus_uint32_t got = 0;
    // Success means that a reply came. If it carries no unsigned integer, `id` is left as it was
    // and the result is still true.
    if (dbus_message_get_args(reply, &err, DBUS_TYPE_UINT32, &got, DBUS_TYPE_INVALID) && id) *id = got;
    dbus_message_unref(reply);
  } else if (error) {
    *error = std::string("the notification service did not answer: ") + (err.message ? err.message : "unknown");
  }
  dbus_error_free(&err);
  dbus_connection_close(c);
  dbus_connection_unref(c);
  return ok;
}

// --- systemd user timer ---

bool SystemdUserTimer::available() {
  // Asked once per process and remembered, since each question starts a program and waits for it.
  static const bool there = runQuietly({"systemctl", "--user", "show-environment"}) == 0;
  return there;
}

// A delay of 90.2 seconds becomes "--on-active=91s". The "--" stops systemd-run from reading the
// command's own options as its own, --collect drops a failed unit too so its name is free again,
// and AccuracySec replaces the default of a minute.
std::vector<std::string> SystemdUserTimer::runCommand(const std::vector<std::string>& command, double delaySeconds) const {
  std::vector<std::string> argv = {"systemd-run", "--user", "--quiet", "--collect", "--unit=" + unit_,
                                   "--on-active=" + seconds(delaySeconds) + "s", "--timer-property=AccuracySec=1s",
                                   "--"};
  argv.insert(argv.end(), command.begin(), command.end());
  return argv;
}

bool SystemdUserTimer::schedule(const std::vector<std::string>& command, double delaySeconds, std::string* error) {
  cancel();  // a unit name is taken until its timer is gone
  if (runQuietly(runCommand(command, delaySeconds)) == 0) return true;
  if (error) *error = "systemd-run --user refused the timer";
  return false;
}

// Stops the service as well, because stopping the timer alone leaves a command it has already
// started running. The result is ignored: with nothing pending, there is nothing to stop.
void SystemdUserTimer::cancel() {
  (void)runQuietly({"systemctl", "--user", "stop", unit_ + ".timer", unit_ + ".service"});
}

// --- detached process ---

bool DetachedProcess::schedule(const std::vector<std::string>& command, double delaySeconds, std::string* error) {
  if (command.empty()) return false;
  // The command ["remind", "Hi"] with a delay of 61 becomes ["remind", "--after", "61", "Hi"].
  std::vector<std::string> argv = {command[0], "--after", seconds(delaySeconds)};
  argv.insert(argv.end(), command.begin() + 1, command.end());
  // The argument array is built before the fork, because allocating memory in the child of a
  // threaded process can deadlock.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int pipeFds[2];
  // Carries the grandchild's process id back to the game. O_CLOEXEC closes the reminder's copies
  // at the exec.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    if (error) *error = "no pipe for the reminder process";
    return false;
  }
  const pid_t child = fork();
  if (child == 0) {
    // Only calls that are safe after a fork, up to the exec.
    setsid();
    const pid_t grandchild = fork();
    // The middle process ends at once, so the game's wait is short and the reminder is no child
    // that the game must reap. _exit skips the exit handlers and stream buffers copied from the
    // game.
    if (grandchild != 0) _exit(grandchild > 0 ? 0 : 1);
    const int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      dup2(devnull, 0);
      dup2(devnull, 1);
      dup2(devnull, 2);
    }
    const pid_t self = getpid();
    (void)!write(pipeFds[1], &self, sizeof self);
    execv(args[0], args.data());
    _exit(127);
  }
  // The game's own write end must be closed first; otherwise the read below would wait forever if
  // no grandchild wrote.
  close(pipeFds[1]);
  pid_t reminder = -1;
  if (child > 0) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (read(pipeFds[0], &reminder, sizeof reminder) != sizeof reminder) reminder = -1;
  }
  close(pipeFds[0]);
  if (reminder <= 0) {
    if (error) *error = "the reminder process did not start";
    return false;
  }
  std::ofstream out(pidFile_, std::ios::trunc);
  // An exec changes neither the process id nor the start time, so it doesn't matter whether the
  // reminder has reached its exec yet.
  out << reminder << ' ' << startTimeOf(reminder) << '\n';
  if (!out) eng::logWarn("reminder", "cannot write " + pidFile_.string() + "; this reminder cannot be cancelled");
  return true;
}

void DetachedProcess::cancel() {
  std::ifstream in(pidFile_);
  long long pid = 0;
  std::string started;
  // kill() treats zero and negative numbers as process groups, so only a positive id goes on. A
  // line without a start time is ignored too.
  if (!(in >> pid >> started) || pid <= 0) return;
  in.close();
  // The same process only: a process id may have been given to another since.
  if (startTimeOf(static_cast<pid_t>(pid)) == started) kill(static_cast<pid_t>(pid), SIGTERM);
  std::error_code ec;
  std::filesystem::remove(pidFile_, ec);
}

std::unique_ptr<ReminderScheduler> chooseReminderScheduler(const std::filesystem::path& saveDir) {
  // The tag comes from the path as spelled, so two spellings of one folder can give two tags. The
  // remainder keeps it to ten digits at most.
  const std::string tag = std::to_string(std::hash<std::string>{}(saveDir.string()) % 1000000007ULL);
  if (SystemdUserTimer::available()) return std::make_unique<SystemdUserTimer>("glimmerfin-reminder-" + tag);
  return std::make_unique<DetachedProcess>(saveDir / "reminder.pid");
}

// --- the service ---

DesktopNotifications::DesktopNotifications(std::unique_ptr<ReminderScheduler> scheduler, std::string remindProgram,
                                           std::string busAddress)
    : scheduler_(std::move(scheduler)), program_(std::move(remindProgram)), bus_(std::move(busAddress)) {}

std::string DesktopNotifications::iconFile(const std::string& name) const {
  if (auto it = iconFiles.find(name); it != iconFiles.end()) return it->second;
  // Only a plain relative picture name ("Fish/7"), never one that climbs out of the folder.
  const std::filesystem::path rel(name);
  // The test is on the text, so a harmless name such as "a..b" is refused as well and is returned
  // unchanged.
  const bool plain = !name.empty() && rel.is_relative() && name.find("..") == std::string::npos;
  // With an empty folder the name would be looked up in the working directory.
  if (plain && !pictureDir.empty()) {
    std::error_code ec;
    const std::filesystem::path file = pictureDir / (name + ".png");
    if (std::filesystem::is_regular_file(file, ec)) return file.string();
  }
  return name;
}

std::vector<std::string> DesktopNotifications::remindCommand(const LocalNotification& n) const {
  std::vector<std::string> argv = {program_};
  if (!bus_.empty()) argv.insert(argv.end(), {"--bus", bus_});
  // The five values go by position, so empty ones are passed as well. DetachedProcess puts its
  // "--after" directly behind the program, ahead of "--bus".
  argv.insert(argv.end(), {n.title, n.text, iconFile(n.smallIcon), iconFile(n.largeIcon), n.data});
  return argv;
}

void DesktopNotifications::cancelAll() {
  if (scheduler_) scheduler_->cancel();
}

void DesktopNotifications::schedule(const LocalNotification& n) {
  std::string why;
  if (!scheduler_) why = "no scheduler";
  else if (bus_.empty() && !sessionBusAvailable()) why = "no session bus";
  else if (scheduler_->schedule(remindCommand(n), n.delaySeconds, &why)) {
    eng::logInfo("reminder", "reminder in " + seconds(n.delaySeconds) + " s through " + scheduler_->name());
    return;
  }
  // One warning for the life of this object; later failures stay silent, even after a success in
  // between.
  if (!warned_) eng::logWarn("reminder", "no reminder will be shown: " + why);
  warned_ = true;
}

}  // namespace gf
