// The store on disk: values through a closed and reopened file, no disk work without
// changes, the folder lock, damaged files and failing writes.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <bit>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/log.h"
#include "engine/store.h"
#include "engine/store_lock.h"
#include "tests/engine/store_test_support.h"

namespace {

using eng::Store;
using eng::StoreValue;
using gf::test::FileSizeLimit;
using gf::test::TempDir;
namespace fs = std::filesystem;

// EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value. A
// failed open is recorded with the store's own message and a null still comes back, so a caller
// has to check before it goes on.
std::unique_ptr<Store> openOrFail(const fs::path& dir, std::string* notice = nullptr) {
  std::string error;
  auto store = Store::open(dir, &error, notice);
  EXPECT_TRUE(store) << error;
  return store;
}

// Values compared as stored: floats by their bits.
bool sameStored(const StoreValue& a, const StoreValue& b) {
  // Different kinds never match, even for the same number: an int 1 that came back as a float 1 is
  // a failure.
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) {
    // With == a NaN would differ from itself and -0 would equal +0, so a good NaN would fail and a
    // lost sign would pass.
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// Looks at the folder itself, not at subfolders, and matches the fragment anywhere in the name.
// The order of the result is not defined, so tests check the count before they use the first
// entry.
std::vector<fs::path> filesNamed(const fs::path& dir, const std::string& fragment) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find(fragment) != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

// Prefix + number (appending, which keeps g++ 12's -Wrestrict false alarm away).
std::string numberedKey(const char* prefix, int i) { return std::string(prefix).append(std::to_string(i)); }

// Replaces whatever the file held; empty bytes leave a file of length zero. The stream closes on
// return, so the content is out before a store opens the file.
void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The tests provoke errors on purpose, so logging to stderr is off while one runs and on again
// afterwards. The folder belongs to the fixture and outlives a store held in a test body, which is
// destroyed first.
class StoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::setLogToStderr(false); }
  void TearDown() override { eng::setLogToStderr(true); }
  TempDir dir;
};

TEST_F(StoreFileTest, EveryKindOfValueSurvivesCloseAndReopen) {
  // The values sit at the edges of their kinds: integer limits, two NaNs with different bits, both
  // infinities and a denormal. The text with a NUL is built with its length, since a plain literal
  // would end at the NUL.
  const std::pair<std::string, StoreValue> cases[] = {
      {"Gems", 50},
      {"int-min", std::numeric_limits<int>::min()},
      {"int-max", std::numeric_limits<int>::max()},
      {"LifeNumber1", 2.5f},
      {"negative-zero", -0.0f},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"nan-payload", std::bit_cast<float>(0x7FA12345u)},
      {"infinity", std::numeric_limits<float>::infinity()},
      {"minus-infinity", -std::numeric_limits<float>::infinity()},
      {"denormal", std::numeric_limits<float>::denorm_min()},
      {"huge", std::numeric_limits<float>::max()},
      {"empty-text", std::string()},
      {"text", std::string("-8586237700854775808")},
      {"utf8", std::string("Fisch \xC3\xBC ber alles")},
      {"embedded-nul", std::string("a\0b", 3)},
      {"long", std::string(100'000, 'x')},
  };
  {
    auto store = openOrFail(dir.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->filePath(), dir.path() / Store::kFileName);
    for (const auto& [key, value] : cases) {
      // The capture key = key gives the lambda an ordinary reference, as some compilers do not
      // accept a structured binding captured directly.
      std::visit([&, &key = key](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // The branch is chosen at compile time because the lambda is built for each type in the
        // variant, and a string passed to setInt would not compile.
        if constexpr (std::is_same_v<T, int>) store->setInt(key, v);
        else if constexpr (std::is_same_v<T, float>) store->setFloat(key, v);
        else store->setString(key, v);
      }, value);
    }
    eng::LogCapture log;
    // An empty key is refused with a log line and adds nothing, which is why the reopened store
    // must hold exactly as many keys as there are cases.
    store->setString("", "empty key");
    EXPECT_TRUE(log.contains("a value with an empty key is not stored")) << log.text();
    EXPECT_FALSE(store->hasKey(""));
    ASSERT_TRUE(store->flush());
  }
  // The first store has to be gone by now, or its lock on the folder would refuse this open.
  auto reopened = openOrFail(dir.path());
  ASSERT_TRUE(reopened);
  ASSERT_EQ(reopened->all().size(), std::size(cases));
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    const StoreValue* stored = reopened->find(key);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(sameStored(*stored, value));
  }
  // Loading values from the file must not count as changing them.
  EXPECT_EQ(reopened->unflushedCount(), 0u);
}

