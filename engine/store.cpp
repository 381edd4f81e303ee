// The persistent key-value store: the in-memory map, its set of unflushed keys and
// when they reach the file.
#include "engine/store.h"

#include <bit>
#include <cstdint>
#include <set>
#include <system_error>

#include "engine/log.h"
#include "engine/store_file.h"
#include "engine/store_lock.h"

namespace eng {

using store_detail::FileResult;
using store_detail::FileStatus;
using store_detail::SaveFile;

struct Store::Impl {
  std::map<std::string, StoreValue> values;
  // Keys changed or deleted since the last flush, sorted like the map so a full flush
  // walks both together and writes rows in key order.
  std::set<std::string, std::less<>> dirty;

  bool onDisk = false;
  std::filesystem::path dir;
  std::filesystem::path file;
  std::unique_ptr<store_detail::FolderLock> lock;
  std::unique_ptr<SaveFile> writer;  // null while the file cannot be written
  bool moveAsidePending = false;     // a damaged file still stands where the save goes
  std::string failure;               // the last reported write failure, empty when fine

  bool ticked = false;
  double lastTick = 0;
  std::optional<double> pendingSince;  // tick time of the oldest unflushed change
  bool flushRequested = false;

  void markDirty(const std::string& key) {
    dirty.insert(key);
    if (!pendingSince && ticked) pendingSince = lastTick;
  }

  // Keys on file that memory does not know and has not deleted: the file could not be
  // read at start, or it was changed from outside while the game ran.
  void merge(store_detail::ValueMap& contents) {
    for (auto& [key, value] : contents) {
      if (!dirty.contains(key)) values.try_emplace(key, std::move(value));
    }
  }

  [[nodiscard]] bool moveDamagedAside(const std::string& why, std::string* notice) {
    std::string error;
    const auto moved = store_detail::moveAside(file, &error);
    if (!moved) {
      moveAsidePending = true;
      logWarn("store", "the save " + file.string() + " is damaged (" + why + ") and " + error +
                           "; it is kept and nothing is written until it can be moved");
      return false;
    }
    moveAsidePending = false;
    const std::string text = "the save " + file.string() + " was damaged (" + why + "); moved it to " +
                             moved->string() + " and started an empty save";
    logWarn("store", text);
    if (notice) *notice = text;
    // The new file starts empty: everything in memory must reach it.
    for (const auto& entry : values) dirty.insert(entry.first);
    return true;
  }

  // Opens the file for writing, moving a damaged one aside first. False with `reason`
  // when it cannot be written now.
  [[nodiscard]] bool connect(std::string* notice, std::string* reason) {
    std::string damage = "left from an earlier try";
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (moveAsidePending && !moveDamagedAside(damage, notice)) {
        *reason = "a damaged save is in the way";
        return false;
      }
      store_detail::ValueMap contents;
      FileResult result = SaveFile::openForWriting(file, &writer, &contents);
      if (result.ok()) {
        merge(contents);
        return true;
      }
      writer.reset();
      if (result.status != FileStatus::Damaged) {
        *reason = result.reason;
        return false;
      }
      damage = result.reason;
      moveAsidePending = true;
    }
    *reason = "the new save file is damaged at once (" + damage + ")";
    return false;
  }

  // First open: connect, or at least read what is there.
  void start(std::string* notice) {
    std::string reason;
    if (connect(notice, &reason)) return;
    std::error_code ec;
    if (!moveAsidePending && std::filesystem::exists(file, ec)) {
      store_detail::ValueMap contents;
      FileResult result = SaveFile::readOnly(file, &contents);
      if (result.ok()) {
        merge(contents);
      } else if (result.status == FileStatus::Damaged) {
        (void)moveDamagedAside(result.reason, notice);
      } else {
        logWarn("store", "cannot read the save " + file.string() + ": " + result.reason +
                             "; starting with an empty store");
      }
    }
    reportFailure(reason);
  }

  void reportFailure(const std::string& reason) {
    if (reason == failure) return;  // said already; a retry every second would flood the log
    failure = reason;
    logWarn("store", "cannot write the save " + file.string() + ": " + reason + "; " +
                         std::to_string(dirty.size()) + " changes are kept and written at the next save");
  }

  // One transaction with every dirty key: a put for present keys, a delete for the rest.
  [[nodiscard]] bool writeDirty(std::string* reason) {
    if (!writer->begin(reason)) return false;
    // Walking the map beside the sorted dirty set beats a lookup per key once a good
    // part of the store changed (the save writes every fish record).
    const bool walk = dirty.size() * 8 >= values.size();
    auto it = values.begin();
    for (const std::string& key : dirty) {
      if (walk) {
        while (it != values.end() && it->first < key) ++it;
      } else {
        it = values.lower_bound(key);
      }
      const bool present = it != values.end() && it->first == key;
      if (!(present ? writer->put(key, it->second, reason) : writer->remove(key, reason))) return false;
    }
    return writer->commit(reason);
  }

