// The store's SQLite file.
#include "engine/store_file.h"

#include <sqlite3.h>

#include <bit>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <system_error>

#include "engine/log.h"

namespace eng::store_detail {
namespace {

constexpr int kApplicationId = 0x476C6D66;  // "Glmf"
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 100;  // an outside reader may hold the file briefly

enum class KindCode : int { Int = 0, Float = 1, Text = 2 };

// Reading a file that SQLite could open: what keeps it from being used now (locks, I/O,
// a full disk, permissions, memory) may pass; anything else is in the file itself (not
// a database, corrupt, a schema format it does not know) and stays.
FileStatus statusOf(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_PROTOCOL:
    case SQLITE_INTERRUPT:
      return FileStatus::Unavailable;
    default:
      return FileStatus::Damaged;
  }
}

FileResult failure(sqlite3* db, int rc) { return {statusOf(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)}; }

// Runs a statement that yields one integer (a pragma or a count).
int queryInt(sqlite3* db, const char* sql, std::int64_t* out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      *out = sqlite3_column_int64(stmt, 0);
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return rc;
}

enum class Identity { Ours, Fresh };

// Tells a save of this game from an empty file and from anything else.
FileResult identify(sqlite3* db, Identity* identity) {
  std::int64_t appId = 0;
  if (int rc = queryInt(db, "PRAGMA application_id", &appId); rc != SQLITE_OK) return failure(db, rc);
  if (appId == kApplicationId) {
    std::int64_t version = 0;
    if (int rc = queryInt(db, "PRAGMA user_version", &version); rc != SQLITE_OK) return failure(db, rc);
    if (version > kSchemaVersion) return {FileStatus::Damaged, "made by a newer version of the game"};
    *identity = Identity::Ours;
    return {};
  }
  std::int64_t objects = 0;
  if (int rc = queryInt(db, "SELECT count(*) FROM sqlite_master", &objects); rc != SQLITE_OK) {
    return failure(db, rc);
  }
  if (appId != 0 || objects != 0) return {FileStatus::Damaged, "a database of something else, not a saved game"};
  *identity = Identity::Fresh;
  return {};
}

// SQLite's quick check: the pages and the table's structure are whole. A file cut
// short or overwritten may still read, but wrongly (rows lost, keys empty), and every
// write into it would build on the damage.
FileResult quickCheck(sqlite3* db, const std::filesystem::path& file) {
  // A database file is whole pages; one that ends inside a page was cut short, even
  // when what is left happens to read.
  std::int64_t pageSize = 0;
  if (int rc = queryInt(db, "PRAGMA page_size", &pageSize); rc != SQLITE_OK) return failure(db, rc);
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(file, ec);
  if (!ec && pageSize > 0 && bytes % static_cast<std::uintmax_t>(pageSize) != 0) {
    return {FileStatus::Damaged, "the file ends inside a page (" + std::to_string(bytes) + " bytes in pages of " +
                                     std::to_string(pageSize) + ")"};
  }
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
  std::string verdict;
  if (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    verdict = text ? text : "";
    rc = SQLITE_OK;
  }
  FileResult result = rc == SQLITE_OK ? FileResult{} : failure(db, rc);
  sqlite3_finalize(stmt);
  if (result.ok() && verdict != "ok") result = {FileStatus::Damaged, "SQLite's quick check: " + verdict};
  return result;
}

// Reads every row; a row whose value does not fit its kind was changed from outside
// and is left out, with a log line. A row without a proper key is not a row the game
// wrote: the file is damaged.
FileResult readRows(sqlite3* db, ValueMap* out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    FileResult result = failure(db, rc);
    // Our mark on the file but not our table: the file was tampered with.
    if ((rc & 0xff) == SQLITE_ERROR) result.status = FileStatus::Damaged;
    return result;
  }
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT || sqlite3_column_bytes(stmt, 0) == 0) {
      sqlite3_finalize(stmt);
      return {FileStatus::Damaged, "a row with an empty or invalid key"};
    }
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    const std::int64_t kind = sqlite3_column_int64(stmt, 1);
    const int type = sqlite3_column_type(stmt, 2);
    if (kind == static_cast<int>(KindCode::Int) && type == SQLITE_INTEGER) {
      const std::int64_t v = sqlite3_column_int64(stmt, 2);
      if (v >= INT32_MIN && v <= INT32_MAX) {
        out->insert_or_assign(std::move(key), static_cast<int>(v));
        continue;
      }
    } else if (kind == static_cast<int>(KindCode::Float) && type == SQLITE_INTEGER) {
      const std::int64_t bits = sqlite3_column_int64(stmt, 2);
      if (bits >= 0 && bits <= UINT32_MAX) {
        out->insert_or_assign(std::move(key), std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
        continue;
      }
    } else if (kind == static_cast<int>(KindCode::Text) && type == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
      out->insert_or_assign(std::move(key),
                            std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2))));
      continue;
    }
    logWarn("store", "the saved value of \"" + key + "\" is damaged (kind " + std::to_string(kind) +
                         "); the key reads as missing");
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return failure(db, rc);
  return {};
}