TEST_F(StoreFileTest, DeletesAndKindChangesReachTheFile) {
  {
    auto store = openOrFail(dir.path());
    store->setInt("a", 1);
    store->setInt("b", 2);
    store->setInt("c", 3);
    ASSERT_TRUE(store->flush());
    store->deleteKey("a");
    // The delete and the change from int to text go out in one flush, so the row of b must take on
    // a new kind as well as a new value.
    store->setString("b", "two");
    ASSERT_TRUE(store->flush());
  }
  {
    auto store = openOrFail(dir.path());
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_EQ(store->getString("b"), "two");
    EXPECT_EQ(store->getInt("c"), 3);
    // Deleting everything and adding d share a flush: the old rows must go while the key written
    // after the delete stays.
    store->deleteAll();
    store->setInt("d", 4);
    ASSERT_TRUE(store->flush());
  }
  auto store = openOrFail(dir.path());
  ASSERT_EQ(store->all().size(), 1u);
  EXPECT_EQ(store->getInt("d"), 4);
}

TEST_F(StoreFileTest, WhatWasNotFlushedIsLostWhenTheStoreIsDropped) {
  {
    auto store = openOrFail(dir.path());
    store->setInt("kept", 1);
    ASSERT_TRUE(store->flush());
    store->setInt("lost", 2);
    // A flushed key is changed again as well: the file must still say 1, because dropping the
    // store writes nothing.
    store->setInt("kept", 5);
  }
  auto store = openOrFail(dir.path());
  EXPECT_EQ(store->getInt("kept"), 1);
  EXPECT_FALSE(store->hasKey("lost"));
}

TEST_F(StoreFileTest, AFlushWithoutChangesTouchesNoFile) {
  auto store = openOrFail(dir.path());
  for (int i = 0; i < 100; ++i) store->setInt(numberedKey("k", i), i);
  store->setFloat("f", -0.0f);
  store->setString("s", "text");
  ASSERT_TRUE(store->flush());
  const auto before = gf::test::fileStamps(dir.path());

  EXPECT_TRUE(store->flush());
  // Writes of the values already held are no changes either.
  for (int i = 0; i < 100; ++i) store->setInt(numberedKey("k", i), i);
  store->setFloat("f", -0.0f);
  store->setString("s", "text");
  store->deleteKey("not-there");
  EXPECT_EQ(store->unflushedCount(), 0u);
  EXPECT_TRUE(store->flush());
  // Even a requested flush and ticks far more than a second apart must leave the files alone when
  // nothing is pending.
  store->requestFlush();
  store->tick(100.0);
  store->tick(200.0);

  EXPECT_EQ(gf::test::fileStamps(dir.path()), before);
}

TEST_F(StoreFileTest, TickWritesChangesToTheFile) {
  {
    auto store = openOrFail(dir.path());
    // The age of a change counts from the tick before it. With this tick at 0.0, the change is
    // half a second old at 0.5 and due at 1.0.
    store->tick(0.0);
    store->setInt("Gems", 75);
    store->tick(0.5);
    store->tick(1.0);
    EXPECT_EQ(store->unflushedCount(), 0u);
  }
  auto store = openOrFail(dir.path());
  EXPECT_EQ(store->getInt("Gems"), 75);
}

TEST_F(StoreFileTest, ASecondOpenOfTheFolderFailsWhileTheFirstLives) {
  auto first = openOrFail(dir.path());
  ASSERT_TRUE(first);
  first->setInt("Gems", 1);

  std::string error;
  // Both opens happen in one process, so the lock has to hold there too and not just between two
  // games.
  auto second = Store::open(dir.path(), &error);
  EXPECT_FALSE(second);
  EXPECT_EQ(error, "another game is already running on " + dir.path().string());
  EXPECT_EQ(first->getInt("Gems"), 1);
  // The refused open must not disturb the first store, which still reads its value and can write.
  EXPECT_TRUE(first->flush());

  first.reset();
  EXPECT_TRUE(openOrFail(dir.path()));
}

TEST_F(StoreFileTest, AFolderThatCannotBeMadeFailsTheOpen) {
  writeFile(dir.path() / "plain-file", "x");
  std::string error;
  // A folder cannot be made below a regular file, whoever runs the test, so this case works for
  // root as well.
  EXPECT_FALSE(Store::open(dir.path() / "plain-file" / "save", &error));
  EXPECT_NE(error.find("cannot use the save folder"), std::string::npos) << error;
}

// Files put where the save belongs that are not a save of this game.
struct DamagedCase {
  const char* name;
  // Gets the save's path in an empty folder and has to leave a file there, closed, before the
  // store opens it.
  std::function<void(const fs::path& file)> make;
};

