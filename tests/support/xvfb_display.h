#pragma once

#include <sys/types.h>

#include <string>

// A display for window tests: the one in DISPLAY, or a private Xvfb server started on a free
// display number and stopped again with this object.
class XvfbDisplay {
 public:
  XvfbDisplay();
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool available() const { return available_; }
  // Why there is no display, for the test's skip message.
  const std::string& problem() const { return problem_; }

 private:
  pid_t server_ = -1;
  bool available_ = false;
  std::string problem_;
};
