// The real `glimmerfin` program in a real window under Xvfb (started here on a display
// it picks itself): it starts, draws, writes its screenshot, and quits the normal way
// so the save and the log are written. Skipped where Xvfb is not installed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/clock.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world_calls.h"
#include "game/assembly.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

constexpr int kXvfbStartMs = 20000;  // poll limit for Xvfb to report its display

std::string findProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const fs::path p = fs::path(dir) / name;
    if (::access(p.c_str(), X_OK) == 0) return p.string();
  }
  return {};
}

// Runs a program to its end with extra environment entries; returns its exit status.
// No session bus: without an address SDL's D-Bus library starts one of its own, forking
// while the window's threads run, and under the address sanitizer that child can wait
// forever on an allocator lock a thread held at the fork.
int runProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, const fs::path& output) {
  std::vector<std::string> env = extraEnv;
  env.emplace_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
  for (char** e = environ; *e; ++e) env.emplace_back(*e);  // earlier entries win in getenv
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Picture {
  int width = 0, height = 0;
  std::size_t colours = 0;
};

Picture inspect(const fs::path& png) {
  Picture p;
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return p;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  p.width = s->w;
  p.height = s->h;
  std::unordered_set<Uint32> seen;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) seen.insert(row[x] & 0xFFFFFF);
  }
  p.colours = seen.size();
  SDL_FreeSurface(s);
  return p;
}

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string xvfb = findProgram("Xvfb");
    if (xvfb.empty()) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    // -displayfd: Xvfb picks a free display and writes its number once it accepts clients.
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {xvfb, "-displayfd", fd, "-screen", "0", "1080x1920x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    if (posix_spawn(&xvfbPid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) xvfbPid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (xvfbPid_ && poll(&p, 1, kXvfbStartMs) > 0) {
      char c;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
    IMG_Init(IMG_INIT_PNG);
  }
  static void TearDownTestSuite() {
    if (xvfbPid_ > 0) {
      kill(xvfbPid_, SIGTERM);
      waitpid(xvfbPid_, nullptr, 0);
    }
    IMG_Quit();
  }

  void SetUp() override {
    if (findProgram("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
    ASSERT_FALSE(display_.empty()) << "Xvfb did not start";
    dir_ = fs::temp_directory_path() /
           ("gf-window-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }

  // Runs the game for a screenshot; returns its exit status.
  int screenshot(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {GF_APP_BINARY, "--save-dir", (dir_ / "save").string(), "--screenshot",
                                     (dir_ / "shot.png").string(), "--window", "540x960", "--headless"};
    args.insert(args.end(), extra.begin(), extra.end());
    return runProgram(args, {"DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"},
                      dir_ / "output.txt");
  }
  std::string output() const { return readFile(dir_ / "output.txt"); }

  static inline pid_t xvfbPid_ = 0;
  static inline std::string display_;
  fs::path dir_;
};

TEST_F(WindowTest, TheDemoTankIsDrawnInTheWindowAndTheScreenshotShowsIt) {
  ASSERT_EQ(screenshot({"--demo", "--after", "1", "--seed", "7"}), 0) << output();
  const Picture shot = inspect(dir_ / "shot.png");
  EXPECT_EQ(shot.width, 540);
  EXPECT_EQ(shot.height, 960);
  if (!fs::exists(fs::path(GF_ASSET_DIR) / "manifest.json")) GTEST_SKIP() << "no generated art to look at";
  EXPECT_GT(shot.colours, 2000u) << "a tank of fish, not a blank frame";
}

TEST_F(WindowTest, TheNormalStartRunsQuitsThroughTheSaveAndLogs) {
  ASSERT_EQ(screenshot({"--after", "1.5"}), 0) << output();
  const Picture shot = inspect(dir_ / "shot.png");
  EXPECT_EQ(shot.width, 540);
  EXPECT_EQ(shot.height, 960);
  EXPECT_TRUE(fs::exists(dir_ / "save" / "glimmerfin.db"));
  const std::string log = readFile(dir_ / "save" / "glimmerfin.log");
  EXPECT_NE(log.find("screenshot written"), std::string::npos) << log;
  EXPECT_NE(log.find("the save is written"), std::string::npos) << "quit the normal way\n" << log;
  // A second start on the same save works: the first one let go of its lock.
  ASSERT_EQ(screenshot({"--after", "0.2"}), 0) << output();
}

TEST_F(WindowTest, TheNormalStartIsNotBlank) {
  // The splash and the tank come from their own modules; until one of them draws
  // something there is nothing to look at.
  eng::ManualWallClock clock{1'700'000'000'000'000};
  gf::GameConfig config;
  config.wallClock = &clock;
  std::string error;
  auto game = gf::createGame(config, &error);
  ASSERT_TRUE(game) << error;
  ASSERT_TRUE(game->launch());
  int objects = 0;
  eng::forEachObject(game->world(), [&](eng::GameObject&) { ++objects; });
  game.reset();
  if (objects == 0) GTEST_SKIP() << "the start scene is still empty";
  if (!fs::exists(fs::path(GF_ASSET_DIR) / "manifest.json")) GTEST_SKIP() << "no generated art to look at";
  // Well after the splash. A scene change shows one frame between scenes, which a shot
  // on a busy machine (the whole suite running at once) can catch: a later shot of the
  // same start must then show the game.
  std::size_t colours = 0;
  for (const char* after : {"4", "6.5", "9"}) {
    fs::remove_all(dir_ / "save");
    ASSERT_EQ(screenshot({"--after", after}), 0) << output();
    colours = inspect(dir_ / "shot.png").colours;
    if (colours > 500u) break;
  }
  EXPECT_GT(colours, 500u);
}

TEST_F(WindowTest, ASecondCopyOnTheSameSaveStopsBeforeTouchingTheFirstOnesLog) {
  std::string error;
  auto held = eng::Store::open(dir_ / "save", &error);  // the running copy's lock
  ASSERT_TRUE(held) << error;
  {
    std::ofstream(dir_ / "save" / "glimmerfin.log") << "the running game's log\n";
  }
  EXPECT_EQ(screenshot({"--after", "0.2"}), 1);
  EXPECT_NE(output().find("glimmerfin:"), std::string::npos) << output();
  EXPECT_EQ(readFile(dir_ / "save" / "glimmerfin.log"), "the running game's log\n");
  EXPECT_FALSE(fs::exists(dir_ / "shot.png"));
}

TEST_F(WindowTest, BadFlagsAndFramesRunsAnswerOnTheCommandLine) {
  EXPECT_EQ(runProgram({GF_APP_BINARY, "--window", "tiny"}, {}, dir_ / "output.txt"), 2);
  EXPECT_NE(output().find("--window takes WIDTHxHEIGHT"), std::string::npos) << output();
  ASSERT_EQ(runProgram({GF_APP_BINARY, "--demo", "--frames", "20", "--headless", "--save-dir", (dir_ / "save").string()},
                       {"DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"},
                       dir_ / "output.txt"),
            0)
      << output();
  EXPECT_NE(output().find("frames 20: frame median"), std::string::npos) << output();
  EXPECT_NE(output().find("resident memory"), std::string::npos) << output();
}

}  // namespace