// A valid SQLite file without the store's table, so being readable by SQLite is not enough to pass
// as a save. An ASSERT in here leaves just this helper, not the test that called it.
void makeForeignDatabase(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE songs(title TEXT); INSERT INTO songs VALUES('x');", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

void makeTruncatedSave(const fs::path& file) {
  {
    std::string error;
    auto store = Store::open(file.parent_path(), &error);
    ASSERT_TRUE(store) << error;
    // 2000 values of 200 bytes make at least 400,000 bytes, so the middle of the file lies well
    // inside the stored data. The store closes at the end of the block, before the file is
    // overwritten.
    for (int i = 0; i < 2000; ++i) store->setString(numberedKey("key", i), std::string(200, 'v'));
    ASSERT_TRUE(store->flush());
  }
  // Overwrite the middle of the file: pages of the table become garbage.
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  // Opened for both reading and writing, the stream does not shorten the file. The 8192 bytes are
  // replaced in place and the size stays as it was.
  f.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
  f << std::string(8192, '\x5A');
}

TEST_F(StoreFileTest, ADamagedOrForeignFileIsMovedAsideAndAnEmptyStoreOpens) {
  const DamagedCase cases[] = {
      {"garbage", [](const fs::path& file) { writeFile(file, std::string(4096, '\x07') + "not a database"); }},
      {"foreign database", makeForeignDatabase},
      {"overwritten pages", makeTruncatedSave},
      {"a header field SQLite does not know", [](const fs::path& file) {
         {
           auto store = Store::open(file.parent_path(), nullptr);
           ASSERT_TRUE(store);
           store->setInt("Gems", 5);
           ASSERT_TRUE(store->flush());
         }
         // The schema format number (offset 44) far beyond any SQLite has made.
         std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(44);
         f << std::string(4, '\xF4');
       }},
      {"a row without a key", [](const fs::path& file) {
         {
           auto store = Store::open(file.parent_path(), nullptr);
           ASSERT_TRUE(store);
           store->setInt("Gems", 5);
           ASSERT_TRUE(store->flush());
         }
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
         // The store refuses empty keys, so it cannot have written this row itself. One such row
         // condemns the whole file, while a row with an unknown kind costs just that value.
         ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES('', 0, 1)", nullptr, nullptr, nullptr), SQLITE_OK);
         sqlite3_close(db);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder per case, so that a file moved aside by one case is not counted in the next.
    TempDir saveDir;
    const fs::path file = saveDir.path() / Store::kFileName;
    c.make(file);
    // Taken before the open, which moves the file away and puts a new one in its place.
    const auto originalSize = fs::file_size(file);

    eng::LogCapture log;
    std::string notice;
    auto store = openOrFail(saveDir.path(), &notice);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->all().empty());

    const auto aside = filesNamed(saveDir.path(), "glimmerfin.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(aside[0]), originalSize);  // kept whole, not overwritten
    EXPECT_TRUE(log.contains(aside[0].string())) << log.text();
    EXPECT_TRUE(log.contains(file.string())) << log.text();
    EXPECT_NE(notice.find(aside[0].string()), std::string::npos) << notice;

    // The new save works and is a save of this game.
    store->setInt("Gems", 50);
    ASSERT_TRUE(store->flush());
    store.reset();
    auto reopened = openOrFail(saveDir.path());
    EXPECT_EQ(reopened->getInt("Gems"), 50);
    // Still one: the fresh save is accepted on reopening and not moved aside in its turn.
    EXPECT_EQ(filesNamed(saveDir.path(), "glimmerfin.db.damaged-").size(), 1u);
  }
}

TEST_F(StoreFileTest, AnEmptyFileIsTakenAsANewSave) {
  // SQLite takes a file of length zero for an empty database, so this is a new save and not
  // damage.
  writeFile(dir.path() / Store::kFileName, "");
  auto store = openOrFail(dir.path());
  ASSERT_TRUE(store);
  EXPECT_TRUE(filesNamed(dir.path(), "damaged").empty());
  store->setInt("a", 1);
  EXPECT_TRUE(store->flush());
}

TEST_F(StoreFileTest, AValueDamagedFromOutsideReadsAsMissing) {
  {
    auto store = openOrFail(dir.path());
    store->setInt("good", 1);
    store->setInt("bad", 2);
    ASSERT_TRUE(store->flush());
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path() / Store::kFileName).c_str(), &db), SQLITE_OK);
  // The row stays well formed but has a kind the store does not know. Only this key is lost: the
  // file stays in use, "good" still reads, and the log names the key that was dropped.
  ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET kind = 9 WHERE key = 'bad'", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  eng::LogCapture log;
  auto store = openOrFail(dir.path());
  EXPECT_EQ(store->getInt("good"), 1);
  EXPECT_FALSE(store->hasKey("bad"));
  EXPECT_TRUE(log.contains("\"bad\"")) << log.text();
}

TEST_F(StoreFileTest, AFullDiskKeepsTheChangesAndTheNextFlushWritesThem) {
  auto store = openOrFail(dir.path());
  store->setInt("before", 1);
  ASSERT_TRUE(store->flush());

  eng::LogCapture log;
  // 200 values of 1000 bytes are 200,000 bytes, far above the limit of 65,536 set below, so the
  // flush cannot fit.
  for (int i = 0; i < 200; ++i) store->setString(numberedKey("big", i), std::string(1000, 'b'));
  {
    // The limit has to end with this block, because the flush after it must succeed.
    FileSizeLimit full(64 * 1024);
    EXPECT_FALSE(store->flush());
    EXPECT_FALSE(store->flush());  // still full: retried, still kept
  }
  // 200 and not 201, as "before" was flushed earlier. The failed flushes must neither lose a
  // change nor count one twice.
  EXPECT_EQ(store->unflushedCount(), 200u);
  EXPECT_EQ(store->getString("big7"), std::string(1000, 'b'));
  EXPECT_TRUE(log.contains("cannot write the save " + (dir.path() / Store::kFileName).string())) << log.text();

  EXPECT_TRUE(store->flush());
  EXPECT_TRUE(log.contains("written again")) << log.text();
  store.reset();
  auto reopened = openOrFail(dir.path());
  // The 200 big values and "before": the late flush wrote the full set.
  EXPECT_EQ(reopened->all().size(), 201u);
  EXPECT_EQ(reopened->getString("big199"), std::string(1000, 'b'));
}

// chmod keeps nobody but root out; as root the read-only case cannot be made.
bool folderIsReallyReadOnly(const fs::path& dir) {
  // Tries to make a file instead of reading the permission bits, because those do not bind root.
  std::ofstream probe(dir / "probe");
  const bool writable = probe.good();
  probe.close();
  std::error_code ec;
  // The error code keeps this from throwing in a folder that cannot be written. Where the probe
  // was made, it is removed again.
  fs::remove(dir / "probe", ec);
  return !writable;
}

TEST_F(StoreFileTest, AReadOnlyFolderIsReadAndTheChangesWaitUntilItCanBeWritten) {
  {
    auto store = openOrFail(dir.path());
    store->setInt("Gems", 50);
    ASSERT_TRUE(store->flush());
  }
  fs::permissions(dir.path() / Store::kFileName, fs::perms::owner_read | fs::perms::group_read);
  // The execute bit stays so that the save can still be reached by its path. Without the write bit
  // no new file can be made beside it.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  if (!folderIsReallyReadOnly(dir.path())) {
    fs::permissions(dir.path(), fs::perms::owner_all);
    GTEST_SKIP() << "running as root: permissions do not stop writes";
  }

  eng::LogCapture log;
  auto store = openOrFail(dir.path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getInt("Gems"), 50);
  store->setInt("Gems", 60);
  EXPECT_FALSE(store->flush());
  // The failed flush leaves the change pending, and reads already give 60 although the file still
  // holds 50.
  EXPECT_EQ(store->unflushedCount(), 1u);
  EXPECT_EQ(store->getInt("Gems"), 60);
  EXPECT_TRUE(log.contains("cannot write the save")) << log.text();

  fs::permissions(dir.path(), fs::perms::owner_all);
  fs::permissions(dir.path() / Store::kFileName, fs::perms::owner_read | fs::perms::owner_write);
  // The same store writes its waiting change once the permissions are back; no reopening is
  // needed.
  EXPECT_TRUE(store->flush());
  store.reset();
  EXPECT_EQ(openOrFail(dir.path())->getInt("Gems"), 60);
}

