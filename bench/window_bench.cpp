// What a real desktop window costs the machine: the CPU time the process uses while the reader
// shows its swipe hint (3 s in which almost nothing changes) and for one page turn. Needs a
// display: run it under Xvfb, e.g. `Xvfb :9 & DISPLAY=:9 build/release/bench/window_bench`.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/app_classes.h"
#include "app/app_delegate.h"
#include "platform/foundation/ns_class_registry.h"
#include "platform/foundation/ns_user_defaults.h"
#include "platform/foundation/platform_environment.h"
#include "platform/host/launched_application.h"
#include "platform/host/sdl_host.h"
#include "platform/store/sk_store_review_controller.h"
#include "platform/uikit/ui_table_view.h"
#include "platform/uikit/ui_window.h"
#include "resources/storyboard/main_storyboard.h"
#include "review/app_opened_count.h"

namespace {

namespace fs = std::filesystem;

double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The application in a real window on the display, opened on the first category's reader by
// taps as a user makes them.
struct WindowedReader {
  WindowedReader() {
    if (std::getenv("DISPLAY") == nullptr) {
      error = "no display: run under Xvfb with DISPLAY set";
      return;
    }
    config = fs::temp_directory_path() / ("quotes-window-bench-" + std::to_string(::getpid()));
    platform::LaunchOptions options;
    options.host = platform::HostKind::window;
    options.configFolder = config;
    const char* bundle = std::getenv("QUOTES_BUNDLE");
    options.bundle = bundle != nullptr ? fs::path(bundle) : fs::path(QUOTES_BUNDLE_DIR);
    launched =
        platform::LaunchedApplication::launch(options, NSStringFromClass<AppDelegate>(), error);
    if (!launched)
      return;
    // The review check of each opening asks quietly.
    NSUserDefaults::standardUserDefaults()->setInteger(5, kAppOpenedCountKey);
    platform::setStoreReviewService([](const std::shared_ptr<UIWindowScene>&) {});
    host = platform::SdlHost::open(launched->runLoop(), launched->window(), "Quotes bench", error);
    if (!host)
      return;
    runFor(0.5, [] {});
    runFor(1.0, [this] { tap("getStarted", 0.5); });
    runFor(1.0, [this] { tap("categoryTable", 0.1); });
  }
  ~WindowedReader() {
    host.reset();
    launched.reset();
    fs::remove_all(config);
  }

  // Does `first` at once, then lets the window run on its own for `seconds` of real time.
  void runFor(double seconds, const std::function<void()>& first) {
    auto& loop = launched->runLoop();
    loop.post(first);
    loop.post([this] { host->quit(); }, seconds);
    host->run();
  }

  // A touch down and up at a point `fraction` of the way down the view with that identifier.
  void tap(const char* identifier, double fraction) {
    UIWindow& window = *launched->window();
    const auto view = platform::findViewWithAccessibilityIdentifier(window, identifier);
    if (!view)
      return;
    const CGRect bounds = view->bounds();
    const CGPoint point = view->convertPointToView(
        CGPointMake(CGRectGetMidX(bounds), bounds.origin.y + bounds.size.height * fraction),
        nullptr);
    const double now = launched->runLoop().now();
    window.sendTouch(1, UITouchPhaseBegan, point, now);
    window.sendTouch(1, UITouchPhaseEnded, point, now + 0.05);
  }

  // Each run's settings, screen and services are its own; the next one starts afresh.
  platform::ScopedEnvironment environment;
  fs::path config;
  std::string error;
  std::unique_ptr<platform::LaunchedApplication> launched;
  std::unique_ptr<platform::SdlHost> host;
};

// The reader has just come on screen: its hint shows, waits and fades out within 3 s.
void CpuWhileTheSwipeHintShows(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    WindowedReader reader;
    if (!reader.host) {
      state.SkipWithError(reader.error.c_str());
      return;
    }
    state.ResumeTiming();
    const double before = processCpuSeconds();
    const int framesBefore = reader.host->framesDrawn();
    reader.runFor(3.0, [] {});
    state.SetIterationTime(processCpuSeconds() - before);
    state.counters["frames_drawn"] = reader.host->framesDrawn() - framesBefore;
  }
}
BENCHMARK(CpuWhileTheSwipeHintShows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One wheel step turns one page; the CPU is counted until the window has been quiet for a while.
void CpuPerPageTurn(benchmark::State& state) {
  WindowedReader reader;
  if (!reader.host) {
    state.SkipWithError(reader.error.c_str());
    return;
  }
  reader.runFor(3.0, [] {});  // the hint is gone
  UIWindow& window = *reader.launched->window();
  const CGPoint middle =
      CGPointMake(CGRectGetMidX(window.bounds()), CGRectGetMidY(window.bounds()));
  int frames = 0;
  for (auto _ : state) {
    const double before = processCpuSeconds();
    const int framesBefore = reader.host->framesDrawn();
    reader.runFor(0.8, [&] { window.sendScrollWheel(middle, 1); });
    state.SetIterationTime(processCpuSeconds() - before);
    frames += reader.host->framesDrawn() - framesBefore;
  }
  state.counters["frames_per_turn"] =
      static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(CpuPerPageTurn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  registerAppClasses();
  registerMainStoryboard();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
