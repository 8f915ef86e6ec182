/*
 * Reads a whole small regular file and refuses anything else without blocking on it. The path is
 * checked with stat before any open, opened without blocking, then checked again through the
 * descriptor. The read grows a buffer toward one byte past the limit, so a file that grew after
 * the size check still counts as too large. Every failure returns a status with a problem for
 * messages, and the descriptor is closed on every path after the open.
 */
#include "platform/foundation/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode))
    return "a folder";
  if (S_ISFIFO(mode))
    return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode))
    return "a device";
  if (S_ISSOCK(mode))
    return "a socket";
  return "not a regular file";
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, std::size_t limit) {
  FileRead result;
  const auto fail = [&](FileReadStatus status, std::string reason, int error = 0) {
    result.status = status;
    result.error = error;
    // An errno wins over the given reason: its system text becomes the problem.
    result.problem = error != 0 ? std::string(std::strerror(error)) : std::move(reason);
    return result;
  };
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR)  // nothing there, nor can there be
      return fail(FileReadStatus::missing, "missing");
    return fail(FileReadStatus::unreadable, {}, errno);
  }
  if (!S_ISREG(info.st_mode))
    return fail(FileReadStatus::notRegular, kindOf(info.st_mode));
  // Non-blocking, so that a FIFO swapped in since the stat cannot hold the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0)
    return fail(errno == ENOENT ? FileReadStatus::missing : FileReadStatus::unreadable, {}, errno);
  const auto closeAndFail = [&](FileReadStatus status, std::string reason, int error = 0) {
    ::close(fd);
    return fail(status, std::move(reason), error);
  };
  // Checked again through the descriptor, because the path may now name another file than the one
  // stat saw.
  if (::fstat(fd, &info) != 0)
    return closeAndFail(FileReadStatus::unreadable, {}, errno);
  if (!S_ISREG(info.st_mode))
    return closeAndFail(FileReadStatus::notRegular, kindOf(info.st_mode));
  const std::string tooLarge = "larger than " + std::to_string(limit) + " bytes";
  if (static_cast<std::size_t>(info.st_size) > limit)
    return closeAndFail(FileReadStatus::tooLarge, tooLarge);
  // The size may change while reading: read at most one byte past the limit to notice.
  std::string contents(limit + 1 > 65536 ? 65536 : limit + 1, '\0');
  std::size_t done = 0;
  for (;;) {
    // With a limit of 100000 the buffer starts at 65536 bytes; once full, 65536 is not over the
    // limit, so it grows to min(131072, 100001) = 100001; filling that too means the file is over
    // the limit.
    if (done == contents.size()) {
      if (contents.size() > limit)
        return closeAndFail(FileReadStatus::tooLarge, tooLarge);
      contents.resize(std::min(contents.size() * 2, limit + 1));
    }
    const ssize_t n = ::read(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      return closeAndFail(FileReadStatus::unreadable, {}, errno);
    if (n == 0)
      break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  contents.resize(done);
  if (done > limit)
    return fail(FileReadStatus::tooLarge, tooLarge);
  result.status = FileReadStatus::ok;
  result.contents = std::move(contents);
  return result;
}

}  // namespace platform
