// A killed game loses at most what was not flushed and never leaves a broken file.
// The game runs in a forked child that ends without any clean-up.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "engine/log.h"
#include "engine/store.h"
#include "tests/engine/store_test_support.h"

namespace {

using eng::Store;
using gf::test::TempDir;

constexpr int kKeysPerRound = 300;

std::string roundKey(int i) { return std::string("pos").append(std::to_string(i)); }

// Runs `body` in a child process that ends with _exit: no destructors, no flush.
template <typename Body>
int runChild(Body body) {
  const pid_t pid = fork();
  if (pid == 0) {
    eng::setLogToStderr(false);
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(StoreCrash, FlushedKeysSurviveAndUnflushedOnesAreLost) {
  TempDir dir;
  const int status = runChild([&] {
    std::string error;
    auto store = Store::open(dir.path(), &error);
    if (!store) _exit(3);
    store->setInt("Gems", 50);
    store->setString("dateopen", "-8586237700854775808");
    if (!store->flush()) _exit(4);
    store->tick(0.0);
    store->setInt("coins", 5);  // flushed by the tick a second later
    store->tick(1.0);
    store->setInt("Gems", 999);  // neither flushed nor ticked long enough
    store->setInt("Lifes", 5);
    store->tick(1.5);
    _exit(0);
  });
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  std::string error;
  auto store = Store::open(dir.path(), &error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->getInt("Gems"), 50);
  EXPECT_EQ(store->getString("dateopen"), "-8586237700854775808");
  EXPECT_EQ(store->getInt("coins"), 5);
  EXPECT_FALSE(store->hasKey("Lifes"));
}

TEST(StoreCrash, AKillDuringFlushesLeavesOneWholeRound) {
  TempDir dir;
  int reports[2];
  ASSERT_EQ(pipe(reports), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    eng::setLogToStderr(false);
    close(reports[0]);
    std::string error;
    auto store = Store::open(dir.path(), &error);
    if (!store) _exit(3);
    // Every round rewrites all keys with its number; the parent is told after each flush.
    for (int round = 1;; ++round) {
      for (int i = 0; i < kKeysPerRound; ++i) store->setInt(roundKey(i), round);
      if (!store->flush()) _exit(4);
      if (write(reports[1], &round, sizeof round) != sizeof round) _exit(5);
    }
  }
  close(reports[1]);
  int lastReported = 0;
  while (lastReported < 20) {
    ASSERT_EQ(read(reports[0], &lastReported, sizeof lastReported), static_cast<ssize_t>(sizeof lastReported));
  }
  kill(pid, SIGKILL);  // most likely in the middle of a later round's flush
  int status = 0;
  waitpid(pid, &status, 0);
  close(reports[0]);
  ASSERT_TRUE(WIFSIGNALED(status));

  std::string error, notice;
  auto store = Store::open(dir.path(), &error, &notice);
  ASSERT_TRUE(store) << error;
  EXPECT_TRUE(notice.empty()) << notice;  // the file was not damaged
  const int round = store->getInt(roundKey(0));
  EXPECT_GE(round, lastReported);
  for (int i = 0; i < kKeysPerRound; ++i) {
    ASSERT_EQ(store->getInt(roundKey(i)), round) << roundKey(i);
  }
}

TEST(StoreCrash, TheLockDiesWithTheProcess) {
  TempDir dir;
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    std::string error;
    auto store = Store::open(dir.path(), &error);
    char c = store ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1) _exit(5);
    if (read(release[0], &c, 1) < 0) _exit(6);  // hold the lock until told
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');

  std::string error;
  EXPECT_FALSE(Store::open(dir.path(), &error));
  EXPECT_EQ(error, "another game is already running on " + dir.path().string());

  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
  EXPECT_TRUE(Store::open(dir.path(), &error)) << error;
}

}  // namespace
