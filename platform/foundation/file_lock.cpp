#include "platform/foundation/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

FileLock::FileLock(const std::filesystem::path& lockFile, Wait wait) {
  // Non-blocking and not through a link: a FIFO or a link put at this name cannot stall or
  // redirect the open.
  const int fd =
      ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem_ = "cannot open the lock file " + lockFile.string() + ": " + std::strerror(errno);
    return;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    problem_ = "the lock file " + lockFile.string() + " is not a regular file";
    ::close(fd);
    return;
  }
  const int operation = wait == Wait::untilFree ? LOCK_EX : LOCK_EX | LOCK_NB;
  int result = 0;
  while ((result = ::flock(fd, operation)) != 0 && errno == EINTR) {
  }
  if (result != 0) {
    problem_ = errno == EWOULDBLOCK
                   ? "another process holds " + lockFile.string()
                   : "cannot lock " + lockFile.string() + ": " + std::strerror(errno);
    ::close(fd);
    return;
  }
  fd_ = fd;
}

FileLock::~FileLock() {
  if (fd_ >= 0)
    ::close(fd_);  // closing the only descriptor releases the lock
}

}  // namespace platform
