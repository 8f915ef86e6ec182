// The real program started where a display is named but none answers: it must neither hang nor
// open a window nobody sees.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A display number with no X server behind it.
std::string silentDisplay() {
  // Counts upward from 97 until a number has neither an X socket under /tmp/.X11-unix nor a
  // /tmp/.X<n>-lock file, so no local X server can claim it; the loop has no upper bound.
  for (int number = 97;; ++number) {
    const std::string n = std::to_string(number);
    if (!fs::exists("/tmp/.X11-unix/X" + n) && !fs::exists("/tmp/.X" + n + "-lock"))
      return ":" + n;
  }
}

struct Outcome {
  int status = -1;  // -1: killed after the time limit
  std::string out;
  std::string err;
};

// Reads a whole file into a string; a file that cannot be opened gives an empty string.
std::string contents(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the bundle's program with the environment changed as given ("NAME=value", or "NAME" to
// remove it), for at most 30 seconds.
Outcome runQuotes(const fs::path& folder, const std::vector<std::string>& environment,
                  const std::vector<std::string>& arguments) {
  // QUOTES_BUNDLE names the folder holding the program; without it the current directory is used.
  const char* bundle = std::getenv("QUOTES_BUNDLE");
  const fs::path program = fs::path(bundle != nullptr ? bundle : ".") / "quotes";
  const pid_t child = ::fork();
  // Child side: apply the environment edits, redirect stdout and stderr into files in folder, then
  // exec. If exec fails, the child exits with 127.
  if (child == 0) {
    for (const auto& setting : environment) {
      const auto equals = setting.find('=');
      if (equals == std::string::npos)
        ::unsetenv(setting.c_str());
      else
        ::setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
    }
    // Files rather than pipes, so output never fills a pipe the parent is not reading while it
    // polls; each run truncates both files.
    const int out = ::open((folder / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open((folder / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const auto& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  Outcome run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int status = 0;
  // Polls every 20 ms with WNOHANG instead of blocking so the 30 s deadline can be enforced; on
  // timeout the child is killed and then reaped.
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      status = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Only a normal exit yields its code; a kill at the deadline or death by any signal both give
  // -1.
  run.status = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = contents(folder / "out");
  run.err = contents(folder / "err");
  return run;
}

TEST(DisplayFallBack, ADisplayThatDoesNotAnswerFallsBackToTheTourOrIsRefusedWhenAsked) {
  const fs::path folder =
      fs::temp_directory_path() / ("display-test-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "runtime");
  // XDG_RUNTIME_DIR is required to be accessible by its owner only, hence owner-only permissions.
  fs::permissions(folder / "runtime", fs::perms::owner_all);
  // Each run gets a private TMPDIR and runtime directory, and QUOTES_HOST and SDL_VIDEODRIVER are
  // removed so values from the test's own environment cannot reach the child.
  const std::vector<std::string> common = {"TMPDIR=" + folder.string(),
                                           "XDG_RUNTIME_DIR=" + (folder / "runtime").string(),
                                           "QUOTES_HOST", "SDL_VIDEODRIVER"};
  struct Case {
    const char* name;
    std::vector<std::string> environment;
    bool tour;  // also run it without --host, to see the fall-back
  };
  const Case cases[] = {
      {"stale DISPLAY", {"DISPLAY=" + silentDisplay(), "WAYLAND_DISPLAY"}, true},
      {"bogus WAYLAND_DISPLAY", {"DISPLAY", "WAYLAND_DISPLAY=no-such-compositor"}, true},
      {"no display", {"DISPLAY", "WAYLAND_DISPLAY"}, false},
  };
  const std::vector<std::string> config = {"--config-dir=" + (folder / "config").string()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto environment = common;
    environment.insert(environment.end(), c.environment.begin(), c.environment.end());

    auto arguments = config;
    arguments.push_back("--host=window");
    // Asking for a window explicitly must fail with exit code 1 and exactly one line on stderr,
    // naming the flag.
    const Outcome refused = runQuotes(folder, environment, arguments);
    EXPECT_EQ(refused.status, 1) << refused.err;
    EXPECT_NE(refused.err.find("--host=window: no window can be opened"), std::string::npos)
        << refused.err;
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;

    // Without --host, the same environment must exit 0, say on stderr that it runs the headless
    // tour, and print the tour on stdout; the no-display case skips this.
    if (c.tour) {
      const Outcome fellBack = runQuotes(folder, environment, config);
      EXPECT_EQ(fellBack.status, 0) << fellBack.err;
      EXPECT_NE(fellBack.err.find("running the headless tour instead"), std::string::npos)
          << fellBack.err;
      EXPECT_NE(fellBack.out.find("Headless tour"), std::string::npos) << fellBack.out;
    }
  }
  fs::remove_all(folder);
}

}  // namespace