TEST_F(StoreFileTest, AFolderWhereTheSaveBelongsIsNamedAsOne) {
  fs::create_directory(dir.path() / Store::kFileName);
  eng::LogCapture log;
  // The open succeeds even though no file can be used, and the trouble shows up at the flush. The
  // log must then give the plain reason rather than SQLite's general disk error.
  auto store = openOrFail(dir.path());
  ASSERT_TRUE(store);
  store->setInt("Gems", 1);
  EXPECT_FALSE(store->flush());
  EXPECT_TRUE(log.contains("is a folder, not a save file")) << log.text();
  EXPECT_FALSE(log.contains("disk I/O error")) << log.text();
  EXPECT_TRUE(fs::is_directory(dir.path() / Store::kFileName));  // left as it is
}

TEST(StoreLockTest, ALockFileThatCannotBeMadeIsExplainedByWhyNotByItsAbsence) {
  struct Case {
    int createErrno, openErrno, reported;
  };
  const Case cases[] = {
      {EACCES, ENOENT, EACCES},  // a read-only folder: the file could not be made
      {EROFS, ENOENT, EROFS},    // a read-only file system
      {EACCES, EACCES, EACCES},  // there, but not ours to open
      {EISDIR, ELOOP, ELOOP},    // the open's own reason when the file is there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.createErrno) + std::string(" / ") + std::strerror(c.openErrno));
    // ENOENT from the open says no more than that the file is not there, so the errno from
    // creating it is the useful one. With another errno from the open the file exists, and that
    // errno wins: EISDIR with ELOOP gives ELOOP.
    EXPECT_EQ(eng::store_detail::lockFailureErrno(c.createErrno, c.openErrno), c.reported);
  }
}

