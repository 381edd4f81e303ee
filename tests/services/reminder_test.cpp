// The return reminder: cancelled at the aquarium's start and on return, scheduled 24
// hours ahead on focus loss and at quit (the newest replacing the last); and for real,
// a notification through a private session bus to a recording notification server,
// sent by glimmerfin-remind from a detached process after the "game" has gone.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "aquarium/return_reminder.h"
#include "services/desktop_notifications.h"
#include "tests/aquarium/tank_fixture.h"

// Checks the return reminder from its wording to its arrival: the texts and icon names, the
// scheduling by a running game, the delivery over a private D-Bus session bus, and the command for
// a systemd user timer. In the bus tests a recorder process owns the notification name and appends
// one line per notification to a file, which the tests read back. The bus has to be up before the
// recorder starts, and the recorder has to be ready before anything is sent. The variable declared
// here hands the test's own environment to the processes it spawns.
extern char** environ;

namespace {
using namespace aquariumtest;
using namespace std::chrono_literals;

TEST(ReturnReminderText, IsTheGamesTitleAndWordsADayAhead) {
  const gf::LocalNotification n = gf::returnReminder();
  EXPECT_EQ(n.title, "Glimmerfin");
  EXPECT_EQ(n.text, "Fish needs your Attention.");
  EXPECT_EQ(n.smallIcon, "icon_0");
  EXPECT_EQ(n.largeIcon, "icon_1");
  EXPECT_EQ(n.delaySeconds, 24 * 3600);
}

// Icon names become picture files: the game's icon by its name, one of the game's
// pictures by its path when the picture is there, anything else as it is.
TEST(ReminderIcons, NamesBecomeTheGamesIconOrThePictureOfWhatTheReminderIsAbout) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("gf-icons-" + std::to_string(getpid()));
  const std::filesystem::path pictures = dir / "pictures";
  std::filesystem::create_directories(pictures / "Fish");
  std::ofstream(pictures / "Fish" / "7.png") << "png";
  // This file really exists, so "../secret" would lead to a picture if the name were simply joined
  // to the folder. The name must come back unchanged because it points outside the pictures.
  std::ofstream(dir / "secret.png") << "png";  // beside the pictures, not among them
  // The scheduler may be null here because the test only turns names into paths and builds a
  // command; nothing is scheduled.
  gf::DesktopNotifications desktop(nullptr, "remind");
  desktop.iconFiles = {{"icon_0", "/assets/Icons/game.png"}};
  desktop.pictureDir = pictures;
  struct Case {
    const char* name;
    std::string file;
  };
  // "Fish/7" has a file and becomes its full path, while "Fish/99" has none and passes through as
  // a plain name, as does the empty name.
  for (const Case& c : {Case{"icon_0", "/assets/Icons/game.png"}, Case{"Fish/7", (pictures / "Fish/7.png").string()},
                        Case{"Fish/99", "Fish/99"}, Case{"../secret", "../secret"}, Case{"/etc/passwd", "/etc/passwd"},
                        Case{"", ""}}) {
    EXPECT_EQ(desktop.iconFile(c.name), c.file) << c.name;
  }
  gf::LocalNotification n = gf::returnReminder();
  n.largeIcon = "Fish/7";
  const std::vector<std::string> argv = desktop.remindCommand(n);
  ASSERT_EQ(argv.size(), 6u);
  EXPECT_EQ(argv[3], "/assets/Icons/game.png") << "the small icon";
  EXPECT_EQ(argv[4], (pictures / "Fish/7.png").string()) << "the picture of the fish it is about";
  std::filesystem::remove_all(dir);
}

class ReminderTest : public TankTest {};

