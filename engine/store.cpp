// The persistent key-value store: the values in memory, and when and how their
// changes reach the file.
#include "engine/store.h"

#include <system_error>

#include "engine/log.h"
#include "engine/store_file.h"
#include "engine/store_index.h"
#include "engine/store_lock.h"

namespace eng {

using store_detail::FileResult;
using store_detail::FileStatus;
using store_detail::SaveFile;

struct Store::Impl {
  // The values, and the keys changed or deleted since the last flush.
  store_detail::IndexedValues values;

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

  void noteChange() {
    if (!pendingSince && ticked) pendingSince = lastTick;
  }

  // Keys on file that memory does not know and has not deleted: the file could not be
  // read at start, or it was changed from outside while the game ran.
  void merge(store_detail::ValueMap& contents) { values.adopt(std::move(contents)); }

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
    values.markAllDirty();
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
                         std::to_string(values.dirtyCount()) + " changes are kept and written at the next save");
  }

  // One transaction with every dirty key: a put for present keys, a delete for the rest.
  [[nodiscard]] bool writeDirty(std::string* reason) {
    if (!writer->begin(reason)) return false;
    const bool written = values.writeDirty(
        [&](const std::string& key, const StoreValue& value) { return writer->put(key, value, reason); },
        [&](const std::string& key) { return writer->remove(key, reason); });
    return written && writer->commit(reason);
  }

  [[nodiscard]] bool flush() {
    if (!onDisk) {
      values.clearDirty();
      pendingSince.reset();
      return true;
    }
    if (!values.anyDirty()) return true;
    std::string reason;
    bool ok = writer || connect(nullptr, &reason);
    if (ok && values.anyDirty()) {
      ok = writeDirty(&reason);
      // A connection that failed a write may be broken; the next flush opens afresh.
      if (!ok) writer.reset();
    }
    if (!ok) {
      reportFailure(reason);
      if (ticked) pendingSince = lastTick;  // retry in a second, not every frame
      return false;
    }
    values.clearDirty();
    pendingSince.reset();
    if (!failure.empty()) {
      failure.clear();
      logInfo("store", "the save " + file.string() + " is written again");
    }
    return true;
  }

  template <typename T>
  void set(const std::string& key, T&& value) {
    // A row without a key is what a damaged file shows, so the store never writes one.
    if (key.empty()) {
      logWarn("store", "a value with an empty key is not stored");
      return;
    }
    if (values.set(key, std::forward<T>(value))) noteChange();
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

const StoreValue* Store::find(const std::string& key) const { return impl_->values.find(key); }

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
  if (impl_->values.erase(key)) impl_->noteChange();
}

void Store::deleteAll() {
  if (!impl_->values.sorted().empty()) impl_->noteChange();
  impl_->values.eraseAll();
}

bool Store::flush() { return impl_->flush(); }

void Store::tick(double nowSeconds) {
  Impl& s = *impl_;
  s.ticked = true;
  s.lastTick = nowSeconds;
  if (!s.values.anyDirty()) {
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

std::size_t Store::unflushedCount() const { return impl_->values.dirtyCount(); }
std::uint64_t Store::changeCount() const { return impl_->values.changes(); }
const std::map<std::string, StoreValue>& Store::all() const { return impl_->values.sorted(); }
const std::filesystem::path& Store::filePath() const { return impl_->file; }

}  // namespace eng
