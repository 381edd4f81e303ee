// Pieces the benchmarks share: a scratch folder, and the hand-written SQLite writer that
// the store's flush is measured against (one transaction, one prepared statement, the
// store's own table and pragmas).
#pragma once
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "engine/store.h"

namespace benchsupport {

// Owns one temp folder for its lifetime. Name and process id make the path, so two live instances
// in one process need different names, or the second would empty the first's folder.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / ("gf-bench-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  // Declare a store or database in this folder after the ScratchDir, so that it closes before its
  // files go.
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class RawWriter {
 public:
  explicit RawWriter(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db_);
    // The table has to exist before the insert is prepared, because SQLite compiles a statement
    // against the current schema.
    sqlite3_exec(db_,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
                 " WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert_,
                       nullptr);
  }
  ~RawWriter() {
    // Finalize comes first: sqlite3_close refuses a connection that still has a prepared
    // statement.
    sqlite3_finalize(insert_);
    sqlite3_close(db_);
  }
  RawWriter(const RawWriter&) = delete;
  RawWriter& operator=(const RawWriter&) = delete;

  // Rows: any range of (key, eng::StoreValue) pairs.
  template <class Rows>
  void write(const Rows& rows) {
    // Without the surrounding transaction each step would commit on its own.
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const auto& [k, v] : rows) {
      // SQLITE_STATIC makes no copy, so the row's strings must stay unchanged until the step below
      // has run.
      sqlite3_bind_text(insert_, 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
      if (const int* i = std::get_if<int>(&v)) {
        sqlite3_bind_int(insert_, 2, 0);
        sqlite3_bind_int(insert_, 3, *i);
      } else if (const float* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(insert_, 2, 1);
        // The float's bits are stored as an integer, which keeps the value exact: -1.0f becomes
        // 3212836864, too big for a 32-bit int bind.
        sqlite3_bind_int64(insert_, 3, std::bit_cast<std::uint32_t>(*f));
      } else {
        const std::string& s = std::get<std::string>(v);
        sqlite3_bind_int(insert_, 2, 2);
        sqlite3_bind_text(insert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
      sqlite3_step(insert_);
      // A stepped statement must be reset before the next row can be bound.
      sqlite3_reset(insert_);
    }
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
};

inline double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace benchsupport
