// The save folder's lock over flock(2).
#include "engine/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/log.h"

namespace eng::store_detail {

std::unique_ptr<FolderLock> FolderLock::acquire(const std::filesystem::path& dir, std::string* error) {
  const std::filesystem::path lockPath = dir / kFileName;
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  const int createErrno = fd < 0 ? errno : 0;
  // flock needs no write access, so an existing lock file in a read-only folder
  // still keeps a second game out.
  if (fd < 0) fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    logWarn("store", "cannot make the lock file " + lockPath.string() + " (" +
                         std::strerror(lockFailureErrno(createErrno, errno)) +
                         "); using the save folder without a lock");
    return std::unique_ptr<FolderLock>(new FolderLock(-1));
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int err = errno;
    ::close(fd);
    if (error) {
      *error = err == EWOULDBLOCK ? "another game is already running on " + dir.string()
                                  : "cannot lock the save folder " + dir.string() + ": " + std::strerror(err);
    }
    return nullptr;
  }
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

int lockFailureErrno(int createErrno, int openErrno) {
  // The plain open finds no file exactly because making it failed: the reason is why
  // it could not be made (a read-only folder), not that it is missing.
  return openErrno == ENOENT && createErrno != 0 ? createErrno : openErrno;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the flock
}

}  // namespace eng::store_detail
