// What a user feels of the application shell: how long the process takes from start to its
// first frame, how much memory it holds then, and what one home-screen frame costs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_classes.h"
#include "app/app_delegate.h"
#include "platform/foundation/ns_class_registry.h"
#include "platform/host/headless_host.h"
#include "platform/host/launched_application.h"
#include "platform/uikit/ui_window.h"
#include "resources/storyboard/main_storyboard.h"

// The child inherits this process's environment, including QUOTES_BUNDLE.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The QUOTES_BUNDLE variable wins over the folder fixed at build.
fs::path bundle() {
  const char* path = std::getenv("QUOTES_BUNDLE");
  return path != nullptr ? fs::path(path) : fs::path(QUOTES_BUNDLE_DIR);
}

// The bundle with an empty tour: the headless process starts, draws its first frame and ends.
fs::path quietBundle() {
  // Built once per process and named by its pid, so concurrent benchmark runs never share a
  // folder.
  static const fs::path folder = [] {
    fs::path dir = fs::temp_directory_path() / ("quotes-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const char* entry : {"quotes", "Info.json", "assets", "fonts"}) {
      // create_symlink throws if the entry already exists, so a leftover folder from an earlier
      // process with the same pid is cleared first.
      fs::remove(dir / entry);
      fs::create_symlink(bundle() / entry, dir / entry);
    }
    // An empty tour leaves the child nothing to do after its first frame, so it exits.
    std::ofstream(dir / "tour.json") << "[]\n";
    return dir;
  }();
  return folder;
}

// Runs the headless process once; returns its wall time and its peak resident memory.
bool runProcess(double& seconds, long& peakKilobytes) {
  const fs::path dir = quietBundle();
  std::string program = (dir / "quotes").string();
  std::string bundleOption = "--bundle=" + dir.string();
  std::string tour = "--tour=" + (dir / "shots").string();
  std::string host = "--host=headless";
  std::vector<char*> argv = {program.data(), bundleOption.data(), tour.data(), host.data(),
                             nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output and error go to /dev/null, so the child's prints never mix with the results.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // Timing starts before the spawn, so process creation is counted too.
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0)
    return false;
  int status = 0;
  rusage usage{};
  // wait4 reaps the child and fills in its resource usage.
  if (::wait4(child, &status, 0, &usage) < 0)
    return false;
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // ru_maxrss is reported in kilobytes on Linux.
  peakKilobytes = usage.ru_maxrss;
  // Only a normal exit with status 0 counts; a signal or a non-zero status fails.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void LaunchToFirstFrameAsAProcess(benchmark::State& state) {
  // Only the last iteration's peak survives to the counter.
  long peak = 0;
  for (auto _ : state) {
    double seconds = 0;
    if (!runProcess(seconds, peak)) {
      state.SkipWithError("the headless process failed");
      return;
    }
    state.SetIterationTime(seconds);
  }
  // Kilobytes to megabytes: 51,200 KB gives 50 MB.
  state.counters["peak_resident_MB"] = static_cast<double>(peak) / 1024.0;
}
// Manual time reports the measured wall time; 10 iterations keep process launches few.
BENCHMARK(LaunchToFirstFrameAsAProcess)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void HomeScreenFrameAtScale2(benchmark::State& state) {
  platform::LaunchOptions options;
  options.host = platform::HostKind::headless;
  options.scale = 2;
  options.bundle = bundle();
  std::string error;
  auto launched =
      platform::LaunchedApplication::launch(options, NSStringFromClass<AppDelegate>(), error);
  if (!launched) {
    state.SkipWithError(error.c_str());
    return;
  }
  platform::HeadlessHost host(launched->runLoop(), *launched->virtualClock(), launched->window());
  // Half a second of virtual time lets the launch settle before any frame is timed.
  host.advance(0.5);
  for (auto _ : state) {
    // Marking the window dirty makes each frame redraw instead of finding nothing to do.
    launched->window()->markNeedsDisplay();
    host.frame();
  }
}
BENCHMARK(HomeScreenFrameAtScale2)->Unit(benchmark::kMillisecond);

}  // namespace

// Classes and storyboard are registered before any benchmark launches the application.
int main(int argc, char** argv) {
  registerAppClasses();
  registerMainStoryboard();
  benchmark::Initialize(&argc, argv);
  // Unknown flags end the run with status 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
