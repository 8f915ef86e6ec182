#pragma once

#include <filesystem>
#include <string>

namespace platform {

// An exclusive advisory lock (flock) on a lock file, held for the life of the object. Every
// process that changes a file takes the lock file beside it first, so that their read, change
// and write steps never interleave. The lock file itself stays: removing it would let two
// processes lock two different files.
class FileLock {
 public:
  enum class Wait { untilFree, notAtAll };

  FileLock(const std::filesystem::path& lockFile, Wait wait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Why the lock is not held, for a message.
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  std::string problem_;
};

}  // namespace platform
