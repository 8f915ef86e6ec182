// What a user feels of the theme picker: opening it from the reader to its first drawn frame, a
// frame of the grid at scale 2 at rest and while it scrolls, and the memory the 62 thumbnails
// leave behind once all have shown.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "app/app_delegate.h"
#include "platform/foundation/ns_class_registry.h"
#include "platform/foundation/ns_user_defaults.h"
#include "platform/host/headless_host.h"
#include "platform/host/launched_application.h"
#include "platform/store/sk_store_review_controller.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "platform/uikit/ui_storyboard.h"
#include "platform/uikit/ui_window.h"
#include "review/app_opened_count.h"
#include "screens/quotes_view_controller.h"
#include "screens/theme_view_controller.h"

namespace {

namespace fs = std::filesystem;

// The application launched headless at `scale` with user defaults of its own, a reader of
// "dreams" open and its swipe hint gone. The review check asks quietly (see reader_bench.cpp).
struct OpenReader {
  explicit OpenReader(CGFloat scale) {
    config = fs::temp_directory_path() / ("quotes-theme-bench-" + std::to_string(::getpid()));
    platform::LaunchOptions options;
    options.host = platform::HostKind::headless;
    options.scale = scale;
    options.configFolder = config;
    const char* bundle = std::getenv("QUOTES_BUNDLE");
    options.bundle = bundle != nullptr ? fs::path(bundle) : fs::path(QUOTES_BUNDLE_DIR);
    launched =
        platform::LaunchedApplication::launch(options, NSStringFromClass<AppDelegate>(), error);
    if (!launched)
      return;
    NSUserDefaults::standardUserDefaults()->setInteger(5, kAppOpenedCountKey);
    platform::setStoreReviewService([](const std::shared_ptr<UIWindowScene>&) {});
    host = std::make_unique<platform::HeadlessHost>(launched->runLoop(), *launched->virtualClock(),
                                                    launched->window());
    const auto navigation =
        std::dynamic_pointer_cast<UINavigationController>(launched->window()->rootViewController());
    host->advance(0.5);
    reader = std::dynamic_pointer_cast<QuotesViewController>(
        navigation->topViewController()->storyboard()->instantiateViewControllerWithIdentifier(
            "QuotesViewController"));
    navigation->pushViewController(reader, false);
    host->advance(4);
  }
  ~OpenReader() {
    platform::setStoreReviewService(nullptr);
    fs::remove_all(config);
  }

  std::shared_ptr<ThemeViewController> picker() const {
    return std::dynamic_pointer_cast<ThemeViewController>(reader->presentedViewController());
  }
  std::shared_ptr<ThemeViewController> openPicker() {
    reader->themeBtn(nullptr);
    host->advance(0.5);
    return picker();
  }

  fs::path config;
  std::string error;
  std::unique_ptr<platform::LaunchedApplication> launched;
  std::unique_ptr<platform::HeadlessHost> host;
  std::shared_ptr<QuotesViewController> reader;
};

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The theme button tapped, to the first frame of the picker sliding up. The thumbnails of the
// first screenful are decoded only the first time in the process: that opening is reported
// beside the times.
void OpenPickerToFirstFrame(benchmark::State& state) {
  OpenReader app(1);
  if (!app.launched) {
    state.SkipWithError(app.error.c_str());
    return;
  }
  static double firstOpening = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    app.reader->themeBtn(nullptr);
    app.host->frame();
    const double opening = millisecondsSince(start);
    state.SetIterationTime(opening / 1000);
    if (firstOpening == 0)
      firstOpening = opening;
    const auto picker = app.picker();
    if (!picker || picker->frameCollection()->visibleCells().empty()) {
      state.SkipWithError("the first frame shows no grid");
      return;
    }
    app.host->advance(0.5);
    picker->dismissViewControllerAnimated(false, nullptr);
    app.host->frame();
  }
  state.counters["first_opening_ms"] = firstOpening;
}
BENCHMARK(OpenPickerToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void GridFrameAtScale2(benchmark::State& state) {
  OpenReader app(2);
  if (!app.launched || !app.openPicker()) {
    state.SkipWithError("the picker did not open");
    return;
  }
  for (auto _ : state) {
    app.launched->window()->markNeedsDisplay();
    app.host->frame();
  }
}
BENCHMARK(GridFrameAtScale2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Each iteration is one frame of the grid moving under wheel steps, down to its end and back;
// the slowest frame is reported beside the times.
void GridScrollFrameAtScale2(benchmark::State& state) {
  OpenReader app(2);
  const auto picker = app.launched ? app.openPicker() : nullptr;
  if (!picker) {
    state.SkipWithError("the picker did not open");
    return;
  }
  const auto grid = picker->frameCollection();
  const CGFloat end = grid->contentSize().height - CGRectGetHeight(grid->bounds());
  CGFloat direction = 1;
  double slowest = 0;
  for (auto _ : state) {
    if (grid->contentOffset().y >= end)
      direction = -1;
    else if (grid->contentOffset().y <= 0)
      direction = 1;
    app.launched->window()->sendScrollWheel(CGPointMake(187, 500), direction);
    const auto start = std::chrono::steady_clock::now();
    app.host->advance(platform::HeadlessHost::frameInterval);
    const double frame = millisecondsSince(start);
    slowest = std::max(slowest, frame);
    state.SetIterationTime(frame / 1000);
  }
  state.counters["slowest_frame_ms"] = slowest;
}
BENCHMARK(GridScrollFrameAtScale2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Resident memory with the reader alone, and after the picker has shown every theme at scale 2
// and closed again; the difference is what the picker leaves behind. Decoded pictures stay for
// the process, so only the first measurement in a process counts: run it in a process of its
// own (--benchmark_filter=Memory), several times for a median.
void MemoryAfterAllThemesAtScale2(benchmark::State& state) {
  for (auto _ : state) {
    OpenReader app(2);
    if (!app.launched) {
      state.SkipWithError(app.error.c_str());
      return;
    }
    const double readerAlone = residentMegabytes();
    const auto picker = app.openPicker();
    const auto grid = picker->frameCollection();
    const CGFloat end = grid->contentSize().height - CGRectGetHeight(grid->bounds());
    std::set<long> shown;
    while (grid->contentOffset().y < end) {
      app.launched->window()->sendScrollWheel(CGPointMake(187, 500), 1);
      app.host->frame();
      for (const auto& indexPath : grid->indexPathsForVisibleItems())
        shown.insert(indexPath.item());
    }
    picker->dismissViewControllerAnimated(false, nullptr);
    app.host->frame();
    state.counters["themes_shown"] = static_cast<double>(shown.size());
    state.counters["reader_alone_MB"] = readerAlone;
    state.counters["above_reader_MB"] = residentMegabytes() - readerAlone;
  }
}
BENCHMARK(MemoryAfterAllThemesAtScale2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
