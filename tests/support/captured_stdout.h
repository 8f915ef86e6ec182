#pragma once

#include <cstdio>
#include <string>

namespace testing_support {

// Standard output sent to a file of its own while this lives, for a test that checks what the
// program prints. GoogleTest prints a failure's message to standard output as it happens, so a
// test that fails (or stops at an ASSERT) while capturing has what was captured passed on to the
// real output when the capture ends, and the message reaches the log.
class CapturedStdout {
 public:
  CapturedStdout();
  ~CapturedStdout();
  CapturedStdout(const CapturedStdout&) = delete;
  CapturedStdout& operator=(const CapturedStdout&) = delete;

  // Ends the capture and returns what was printed during it.
  std::string finish();

 private:
  std::FILE* file_ = nullptr;
  int savedStdout_ = -1;
  std::string text_;
};

}  // namespace testing_support
