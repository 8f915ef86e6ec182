/*
 * Checks the diagnostics sink. NSLog and platform::report, called from several threads at once,
 * must each deliver whole lines. Recorders nest, and each gives the earlier sink back when it is
 * destroyed.
 */
#include "platform/foundation/diagnostics.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/ns_log.h"
#include "tests/support/diagnostic_recorder.h"

namespace {

TEST(Diagnostics, NSLogAndReportFromManyThreadsReachTheSinkAsWholeLines) {
  testing_support::DiagnosticRecorder recorder;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([thread] {
      for (int line = 0; line < 100; ++line) {
        if (line % 2 == 0)
          NSLog("thread %d line %d", thread, line);
        else
          platform::report("thread " + std::to_string(thread) + " line " + std::to_string(line));
      }
    });
  }
  for (auto& thread : threads)
    thread.join();
  const auto lines = recorder.lines();
  ASSERT_EQ(lines.size(), 400u);
  for (int thread = 0; thread < 4; ++thread) {
    SCOPED_TRACE(thread);
    EXPECT_EQ(recorder.countOf("thread " + std::to_string(thread) + " line 99"), 1u);
  }
}

// The inner recorder takes "inner" while it lives. Once it is gone, "outer" reaches the outer
// recorder, which never saw "inner".
TEST(Diagnostics, ARecorderGivesTheSinkBackWhenItGoes) {
  testing_support::DiagnosticRecorder outer;
  {
    testing_support::DiagnosticRecorder inner;
    platform::report("inner");
    EXPECT_EQ(inner.lines(), std::vector<std::string>{"inner"});
  }
  platform::report("outer");
  EXPECT_EQ(outer.lines(), std::vector<std::string>{"outer"});
}

}  // namespace