TEST_F(ReminderTest, FocusLossSchedulesTheNewestAndReturnCancels) {
  open();
  auto rec = std::make_shared<gf::RecordingNotifications>();
  gf::installNotifications(world(), rec);
  // The leftover has to be in place before launch(), since it is the start of the aquarium that
  // should clear it.
  rec->pending.push_back({"left over"});  // one a previous run left pending
  launch();
  EXPECT_TRUE(rec->pending.empty()) << "the aquarium's start cancels what is pending";
  game_->focus(false);
  ASSERT_EQ(rec->pending.size(), 1u);
  EXPECT_EQ(rec->pending[0].text, "Fish needs your Attention.");
  game_->focus(false);
  EXPECT_EQ(rec->pending.size(), 1u) << "the next focus loss replaces it";
  game_->focus(true);
  EXPECT_TRUE(rec->pending.empty()) << "coming back within the day cancels it";
  // Back from a level (the aquarium built again) the reminder still follows the focus.
  eng::loadScene(world(), gf::kShooterScene);
  run(0.5);
  eng::loadScene(world(), gf::kFishScene);
  run(0.5);
  game_->quit();
  // The test shares ownership of the recorder, so the pending list can still be read after the
  // game is destroyed.
  game_.reset();
  ASSERT_EQ(rec->pending.size(), 1u) << "quitting leaves one reminder";
}

// A private session bus with a recording notification server on it.
class PrivateBus : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("gf-bus-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    address_ = "unix:path=" + (dir_ / "bus").string();
    // With --nofork the daemon stays the direct child of the test, so the pid kept here is the one
    // TearDown can signal and wait for.
    daemon_ = spawn({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + address_});
    ASSERT_GT(daemon_, 0) << "dbus-daemon (Debian package dbus-daemon) is needed";
    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(dir_ / "bus"); }, 5s)) << "the bus did not come up";
    recorder_ = spawn({GF_RECORDER_BINARY, address_, log().string()});
    // The recorder writes this file only after it owns the notification name; a reminder sent
    // earlier could find no service on the bus.
    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(log().string() + ".ready"); }, 5s));
  }
  void TearDown() override {
    // The detached sender is not among the pids kept by the fixture, so it is reached through its
    // pid file, and before that file is deleted with the folder.
    gf::DetachedProcess(dir_ / "reminder.pid").cancel();  // nothing outlives the test
    // GoogleTest runs TearDown even when an assertion stopped SetUp, so either pid may still be
    // -1. The check below matters because kill(-1, ...) would signal every process the user is
    // allowed to signal. The recorder goes first, while its bus is still there.
    for (pid_t p : {recorder_, daemon_})
      if (p > 0) {
        kill(p, SIGTERM);
        // Waiting reaps the child and makes sure it no longer uses the folder that is removed
        // next.
        waitpid(p, nullptr, 0);
      }
    std::filesystem::remove_all(dir_);
  }
  // Looks the program up in PATH and returns its pid, or -1 when the spawn fails. The argument
  // list only points into the caller's strings and must end with a null pointer; posix_spawnp
  // reports failure through its return value, with 0 for success.
  static pid_t spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0 ? pid : -1;
  }
  template <class F>
  static bool waitFor(F done, std::chrono::milliseconds limit) {
    for (auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;) {
      if (done()) return true;
      std::this_thread::sleep_for(20ms);
    }
    // A last look after the limit catches a condition that came true during the final sleep.
    return done();
  }
  std::filesystem::path log() const { return dir_ / "notifications.txt"; }
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    std::ifstream in(log());
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }

  std::filesystem::path dir_;
  std::string address_;
  pid_t daemon_ = -1, recorder_ = -1;
};

TEST_F(PrivateBus, TheReminderGoesThroughTheBusToTheNotificationService) {
  std::string error;
  unsigned id = 0;
  ASSERT_TRUE(gf::sendDesktopNotification(gf::returnReminder(), address_, &error, &id)) << error;
  EXPECT_EQ(id, 1u);
  // No waiting is needed: the recorder closes its file before it replies, and the id checked above
  // comes from that reply.
  EXPECT_EQ(lines(), (std::vector<std::string>{"Glimmerfin|icon_0|Glimmerfin|Fish needs your Attention.|icon_1|return-reminder"}));
  // No socket exists at this path, so connecting fails and the error has to say that the session
  // bus was the trouble.
  EXPECT_FALSE(gf::sendDesktopNotification(gf::returnReminder(), "unix:path=" + (dir_ / "none").string(), &error));
  EXPECT_NE(error.find("session bus"), std::string::npos) << error;
}