// Asks SQLite directly, read-only and without the store. Returns "ok" for a sound file, otherwise
// the first problem found, or "cannot open" when the check could not be run at all.
std::string integrityOf(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      // The text belongs to the statement and is gone once that is finalized, so it is copied into
      // the string here.
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
  }
  // Closed after a failed open as well, since SQLite usually hands out a handle even then; closing
  // null does nothing.
  sqlite3_close(db);
  return result;
}

// A save cut short inside its last page (a copy cut off, a disk that lost the tail):
// what is left may still read, but wrongly, so it is damage like any other.
TEST_F(StoreFileTest, ASaveCutInsideItsLastPageIsMovedAsideWhole) {
  const fs::path file = dir.path() / Store::kFileName;
  {
    auto store = openOrFail(dir.path());
    for (int i = 1; i <= 23; ++i) {
      for (const char* prefix : {"Life", "Fed", "TotalLife", "pos"}) store->setString(numberedKey(prefix, i), std::string(20, 'x'));
      for (const char* prefix : {"Type", "isBaby", "isDead", "isDisease", "firstTime", "timeCheck", "LifeFeedCheck"})
        store->setInt(numberedKey(prefix, i), i);
      store->setFloat(numberedKey("LifeNumber", i), 1.5f);
      store->setFloat(numberedKey("FedLevel", i), 0.5f);
    }
    store->setInt("FishNumber", 23);
    store->setInt("Gems", 50);
    // 4 texts, 7 ints and 2 floats for each of 23 numbers make 23 * 13 = 299 keys, and the two
    // single ones bring it to 301.
    ASSERT_EQ(store->all().size(), 301u);
    ASSERT_TRUE(store->flush());
  }
  ASSERT_FALSE(fs::exists(file.string() + "-wal")) << "closed: the journal is in the file";
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being read as the declaration
  // of a function.
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  ASSERT_EQ(whole.size() % 4096, 0u);
  // With pages of 4096 bytes, cuts up to 4095 end inside the last page. 4096 and 8192 remove one
  // and two whole pages, so there the length is still a multiple of the page size and does not
  // give the damage away.
  for (std::size_t cut : {1u, 7u, 100u, 1000u, 2048u, 3000u, 4000u, 4095u, 4096u, 8192u}) {
    SCOPED_TRACE("cut by " + std::to_string(cut));
    TempDir saveDir;
    const fs::path damaged = saveDir.path() / Store::kFileName;
    // Each cut is made from the intact bytes in memory, so the cases do not build on each other.
    writeFile(damaged, whole.substr(0, whole.size() - cut));

    eng::LogCapture log;
    std::string notice;
    auto store = openOrFail(saveDir.path(), &notice);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->all().empty()) << store->all().size() << " keys read from a cut file";
    // The file must be rejected as a whole, not read row by row with a complaint about a nameless
    // key.
    EXPECT_FALSE(log.contains("the saved value of \"\"")) << log.text();
    const auto aside = filesNamed(saveDir.path(), "glimmerfin.db.damaged-");
    ASSERT_EQ(aside.size(), 1u) << log.text();
    EXPECT_EQ(fs::file_size(aside[0]), whole.size() - cut) << "the bytes are kept as they were";
    EXPECT_NE(notice.find(aside[0].string()), std::string::npos) << notice;

    store->setInt("Gems", 7);
    ASSERT_TRUE(store->flush());
    store.reset();
    // Checked after the store has closed: the new save at the old path must be sound by SQLite's
    // own test.
    EXPECT_EQ(integrityOf(damaged), "ok");
  }
}

}  // namespace
