// The persistent key-value store: ints, floats and texts under text keys, held in
// memory and written through to one SQLite file in the save folder.
//
// Every write is visible at once. Changed keys reach the disk in one transaction on
// flush(): explicitly, on pause and quit, and from tick() once the oldest unflushed
// change is about a second old. Nothing is flushed by the destructor, so dropping a
// store without flush() is exactly a crash: what was not flushed is lost.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace eng {

enum class ValueKind { Int, Float, Text };
using StoreValue = std::variant<int, float, std::string>;

class Store {
 public:
  static constexpr double kAutoFlushSeconds = 1.0;
  static constexpr const char* kFileName = "glimmerfin.db";

  // Opens the save in `saveDir` (created when missing) and takes the folder's lock.
  // A second open of the same folder while the first lives fails with a message.
  // A damaged or foreign file is moved aside (the new name is logged and put in
  // `notice`) and an empty store is opened instead. Fails only when the folder is
  // locked or cannot be used at all.
  [[nodiscard]] static std::unique_ptr<Store> open(const std::filesystem::path& saveDir,
                                                   std::string* error, std::string* notice = nullptr);
  // A store that never touches the disk (unit tests).
  [[nodiscard]] static std::unique_ptr<Store> inMemory();

  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Reads; a missing key or a value of another kind gives the default.
  [[nodiscard]] int getInt(const std::string& key, int defaultValue = 0) const;
  [[nodiscard]] float getFloat(const std::string& key, float defaultValue = 0.0f) const;
  [[nodiscard]] std::string getString(const std::string& key, const std::string& defaultValue = {}) const;
  [[nodiscard]] bool hasKey(const std::string& key) const;
  [[nodiscard]] std::optional<ValueKind> kindOf(const std::string& key) const;
  [[nodiscard]] const StoreValue* find(const std::string& key) const;

  // Writes; a write of an unchanged value does not mark the key dirty. An empty key is
  // refused with a log line (a row without a key marks a damaged file).
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);
  void deleteKey(const std::string& key);
  void deleteAll();

  // Writes every changed key in one transaction. With nothing changed it touches no
  // disk. On failure (full disk, read-only folder) logs, keeps the changes and
  // retries at the next flush; returns false.
  [[nodiscard]] bool flush();
  // Called every frame with a monotonic time in seconds (the frame clock's unscaled
  // time); flushes once the oldest unflushed change is kAutoFlushSeconds old.
  void tick(double nowSeconds);
  // A request to flush soon (the coin credit asks for one): the next tick flushes.
  void requestFlush();

  [[nodiscard]] std::size_t unflushedCount() const;
  // Counts every change of the contents (a new value set, a key deleted or read in from
  // the file): while it stands still, every key holds what it held. Lets a reader that
  // looks every frame skip its lookups in the frames nothing changed.
  [[nodiscard]] std::uint64_t changeCount() const;
  [[nodiscard]] const std::map<std::string, StoreValue>& all() const;  // sorted by key
  [[nodiscard]] const std::filesystem::path& filePath() const;       // empty in memory

 private:
  struct Impl;
  explicit Store(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