TEST_F(PrivateBus, ADetachedReminderFiresAfterTheGameHasGoneOnlyTheNewestAndNotOnceCancelled) {
  gf::LocalNotification n = gf::returnReminder();
  n.delaySeconds = 1;
  {
    // The inner scope destroys this object before the reminder is due, so the delivery cannot
    // depend on it.
    gf::DesktopNotifications game(std::make_unique<gf::DetachedProcess>(dir_ / "reminder.pid"), GF_REMIND_BINARY,
                                  address_);
    game.iconFiles = {{"icon_1", "/pictures/fish.png"}};
    n.text = "first";
    game.cancelAll();
    game.schedule(n);
    n.text = "second";
    game.cancelAll();  // replaced before it fired
    game.schedule(n);
  }  // the game is closed
  ASSERT_TRUE(waitFor([&] { return !lines().empty(); }, 6s)) << "the reminder came";
  // "first" was due at about the same time as "second". The extra 1.5 seconds leave room for it to
  // show up if cancelling had not stopped it.
  std::this_thread::sleep_for(1500ms);
  // Only icon_1 has an entry in iconFiles, so it arrives as a path while icon_0 keeps its name.
  EXPECT_EQ(lines(), (std::vector<std::string>{"Glimmerfin|icon_0|Glimmerfin|second|/pictures/fish.png|return-reminder"}));

  gf::DesktopNotifications game(std::make_unique<gf::DetachedProcess>(dir_ / "reminder.pid"), GF_REMIND_BINARY, address_);
  n.text = "third";
  game.schedule(n);
  game.cancelAll();  // the player came back
  // The wait is well past the 1 second delay, so the count staying at the one line from "second"
  // shows that "third" was stopped.
  std::this_thread::sleep_for(2500ms);
  EXPECT_EQ(lines().size(), 1u) << "a cancelled reminder never shows";
}

// Stands in for a scheduler: remembers what it was asked.
class RecordingScheduler : public gf::ReminderScheduler {
 public:
  int scheduled = 0, cancelled = 0;
  const char* name() const override { return "a test scheduler"; }
  bool schedule(const std::vector<std::string>&, double, std::string*) override {
    ++scheduled;
    return true;
  }
  void cancel() override { ++cancelled; }
};

TEST(DesktopReminder, WithoutASessionBusNothingIsScheduledAndTheGameGoesOn) {
  const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // Copied into a string because the pointer from getenv may no longer be valid once the
  // environment is changed.
  const std::string bus = saved ? saved : "";
  const char* savedRuntime = std::getenv("XDG_RUNTIME_DIR");
  const std::string runtime = savedRuntime ? savedRuntime : "";
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  // Clearing the address variable is not enough: a session bus is commonly found as a socket in
  // this folder, so it is pointed at a place that does not exist.
  setenv("XDG_RUNTIME_DIR", "/nonexistent-runtime-dir", 1);
  auto scheduler = std::make_unique<RecordingScheduler>();
  // Ownership moves into the notifications object below; this plain pointer stays valid only as
  // long as that object lives.
  RecordingScheduler* seen = scheduler.get();
  gf::DesktopNotifications game(std::move(scheduler), "glimmerfin-remind");
  game.schedule(gf::returnReminder());
  game.schedule(gf::returnReminder());
  EXPECT_EQ(seen->scheduled, 0);
  // The environment belongs to the whole process, so it is put back for the tests that run after
  // this one.
  if (!bus.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
  if (!runtime.empty()) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  else unsetenv("XDG_RUNTIME_DIR");
}

TEST(DesktopReminder, TheUserTimerRunsTheSenderADayAhead) {
  const gf::SystemdUserTimer timer("glimmerfin-reminder-1");
  // Only the command is built; nothing is started. 86400 seconds are 24 hours. The AccuracySec
  // property keeps systemd from using its default leeway of a minute, --collect unloads the unit
  // even after a failure so its name can be used again, and "--" keeps the sender's arguments from
  // being read as options of systemd-run.
  EXPECT_EQ(timer.runCommand({"/games/glimmerfin-remind", "Glimmerfin"}, 86400),
            (std::vector<std::string>{"systemd-run", "--user", "--quiet", "--collect", "--unit=glimmerfin-reminder-1",
                                      "--on-active=86400s", "--timer-property=AccuracySec=1s", "--",
                                      "/games/glimmerfin-remind", "Glimmerfin"}));
}

}  // namespace