  [[nodiscard]] bool flush() {
    if (!onDisk) {
      dirty.clear();
      pendingSince.reset();
      return true;
    }
    if (dirty.empty()) return true;
    std::string reason;
    bool ok = writer || connect(nullptr, &reason);
    if (ok && !dirty.empty()) {
      ok = writeDirty(&reason);
      // A connection that failed a write may be broken; the next flush opens afresh.
      if (!ok) writer.reset();
    }
    if (!ok) {
      reportFailure(reason);
      if (ticked) pendingSince = lastTick;  // retry in a second, not every frame
      return false;
    }
    dirty.clear();
    pendingSince.reset();
    if (!failure.empty()) {
      failure.clear();
      logInfo("store", "the save " + file.string() + " is written again");
    }
    return true;
  }

  template <typename T>
  void set(const std::string& key, T&& value) {
    auto it = values.find(key);
    if (it != values.end() && sameValue(it->second, value)) return;
    if (it != values.end()) {
      it->second = std::forward<T>(value);
    } else {
      values.emplace(key, std::forward<T>(value));
    }
    markDirty(key);
  }

  static bool sameValue(const StoreValue& stored, int value) {
    const int* i = std::get_if<int>(&stored);
    return i && *i == value;
  }
  static bool sameValue(const StoreValue& stored, float value) {
    // Bits, not ==: -0.0 differs from 0.0 and NaN equals itself.
    const float* f = std::get_if<float>(&stored);
    return f && std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(value);
  }
  static bool sameValue(const StoreValue& stored, const std::string& value) {
    const std::string* s = std::get_if<std::string>(&stored);
    return s && *s == value;
  }
};

Store::Store(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Store::~Store() = default;

std::unique_ptr<Store> Store::open(const std::filesystem::path& saveDir, std::string* error, std::string* notice) {
  std::error_code ec;
  std::filesystem::create_directories(saveDir, ec);
  if (ec || !std::filesystem::is_directory(saveDir)) {
    if (error) {
      *error = "cannot use the save folder " + saveDir.string() + ": " +
               (ec ? ec.message() : std::string("not a folder"));
    }
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->lock = store_detail::FolderLock::acquire(saveDir, error);
  if (!impl->lock) return nullptr;
  impl->onDisk = true;
  impl->dir = saveDir;
  impl->file = saveDir / kFileName;
  impl->start(notice);
  return std::unique_ptr<Store>(new Store(std::move(impl)));
}

std::unique_ptr<Store> Store::inMemory() { return std::unique_ptr<Store>(new Store(std::make_unique<Impl>())); }

const StoreValue* Store::find(const std::string& key) const {
  auto it = impl_->values.find(key);
  return it == impl_->values.end() ? nullptr : &it->second;
}

int Store::getInt(const std::string& key, int defaultValue) const {
  const StoreValue* v = find(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : defaultValue;
}

float Store::getFloat(const std::string& key, float defaultValue) const {
  const StoreValue* v = find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : defaultValue;
}

std::string Store::getString(const std::string& key, const std::string& defaultValue) const {
  const StoreValue* v = find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : defaultValue;
}

bool Store::hasKey(const std::string& key) const { return find(key) != nullptr; }

std::optional<ValueKind> Store::kindOf(const std::string& key) const {
  const StoreValue* v = find(key);
  if (!v) return std::nullopt;
  return static_cast<ValueKind>(v->index());
}

void Store::setInt(const std::string& key, int value) { impl_->set(key, value); }
void Store::setFloat(const std::string& key, float value) { impl_->set(key, value); }
void Store::setString(const std::string& key, const std::string& value) { impl_->set(key, value); }

void Store::deleteKey(const std::string& key) {
  if (impl_->values.erase(key) > 0) impl_->markDirty(key);
}

void Store::deleteAll() {
  for (const auto& entry : impl_->values) impl_->markDirty(entry.first);
  impl_->values.clear();
}

bool Store::flush() { return impl_->flush(); }

void Store::tick(double nowSeconds) {
  Impl& s = *impl_;
  s.ticked = true;
  s.lastTick = nowSeconds;
  if (s.dirty.empty()) {
    s.pendingSince.reset();
    s.flushRequested = false;
    return;
  }
  if (!s.pendingSince) s.pendingSince = nowSeconds;
  if (s.flushRequested || nowSeconds - *s.pendingSince >= kAutoFlushSeconds) {
    s.flushRequested = false;
    (void)s.flush();
  }
}

void Store::requestFlush() { impl_->flushRequested = true; }

std::size_t Store::unflushedCount() const { return impl_->dirty.size(); }
const std::map<std::string, StoreValue>& Store::all() const { return impl_->values; }
const std::filesystem::path& Store::filePath() const { return impl_->file; }

}  // namespace eng
