/*
 * Uses DISPLAY when set; otherwise forks an Xvfb that picks its own display number, reads that
 * number through a pipe and exports it as DISPLAY. The destructor stops only a server this object
 * started, and problem_ holds the reason when there is no display.
 */
#include "tests/support/xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

// Tries each PATH entry, or /usr/bin:/bin without PATH; an empty entry, as in "a::b", tries
// "/program".
bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  // For "/usr/bin:/bin" this tries /usr/bin, then /bin, then stops with start 14 past size 13.
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    if (access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0)
      return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

XvfbDisplay::XvfbDisplay() {
  if (const char* display = std::getenv("DISPLAY"); display != nullptr && *display != '\0') {
    available_ = true;
    return;
  }
  if (!onPath("Xvfb")) {
    problem_ = "Xvfb is not installed (Debian package xvfb) and DISPLAY is not set";
    return;
  }
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    problem_ = "cannot make a pipe for Xvfb";
    return;
  }
  server_ = fork();
  if (server_ == 0) {
    close(pipeFds[0]);
    // Not the test's output: a server outliving a crashed test would keep the test runner
    // waiting for that output to end.
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      close(quiet);
    }
    // Xvfb picks a free display number itself and writes it to the descriptor.
    const std::string fd = std::to_string(pipeFds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's write end closed, read returns end of file once the server exits without
  // writing.
  close(pipeFds[1]);
  std::string number;
  pollfd waiting{pipeFds[0], POLLIN, 0};
  // Collects bytes until a newline, end of file or 10 seconds of silence; "1\n" gives ":1".
  while (poll(&waiting, 1, 10000) > 0) {
    char c;
    if (read(pipeFds[0], &c, 1) != 1 || c == '\n')
      break;
    number += c;
  }
  close(pipeFds[0]);
  if (number.empty()) {
    problem_ = "Xvfb did not start";
    return;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
  available_ = true;
}

XvfbDisplay::~XvfbDisplay() {
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    unsetenv("DISPLAY");
  }
}
