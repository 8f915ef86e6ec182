// What a user feels of the quote reader: opening a category (the reader made from the
// storyboard, its view loaded and its first frame drawn), one reader frame at scale 2, the
// frames of a page turn, and the main thread's share of saving the card and of speaking.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/app_classes.h"
#include "app/app_delegate.h"
#include "platform/avfoundation/speech_engine.h"
#include "platform/foundation/ns_class_registry.h"
#include "platform/foundation/ns_user_defaults.h"
#include "platform/foundation/platform_environment.h"
#include "platform/host/headless_host.h"
#include "platform/host/launched_application.h"
#include "platform/store/sk_store_review_controller.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "platform/uikit/ui_storyboard.h"
#include "platform/uikit/ui_window.h"
#include "resources/storyboard/main_storyboard.h"
#include "review/app_opened_count.h"
#include "screens/quotes_view_controller.h"

namespace {

namespace fs = std::filesystem;

constexpr long kKarma = 7;

// The application launched headless at `scale` with user defaults of its own, on its home
// screen. The review check that every opening runs asks quietly: the count is 5 and the store
// is a no-op, so nothing is printed among the results.
struct Reader {
  explicit Reader(CGFloat scale) {
    config = fs::temp_directory_path() / ("quotes-reader-bench-" + std::to_string(::getpid()));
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
    navigation =
        std::dynamic_pointer_cast<UINavigationController>(launched->window()->rootViewController());
    host->advance(0.5);
  }
  ~Reader() { fs::remove_all(config); }

  std::shared_ptr<QuotesViewController> open(long category) {
    auto reader = std::dynamic_pointer_cast<QuotesViewController>(
        navigation->topViewController()->storyboard()->instantiateViewControllerWithIdentifier(
            "QuotesViewController"));
    reader->setIndexNo(category);
    navigation->pushViewController(reader, false);
    host->frame();
    return reader;
  }

  // Each reader's settings, screen and services are its own; the next one starts afresh.
  platform::ScopedEnvironment environment;
  fs::path config;
  std::string error;
  std::unique_ptr<platform::LaunchedApplication> launched;
  std::unique_ptr<platform::HeadlessHost> host;
  std::shared_ptr<UINavigationController> navigation;
};

double threadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void OpenCategoryToFirstFrame(benchmark::State& state) {
  Reader app(1);
  if (!app.launched) {
    state.SkipWithError(app.error.c_str());
    return;
  }
  for (auto _ : state) {
    const auto reader = app.open(kKarma);
    state.PauseTiming();
    if (reader->msgTable()->visibleCells().size() != 1) {
      state.SkipWithError("the first frame shows no page");
      return;
    }
    app.navigation->popViewControllerAnimated(false);
    app.host->frame();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenCategoryToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void ReaderFrameAtScale2(benchmark::State& state) {
  Reader app(2);
  if (!app.launched) {
    state.SkipWithError(app.error.c_str());
    return;
  }
  app.open(kKarma);
  app.host->advance(4);  // the swipe hint has come and gone
  for (auto _ : state) {
    app.launched->window()->markNeedsDisplay();
    app.host->frame();
  }
}
BENCHMARK(ReaderFrameAtScale2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Each iteration is one frame of a page turn, back and forth between the first pages of
// "friendship"; the slowest frame is reported beside the times.
void PageTurnFrameAtScale2(benchmark::State& state) {
  Reader app(2);
  if (!app.launched) {
    state.SkipWithError(app.error.c_str());
    return;
  }
  const auto reader = app.open(1);
  app.host->advance(4);
  const auto table = reader->msgTable();
  CGFloat direction = 1;
  double slowest = 0;
  for (auto _ : state) {
    if (!table->isDecelerating()) {
      if (table->contentOffset().y >= 3 * 812)
        direction = -1;
      else if (table->contentOffset().y <= 0)
        direction = 1;
      app.launched->window()->sendScrollWheel(CGPointMake(187, 400), direction);
    }
    const auto start = std::chrono::steady_clock::now();
    app.host->advance(platform::HeadlessHost::frameInterval);
    const double frame = millisecondsSince(start);
    slowest = std::max(slowest, frame);
    state.SetIterationTime(frame / 1000);
  }
  state.counters["slowest_frame_ms"] = slowest;
}
BENCHMARK(PageTurnFrameAtScale2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The main thread's part of saving the card at scale 2: drawing it and handing the picture to
// the album, whose thread encodes and writes it. Between iterations the outcome's alert is
// awaited and closed, untimed; the pictures go to a home folder of the benchmark's own.
void SaveCardMainThreadAtScale2(benchmark::State& state) {
  const fs::path home =
      fs::temp_directory_path() / ("quotes-save-bench-" + std::to_string(::getpid()));
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  Reader app(2);
  if (!app.launched) {
    state.SkipWithError(app.error.c_str());
    return;
  }
  const auto reader = app.open(kKarma);
  app.host->advance(4);
  std::vector<double> threadMilliseconds;
  for (auto _ : state) {
    const double before = threadCpuMilliseconds();
    reader->saveImgBtn(nullptr);
    threadMilliseconds.push_back(threadCpuMilliseconds() - before);
    state.PauseTiming();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!reader->presentedViewController() && std::chrono::steady_clock::now() < deadline) {
      app.host->frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!reader->presentedViewController()) {
      state.SkipWithError("the save never ended");
      break;
    }
    reader->presentedViewController()->dismissViewControllerAnimated(false, nullptr);
    app.host->frame();
    state.ResumeTiming();
  }
  // On a busy machine the wall time also counts waiting for a core; the main thread's own CPU
  // time (its page faults included) is the work the save puts on it.
  std::sort(threadMilliseconds.begin(), threadMilliseconds.end());
  if (!threadMilliseconds.empty())
    state.counters["main_thread_cpu_ms"] = threadMilliseconds[threadMilliseconds.size() / 2];
  std::error_code ignored;
  fs::remove_all(home, ignored);
}
BENCHMARK(SaveCardMainThreadAtScale2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Sounds are synthesized as usual and then dropped, so the benchmark makes no noise.
struct SilentOutput : platform::AudioOutput {
  void play(std::vector<std::int16_t>, int, std::function<void()> finished) override { finished(); }
};

// The main thread's part of speaking the quote: making the utterance and the synthesizer and
// handing them over; the synthesis runs on the speech thread.
void SpeakMainThread(benchmark::State& state) {
  Reader app(2);
  if (!app.launched) {
    state.SkipWithError(app.error.c_str());
    return;
  }
  platform::SpeechEngine::shared().setOutput(std::make_shared<SilentOutput>());
  const auto reader = app.open(kKarma);
  // The silent output stays: the engine drops what is still queued when the process ends.
  for (auto _ : state)
    reader->playSoundBtn(nullptr);
}
BENCHMARK(SpeakMainThread)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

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