FileResult createSchema(sqlite3* db) {
  const std::string sql =
      "BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
      " WITHOUT ROWID;"
      "PRAGMA application_id=" + std::to_string(kApplicationId) + ";"
      "PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";"
      "COMMIT;";
  if (int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK) {
    FileResult result = failure(db, rc);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
  }
  return {};
}

FileResult useWriteAheadLog(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
  std::string mode;
  if (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    mode = text ? text : "";
    rc = SQLITE_OK;
  }
  FileResult result = rc == SQLITE_OK ? FileResult{} : failure(db, rc);
  sqlite3_finalize(stmt);
  if (result.ok() && mode != "wal") result = {FileStatus::Unavailable, "cannot use a WAL journal here"};
  if (result.ok() && (rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
    result = failure(db, rc);
  }
  return result;
}

// A file: URI for the path, so read-only options can be passed.
std::string fileUri(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

FileResult readOnlyFrom(const std::string& uri, const std::filesystem::path& file, ValueMap* contents) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  FileResult result = rc == SQLITE_OK ? FileResult{} : failure(db, rc);
  Identity identity = Identity::Fresh;
  if (result.ok()) result = identify(db, &identity);
  if (result.ok() && identity == Identity::Ours) result = quickCheck(db, file);
  if (result.ok() && identity == Identity::Ours) result = readRows(db, contents);
  sqlite3_close_v2(db);
  return result;
}

std::string utcStamp() {
  // Only names a file, so the OS clock is the right one here.
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
  return text;
}

// SQLite says only "disk I/O error" about a folder where the file should be.
bool isFolder(const std::filesystem::path& file, FileResult* result) {
  std::error_code ec;
  if (!std::filesystem::is_directory(file, ec)) return false;
  *result = {FileStatus::Unavailable, "it is a folder, not a save file"};
  return true;
}

}  // namespace

FileResult SaveFile::openForWriting(const std::filesystem::path& file, std::unique_ptr<SaveFile>* out,
                                    ValueMap* contents) {
  if (FileResult folder; isFolder(file, &folder)) return folder;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    FileResult result{FileStatus::Unavailable, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
    sqlite3_close_v2(db);
    return result;
  }
  std::unique_ptr<SaveFile> save(new SaveFile(db));
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (sqlite3_db_readonly(db, "main") == 1) return {FileStatus::Unavailable, "the save file is read-only"};
  Identity identity = Identity::Fresh;
  FileResult result = identify(db, &identity);
  if (result.ok()) result = useWriteAheadLog(db);
  if (result.ok() && identity == Identity::Ours) result = quickCheck(db, file);
  if (result.ok()) result = identity == Identity::Fresh ? createSchema(db) : readRows(db, contents);
  if (result.ok()) result = save->prepareStatements();
  if (result.ok()) *out = std::move(save);
  return result;
}

