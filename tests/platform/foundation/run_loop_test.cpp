/*
 * Tests the run loop and the dispatch calls built on it. Posted tasks run only when runDueTasks is
 * called, first by due time and then by posting order, measured on a VirtualClock that moves only
 * when advanced. An Installation makes a loop the main one that dispatch_get_main_queue reaches,
 * and without one, blocks are dropped. A Handle outlives its loop and turns posts into failures
 * once the loop is gone.
 */
#include "platform/foundation/run_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/dispatch.h"

namespace {

// Members are built in declaration order, so the clock exists before the loop and the installation
// is made last and removed first.
struct MainLoop {
  std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>();
  platform::RunLoop loop{clock};
  platform::RunLoop::Installation installed{loop};
};

TEST(RunLoop, RunsTasksInDueOrderThenPostingOrder) {
  MainLoop main;
  std::string order;
  main.loop.post([&] { order += 'c'; }, 0.3);
  main.loop.post([&] { order += 'a'; });
  main.loop.post([&] { order += 'b'; });
  main.loop.post([&] { order += 'd'; }, 0.3);
  // Only the two undelayed tasks are due at time 0, and they run in posting order.
  EXPECT_EQ(main.loop.runDueTasks(), 2u);
  EXPECT_EQ(order, "ab");
  // 0.29 is still short of the 0.3 delay. The next 0.01 makes c and d due together, and they run
  // in posting order.
  main.clock->advance(0.29);
  EXPECT_EQ(main.loop.runDueTasks(), 0u);
  main.clock->advance(0.01);
  main.loop.runDueTasks();
  EXPECT_EQ(order, "abcd");
  EXPECT_FALSE(main.loop.hasTasks());
}

TEST(RunLoop, TaskPostedWhileRunningAndAlreadyDueRunsInTheSamePass) {
  MainLoop main;
  int ran = 0;
  main.loop.post([&] {
    ++ran;
    main.loop.post([&] { ++ran; });
  });
  // The nested post is due at once, so it is picked up in the same pass and counted in the 2.
  EXPECT_EQ(main.loop.runDueTasks(), 2u);
  EXPECT_EQ(ran, 2);
}

TEST(Dispatch, AfterRunsOnTheMainLoopAtItsTime) {
  MainLoop main;
  main.clock->advance(5.0);
  bool ran = false;
  // 0.2 s in nanoseconds from the virtual time 5.0 gives a due time of 5.2.
  dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<std::int64_t>(0.2 * NSEC_PER_SEC)),
                 dispatch_get_main_queue(), [&] { ran = true; });
  ASSERT_TRUE(main.loop.nextDueTime().has_value());
  EXPECT_NEAR(*main.loop.nextDueTime(), 5.2, 1e-9);
  main.clock->advance(0.19);
  main.loop.runDueTasks();
  EXPECT_FALSE(ran);
  main.clock->advance(0.01);
  main.loop.runDueTasks();
  EXPECT_TRUE(ran);
}

TEST(Dispatch, PostsFromOtherThreadsWakeTheLoop) {
  MainLoop main;
  std::atomic<int> wakeUps{0};
  // Each cross-thread post must call the handler once, giving 4 wake-ups for 4 threads.
  main.loop.setWakeUpHandler([&] { ++wakeUps; });
  int ran = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] { dispatch_async(dispatch_get_main_queue(), [&] { ++ran; }); });
  }
  for (auto& thread : threads)
    thread.join();
  EXPECT_EQ(wakeUps.load(), 4);
  main.loop.runDueTasks();
  EXPECT_EQ(ran, 4);
}

TEST(Dispatch, WithoutAMainLoopTheBlockIsDropped) {
  // No Installation is alive in this test, so there is no main loop.
  ASSERT_EQ(platform::RunLoop::main(), nullptr);
  dispatch_async(dispatch_get_main_queue(), [] { FAIL() << "nothing should run this"; });
}

}  // namespace

namespace {

TEST(RunLoopHandle, PostsWhileTheLoopLivesAndDropsTasksOnceItHasGone) {
  auto clock = std::make_shared<platform::VirtualClock>();
  std::shared_ptr<platform::RunLoop::Handle> handle;
  std::atomic<int> ran = 0;
  std::atomic<bool> stop = false;
  std::atomic<int> posted = 0;
  std::thread worker;
  {
    platform::RunLoop loop(clock);
    handle = loop.handle();
    // post returns true while the loop exists.
    EXPECT_TRUE(handle->post([&] { ++ran; }));
    loop.runDueTasks();
    EXPECT_EQ(ran, 1);
    // A worker keeps posting while the loop goes away under it.
    worker = std::thread([&] {
      // Counts successful posts so that the loop below is destroyed only after the worker has
      // posted at least 100 times, while posts are still in flight.
      while (!stop)
        posted += handle->post([] {}) ? 1 : 0;
    });
    while (posted < 100)
      std::this_thread::yield();
  }
  // Under the address sanitizer a post into the freed loop would fail the run.
  EXPECT_FALSE(handle->post([&] { ++ran; }));
  stop = true;
  worker.join();
  EXPECT_EQ(ran, 1);
}

}  // namespace
