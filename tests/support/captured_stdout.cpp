/*
 * Points the standard output descriptor at a temporary file and later puts it back, returning what
 * was written; the destructor ends any capture still running.
 */
#include "tests/support/captured_stdout.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <iostream>

namespace testing_support {

CapturedStdout::CapturedStdout() {
  // Flushing both streams first keeps output buffered before the capture out of the file.
  std::cout.flush();
  std::fflush(stdout);
  file_ = std::tmpfile();
  savedStdout_ = dup(STDOUT_FILENO);
  if (file_ == nullptr || savedStdout_ < 0 || dup2(fileno(file_), STDOUT_FILENO) < 0)
    ADD_FAILURE() << "cannot capture standard output";
}

CapturedStdout::~CapturedStdout() {
  finish();
}

std::string CapturedStdout::finish() {
  // A second call, or the destructor after finish(), returns the text already read.
  if (savedStdout_ < 0)
    return text_;
  std::cout.flush();
  std::fflush(stdout);
  dup2(savedStdout_, STDOUT_FILENO);
  close(savedStdout_);
  savedStdout_ = -1;
  if (file_ != nullptr) {
    std::rewind(file_);
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file_)) > 0;)
      text_.append(buffer, read);
    std::fclose(file_);
    file_ = nullptr;
  }
  if (::testing::Test::HasFailure()) {
    std::fwrite(text_.data(), 1, text_.size(), stdout);
    std::fflush(stdout);
  }
  return text_;
}

}  // namespace testing_support
