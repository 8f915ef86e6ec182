#include "platform/tracking/at_tracking_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace {

using Status = ATTrackingManagerAuthorizationStatus;

struct Answer {
  Status status;
  std::thread::id thread;
};

// Nothing: the completion did not run within a generous time.
std::optional<Answer> request() {
  auto answered = std::make_shared<std::promise<Answer>>();
  auto answer = answered->get_future();
  ATTrackingManager::requestTrackingAuthorizationWithCompletionHandler([answered](Status status) {
    answered->set_value({status, std::this_thread::get_id()});
  });
  if (answer.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
    return std::nullopt;
  return answer.get();
}

// Each test runs in a process of its own under CTest, so this sees the untouched setting.
TEST(ATTrackingManager, AnswersNotDeterminedUntilTheSettingSaysOtherwise) {
  const auto answer = request();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, Status::notDetermined);
}

TEST(ATTrackingManager, AnswersTheSettingOnAThreadOfItsOwn) {
  for (const Status status :
       {Status::restricted, Status::denied, Status::authorized, Status::notDetermined}) {
    SCOPED_TRACE(static_cast<int>(status));
    platform::setTrackingAuthorizationStatus(status);
    const auto answer = request();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, status);
    EXPECT_NE(answer->thread, std::this_thread::get_id());
  }
}

// The process waits for every answer before it exits: a slow completion is complete afterwards.
TEST(ATTrackingManager, FinishingWaitsForEveryAnswerToBeWrittenWhole) {
  auto written = std::make_shared<std::atomic<int>>(0);
  for (int request = 0; request < 3; ++request) {
    ATTrackingManager::requestTrackingAuthorizationWithCompletionHandler([written](Status) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      ++*written;
    });
  }
  platform::finishTrackingAnswers();
  EXPECT_EQ(written->load(), 3);
  platform::finishTrackingAnswers();  // nothing left to wait for
}

}  // namespace
