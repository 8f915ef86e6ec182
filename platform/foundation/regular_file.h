#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// What reading a small file of settings or bundle data found.
enum class FileReadStatus {
  ok,          // contents holds the whole file
  missing,     // nothing at the path (or a link to nothing)
  notRegular,  // a folder, FIFO, device or socket: never opened, so never blocks
  tooLarge,    // a regular file over the limit: not read
  unreadable,  // there, but cannot be read (permission, I/O error, link loop ...); see error
};

struct FileRead {
  FileReadStatus status = FileReadStatus::missing;
  std::string contents;
  int error = 0;        // errno for unreadable
  std::string problem;  // why it was not read, for a message: "a FIFO", "Permission denied" ...
};

// Reads a regular file of at most `limit` bytes, without ever blocking on what is not one.
FileRead readRegularFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace platform
