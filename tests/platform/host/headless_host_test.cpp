/*
 * Tests HeadlessHost, which draws a UIWindow offscreen and drives it in virtual time. The fixture
 * sets the main screen size and scale, shows a key window and hands the host a run loop, its
 * virtual clock and the window. Tests then render frames, take PNG screenshots, read pixels, wait
 * while the main queue runs at its due times, and send taps and drags into the view tree, with
 * failures reported as diagnostics.
 */
#include "platform/host/headless_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/foundation/dispatch.h"
#include "platform/uikit/ui_control.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_window.h"
#include "tests/support/diagnostic_recorder.h"
#include "tests/support/test_environment.h"

namespace {

struct Headless : ::testing::Test {
  Headless() {
    // The 100 × 200 point screen at scale 2 is 200 × 400 pixels.
    platform::configureMainScreen(CGSizeMake(100, 200), 2);
    window = std::make_shared<UIWindow>();
    window->makeKeyAndVisible();
    host = std::make_unique<platform::HeadlessHost>(loop, *clock, window);
  }

  testing_support::TestEnvironment environment;
  std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>();
  platform::RunLoop loop{clock};
  // Installing the loop as main lets dispatch_after in the tests reach it.
  platform::RunLoop::Installation installed{loop};
  std::shared_ptr<UIWindow> window;
  std::unique_ptr<platform::HeadlessHost> host;
};

TEST_F(Headless, ScreenshotIsThePngOfTheWindowAtTheScreensScale) {
  auto view = std::make_shared<UIView>(CGRectMake(0, 100, 100, 100));
  view->setBackgroundColor(UIColor::colorWithRed(0, 0, 1, 1));
  window->addSubview(view);
  // Renders a frame so that the screenshot and pixel reads show the new view.
  host->frame();
  const auto path =
      std::filesystem::temp_directory_path() / ("headless-" + std::to_string(getpid()) + ".png");
  ASSERT_TRUE(host->screenshot(path.string()));
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 200);
  EXPECT_EQ(cairo_image_surface_get_height(png), 400);
  cairo_surface_destroy(png);
  std::filesystem::remove(path);
  // The view spans points y 100 to 200, which is pixels 200 to 400, so pixel (100, 300) is blue
  // while (100, 150) is the black background at point y 75.
  EXPECT_EQ(host->pixel(100, 300), (platform::Pixel{0, 0, 255, 255}));
  EXPECT_EQ(host->pixel(100, 150), (platform::Pixel{0, 0, 0, 255}));

  testing_support::DiagnosticRecorder recorder;
  EXPECT_FALSE(host->screenshot("/nonexistent-folder/shot.png"));
  // A failed save is reported once, with the file's name in the diagnostic.
  EXPECT_EQ(recorder.countOf("shot.png"), 1u);
}

TEST_F(Headless, WaitingRunsTheMainQueueAtItsVirtualTimes) {
  std::vector<double> ranAt;
  dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 5), dispatch_get_main_queue(),
                 [&] { ranAt.push_back(clock->now()); });
  host->wait(0.19);
  // 0.19 s is short of the 0.2 s delay.
  EXPECT_TRUE(ranAt.empty());
  host->wait(0.02);
  ASSERT_EQ(ranAt.size(), 1u);
  // Waiting moves the clock in frames, so the run time is only exact to within one frame interval.
  EXPECT_NEAR(ranAt[0], 0.2, platform::HeadlessHost::frameInterval);
}

TEST_F(Headless, TapsControlsByIdentifierAndOnlyVisibleOnes) {
  auto button = std::make_shared<UIControl>(CGRectMake(10, 100, 50, 50));
  button->setAccessibilityIdentifier("go");
  window->addSubview(button);
  int taps = 0;
  button->addTarget([&](UIControl*) { ++taps; }, UIControlEventTouchUpInside);
  EXPECT_TRUE(host->tap("go"));
  EXPECT_EQ(taps, 1);
  button->setHidden(true);
  testing_support::DiagnosticRecorder recorder;
  // A hidden control cannot be tapped; the failure is reported once, naming the identifier in
  // quotes.
  EXPECT_FALSE(host->tap("go"));
  EXPECT_EQ(recorder.countOf("'go'"), 1u);
  EXPECT_EQ(taps, 1);
}

TEST_F(Headless, DragMovesTheTouchOncePerFrame) {
  struct Counting : UIView {
    using UIView::UIView;
    int moves = 0;
    CGPoint last;
    void touchesMoved(const UITouchSet& touches, UIEvent*) override {
      ++moves;
      last = (*touches.begin())->locationInView(nullptr);
    }
  };
  auto view = std::make_shared<Counting>(window->bounds());
  window->addSubview(view);
  host->drag(CGPointMake(10, 10), CGPointMake(90, 190), 0.5);
  // The move count is set by the drag's 0.5 s length and the host's frame interval, and the last
  // move lands exactly on the end point.
  EXPECT_EQ(view->moves, 30);
  EXPECT_EQ(view->last, CGPointMake(90, 190));
}

}  // namespace
