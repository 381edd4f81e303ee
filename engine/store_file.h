// The store's SQLite file: opening and checking it, reading it whole, writing changes
// in one transaction, and moving a damaged file aside.
//
// Table prefs(key TEXT PRIMARY KEY, kind INTEGER, value), one row per key:
// kind 0 int (value INTEGER), kind 1 float (value INTEGER holding the 32 IEEE-754 bits,
// because SQLite turns NaN into NULL and cannot be trusted with -0.0), kind 2 text
// (value TEXT). The file carries application_id 'Glmf' so a foreign database is told
// apart from an empty one.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng::store_detail {

using ValueMap = std::map<std::string, StoreValue>;

enum class FileStatus {
  Ok,
  Damaged,      // not a database, corrupt, or a database of something else
  Unavailable,  // cannot be opened or written now (read-only folder, I/O error, full disk)
};

struct FileResult {
  FileStatus status = FileStatus::Ok;
  std::string reason;
  [[nodiscard]] bool ok() const { return status == FileStatus::Ok; }
};

class SaveFile {
 public:
  // Opens `file` for reading and writing (WAL journal, synchronous=NORMAL), making an
  // empty save when it is missing or empty, and reads every row into `contents`.
  [[nodiscard]] static FileResult openForWriting(const std::filesystem::path& file,
                                                 std::unique_ptr<SaveFile>* out, ValueMap* contents);
  // Reads a save that cannot be opened for writing, writing nothing.
  [[nodiscard]] static FileResult readOnly(const std::filesystem::path& file, ValueMap* contents);

  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // One write transaction: begin(), any number of put() and remove(), then commit().
  // Any failure rolls the whole transaction back; `reason` says why.
  [[nodiscard]] bool begin(std::string* reason);
  [[nodiscard]] bool put(const std::string& key, const StoreValue& value, std::string* reason);
  [[nodiscard]] bool remove(const std::string& key, std::string* reason);
  [[nodiscard]] bool commit(std::string* reason);

 private:
  explicit SaveFile(sqlite3* db) : db_(db) {}
  [[nodiscard]] FileResult prepareStatements();
  [[nodiscard]] bool fail(int rc, std::string* reason);
  void rollback();

  sqlite3* db_;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
};

// Renames a damaged save and its WAL journal to "<name>.damaged-<UTC date>-<time>"
// (the pair stays readable by sqlite3) and drops its shared-memory file. Returns the
// new path, or nullopt with `error` set.
[[nodiscard]] std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                                             std::string* error);

}  // namespace eng::store_detail
