/*
 * Tests the tracking-permission helpers against a virtual-time main loop. logTrackingStatus prints
 * one line per status, and scheduleTrackingPermissionRequest queues a request that the fixture's
 * fake service records with the clock time. The fixture replaces the authorization service,
 * captures std::cout and provides runUntil, which runs queued tasks at their due times. A test
 * therefore schedules, runs the loop to a time, then reads requestTimes_ and the captured output.
 */
#include "app/tracking_permission.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/ns_process_info.h"
#include "platform/foundation/platform_environment.h"
#include "platform/foundation/run_loop.h"
#include "platform/tracking/as_identifier_manager.h"

namespace {

using Status = ATTrackingManagerAuthorizationStatus;

// A main loop on virtual time, standard output captured, and a tracking service that records when
// each request is made and answers on a thread of its own, joined before the test reads the output.
class TrackingRequest : public testing::Test {
 protected:
  TrackingRequest() {
    // Captures this, so it may only run while the fixture lives; it reads loop_ and clock_, which
    // are already built when the constructor body runs.
    platform::setTrackingAuthorizationService([this](ATTrackingManager::CompletionHandler done) {
      EXPECT_TRUE(loop_.isMainThread()) << "the request is made from the main queue";
      requestTimes_.push_back(clock_->now());
      // The completion handler runs on another thread, but the join finishes before the service
      // returns, so anything it prints is in output_ before the test reads it.
      std::thread(std::move(done), answer_).join();
    });
    // Redirects std::cout into output_ and keeps the old buffer; the destructor puts it back.
    savedOutput_ = std::cout.rdbuf(output_.rdbuf());
  }
  ~TrackingRequest() override { std::cout.rdbuf(savedOutput_); }

  // Runs the loop as the host does: each task at its due time, until `time`.
  void runUntil(double time) {
    // Example: with tasks due at 0.2 and 0.3, runUntil(0.25) runs the first at clock 0.2, stops
    // before 0.3 and leaves the clock at 0.25.
    while (loop_.nextDueTime() && *loop_.nextDueTime() <= time) {
      clock_->advanceTo(*loop_.nextDueTime());
      loop_.runDueTasks();
    }
    clock_->advanceTo(time);
  }

  // Members are built in declaration order: clock_ before loop_, which takes it, and loop_ before
  // installed_, which takes the loop. Destruction runs in reverse, so the installation ends before
  // the loop goes away.
  platform::ScopedEnvironment environment_;
  std::shared_ptr<platform::VirtualClock> clock_ = std::make_shared<platform::VirtualClock>();
  platform::RunLoop loop_{clock_};
  platform::RunLoop::Installation installed_{loop_};
  std::ostringstream output_;
  std::streambuf* savedOutput_ = nullptr;
  std::vector<double> requestTimes_;
  Status answer_ = Status::denied;
};

TEST_F(TrackingRequest, PrintsOneLinePerStatusAndUnknownForValuesBeyondThem) {
  struct Case {
    std::uint64_t raw;
    const char* printed;
  };
  // Raw 3 is left out here because the authorized line is followed by the advertising identifier,
  // which the next test checks. Values 4, 5 and the uint64 maximum are outside the enumerators.
  constexpr Case cases[] = {
      {0, "Not Determined\n"}, {1, "Restricted\n"},
      {2, "Denied\n"},         {4, "Unknown\n"},
      {5, "Unknown\n"},        {std::numeric_limits<std::uint64_t>::max(), "Unknown\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    output_.str("");
    logTrackingStatus(static_cast<Status>(c.raw));
    EXPECT_EQ(output_.str(), c.printed);
  }
}

TEST_F(TrackingRequest, AuthorizedIsFollowedByTheAdvertisingIdentifier) {
  logTrackingStatus(Status::authorized);
  const std::string identifier =
      ASIdentifierManager::sharedManager().advertisingIdentifier().UUIDString();
  // 36 characters is the hyphenated UUID text form.
  ASSERT_EQ(identifier.size(), 36u);
  EXPECT_EQ(output_.str(), "Authorized\n" + identifier + "\n");
}

// Scheduled at 0 → due 0.2; at 0.1 → due 0.3; at 0.5 → due 0.7. The second call neither replaces
// nor merges with the pending first one, and each answer prints the full authorized output.
TEST_F(TrackingRequest, EachActivationRequestsAgainAFifthOfASecondAfterItself) {
  answer_ = Status::authorized;
  scheduleTrackingPermissionRequest();
  runUntil(0.1);
  scheduleTrackingPermissionRequest();  // a second activation before the first request ran
  runUntil(0.5);
  scheduleTrackingPermissionRequest();
  runUntil(2.0);
  ASSERT_EQ(requestTimes_.size(), 3u);
  EXPECT_NEAR(requestTimes_[0], 0.2, 1e-9);
  EXPECT_NEAR(requestTimes_[1], 0.3, 1e-9);
  EXPECT_NEAR(requestTimes_[2], 0.7, 1e-9);
  const std::string identifier =
      ASIdentifierManager::sharedManager().advertisingIdentifier().UUIDString();
  const std::string once = "Authorized\n" + identifier + "\n";
  EXPECT_EQ(output_.str(), once + once + once);
}

TEST_F(TrackingRequest, AsksOnlyFromSystemFourteenOn) {
  struct Case {
    NSOperatingSystemVersion version;
    std::size_t requests;
    const char* printed;
  };
  const Case cases[] = {
      {{13, 7, 9}, 0, ""}, {{14, 0, 0}, 1, "Denied\n"}, {{17, 0, 0}, 1, "Denied\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version.majorVersion);
    // The clock keeps running across cases, so each case runs one second past the current time.
    // Below major version 14 the queue still empties, but no request is made and nothing is
    // printed.
    NSProcessInfo::processInfo().setOperatingSystemVersion(c.version);
    requestTimes_.clear();
    output_.str("");
    scheduleTrackingPermissionRequest();
    runUntil(clock_->now() + 1.0);
    EXPECT_FALSE(loop_.hasTasks()) << "the scheduled work ran";
    EXPECT_EQ(requestTimes_.size(), c.requests);
    EXPECT_EQ(output_.str(), c.printed);
  }
}

}  // namespace
