// The save folder's lock: one running game per save folder.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace eng::store_detail {

class FolderLock {
 public:
  static constexpr const char* kFileName = "glimmerfin.lock";

  // Takes the lock of `dir` (an advisory flock on its lock file, released by the OS
  // when the process ends, also when it is killed). Returns null with `error` set when
  // another process or another open store holds it. A folder where no lock file can be
  // made at all (read-only) is used unlocked, with a warning in the log.
  [[nodiscard]] static std::unique_ptr<FolderLock> acquire(const std::filesystem::path& dir,
                                                           std::string* error);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;  // -1 when the folder could only be used unlocked
};

// Which error explains a lock file that could neither be made (createErrno) nor
// opened as it is (openErrno).
[[nodiscard]] int lockFailureErrno(int createErrno, int openErrno);

}  // namespace eng::store_detail
