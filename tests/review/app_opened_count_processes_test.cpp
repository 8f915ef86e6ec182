// The Get Started counter shared by instances of the app that run at once, and by instances
// killed at any moment: every tap that was counted stays counted.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/foundation/ns_user_defaults.h"
#include "review/app_opened_count.h"
#include "tests/review/tap_counter.h"

namespace {

namespace fs = std::filesystem;

// A fork under the address sanitizer costs tens of milliseconds: fewer kills there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kKills = 60;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kKills = 60;
#else
constexpr int kKills = 300;
#endif
#else
constexpr int kKills = 300;
#endif

// An instance counting taps in a process of its own with its output in a pipe: the
// app_opened_counter program, or a fork of this one (quicker to start, for many short lives).
class Counter {
 public:
  enum class Start { program, fork };

  Counter(const fs::path& file, long times, Start start) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
      return;
    pid_ = ::fork();
    if (pid_ == 0) {
      if (start == Start::fork)
        ::_exit(countTaps(file.c_str(), times, fds[1]));
      ::dup2(fds[1], STDOUT_FILENO);
      const std::string count = std::to_string(times);
      ::execl(APP_OPENED_COUNTER, APP_OPENED_COUNTER, file.c_str(), count.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    out_ = fds[0];
  }
  ~Counter() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      finish();
    }
    if (out_ >= 0)
      ::close(out_);
  }
  Counter(const Counter&) = delete;
  Counter& operator=(const Counter&) = delete;

  void kill() { ::kill(pid_, SIGKILL); }
  // Waits for the end; returns the exit status (-1 when killed).
  int finish() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Waits until it reports its first stored count.
  void awaitFirstReport() {
    char c;
    while (text_.find('\n') == std::string::npos && ::read(out_, &c, 1) == 1)
      text_ += c;
  }
  // The counts it reported stored, after it ended.
  std::vector<long long> reported() {
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(out_, buffer, sizeof buffer)) > 0)
      text_.append(buffer, static_cast<std::size_t>(n));
    std::vector<long long> counts;
    std::istringstream lines(text_);
    for (std::string line; std::getline(lines, line);)
      counts.push_back(std::stoll(line));
    return counts;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string text_;
};

class CounterProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    // In memory where there is such a folder: the lock and the rename are what is tested here,
    // not the disk's speed at fsync.
    std::error_code error;
    const fs::path base = fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    folder_ = base / ("counter-test-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    std::ofstream(file()) << kSeed;
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path file() const { return folder_ / "defaults.json"; }
  nlohmann::json document() const {
    std::ifstream in(file());
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }

  static constexpr const char* kSeed = R"({"APP_OPENED_COUNT": 0, "keep": {"list": [1, null]}})";
  fs::path folder_;
};

TEST_F(CounterProcesses, TwoInstancesAtOnceLoseNoTap) {
  constexpr long taps = 300;
  Counter first(file(), taps, Counter::Start::program);
  Counter second(file(), taps, Counter::Start::program);
  EXPECT_EQ(first.finish(), 0);
  EXPECT_EQ(second.finish(), 0);
  const auto settings = document();
  EXPECT_EQ(settings["APP_OPENED_COUNT"], 2 * taps);
  EXPECT_EQ(settings["keep"], nlohmann::json::parse(kSeed)["keep"]);
}

// Killed at random moments, from its start or once it counts (then mostly while writing: the
// counter does little else): the file is always whole, holds every count that was reported
// stored, and the next start leaves no temporary behind.
TEST_F(CounterProcesses, KilledAnyMomentTheFileIsWholeAndNoTapIsLost) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delay(0, 2000);  // microseconds
  long long count = 0;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE(round);
    Counter counter(file(), -1, Counter::Start::fork);
    // Every other kill waits until the counter counts, so that it falls among the writes.
    if (round % 2 == 1)
      counter.awaitFirstReport();
    ::usleep(static_cast<useconds_t>(delay(random)));
    counter.kill();
    counter.finish();
    const auto reported = counter.reported();
    const auto settings = document();
    ASSERT_TRUE(settings.is_object()) << "a torn file";
    ASSERT_TRUE(settings["APP_OPENED_COUNT"].is_number_integer());
    const long long stored = settings["APP_OPENED_COUNT"].get<long long>();
    // What was reported stored is there; at most one more tap was stored unreported.
    const long long last = reported.empty() ? count : reported.back();
    EXPECT_TRUE(stored == last || stored == last + 1) << stored << " after " << last;
    EXPECT_EQ(settings["keep"], nlohmann::json::parse(kSeed)["keep"]);
    count = stored;
  }
  EXPECT_GE(count, kKills / 2) << "every other round counted at least once";
  EXPECT_EQ(NSUserDefaults(file()).valueForKey(kAppOpenedCountKey),
            std::optional<NSDefaultsValue>(count));
  EXPECT_EQ(names(), (std::vector<std::string>{"defaults.json", "defaults.json.lock"}));
}

}  // namespace