FileResult SaveFile::readOnly(const std::filesystem::path& file, ValueMap* contents) {
  if (FileResult folder; isFolder(file, &folder)) return folder;
  const std::string uri = fileUri(file) + "?mode=ro";
  FileResult result = readOnlyFrom(uri, file, contents);
  // A WAL save in a folder we cannot write has no shared-memory file to read through;
  // then read the main file as it stands (what the journal held is not seen).
  if (result.status == FileStatus::Unavailable) {
    contents->clear();
    result = readOnlyFrom(uri + "&immutable=1", file, contents);
  }
  return result;
}

FileResult SaveFile::prepareStatements() {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
  };
  for (auto [stmt, sql] : statements) {
    if (int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr); rc != SQLITE_OK) {
      return failure(db_, rc);
    }
  }
  return {};
}

SaveFile::~SaveFile() {
  for (sqlite3_stmt* stmt : {begin_, commit_, rollback_, upsert_, delete_}) sqlite3_finalize(stmt);
  sqlite3_close_v2(db_);
}

bool SaveFile::fail(int rc, std::string* reason) {
  if (reason) *reason = rc == SQLITE_OK ? "unknown error" : sqlite3_errmsg(db_);
  rollback();
  return false;
}

void SaveFile::rollback() {
  if (sqlite3_get_autocommit(db_)) return;  // SQLite already rolled back
  sqlite3_step(rollback_);
  sqlite3_reset(rollback_);
}

bool SaveFile::begin(std::string* reason) {
  const int rc = sqlite3_step(begin_);
  sqlite3_reset(begin_);
  return rc == SQLITE_DONE || fail(rc, reason);
}

bool SaveFile::put(const std::string& key, const StoreValue& value, std::string* reason) {
  // Keys and texts outlive the statement's step, so SQLite need not copy them.
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert_, 2, static_cast<int>(KindCode::Int));
    sqlite3_bind_int(upsert_, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(upsert_, 2, static_cast<int>(KindCode::Float));
    sqlite3_bind_int64(upsert_, 3, std::bit_cast<std::uint32_t>(*f));
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(KindCode::Text));
    sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  const int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  return rc == SQLITE_DONE || fail(rc, reason);
}

bool SaveFile::remove(const std::string& key, std::string* reason) {
  sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const int rc = sqlite3_step(delete_);
  sqlite3_reset(delete_);
  return rc == SQLITE_DONE || fail(rc, reason);
}

bool SaveFile::commit(std::string* reason) {
  const int rc = sqlite3_step(commit_);
  sqlite3_reset(commit_);
  return rc == SQLITE_DONE || fail(rc, reason);
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string* error) {
  namespace fs = std::filesystem;
  const std::string base = file.string() + ".damaged-" + utcStamp();
  fs::path target = base;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec) || fs::exists(target.string() + "-wal", ec); ++n) {
    target = base + "-" + std::to_string(n);
  }
  // After a half-done earlier try only the journal may be left to move.
  if (fs::exists(file, ec)) fs::rename(file, target, ec);
  if (ec) {
    if (error) *error = "cannot move " + file.string() + " aside: " + ec.message();
    return std::nullopt;
  }
  // A journal left beside a new empty file would be replayed into it.
  const fs::path wal = file.string() + "-wal";
  if (fs::exists(wal, ec)) {
    fs::rename(wal, target.string() + "-wal", ec);
    if (ec) fs::remove(wal, ec);
    if (ec) {
      if (error) *error = "cannot move " + wal.string() + " aside: " + ec.message();
      return std::nullopt;
    }
  }
  fs::remove(file.string() + "-shm", ec);
  return target;
}

}  // namespace eng::store_detail
