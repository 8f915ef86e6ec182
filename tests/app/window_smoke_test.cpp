/*
 * Launches the real application with a window host on a virtual X display and checks the picture
 * it draws. The test is skipped when the display cannot be started. A task posted on the app's run
 * loop at 0.5 s saves a screenshot and quits the host, so host->run() returns. The saved PNG is
 * then read with cairo to check the window's drawing scale, its size and two sample pixels.
 */
#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "app/app_delegate.h"
#include "platform/foundation/ns_class_registry.h"
#include "platform/host/launched_application.h"
#include "platform/host/sdl_host.h"
#include "tests/support/app_registration.h"
#include "tests/support/test_environment.h"
#include "tests/support/xvfb_display.h"

namespace {

struct Rgb {
  int red, green, blue;
};

// Rows are stride bytes apart. Each pixel is one native-endian 32-bit word in cairo's ARGB32
// layout, read by memcpy to avoid unaligned access; alpha is dropped.
Rgb pixelOf(cairo_surface_t* png, int x, int y) {
  const unsigned char* row =
      cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png);
  std::uint32_t argb;
  std::memcpy(&argb, row + 4 * x, 4);
  return {static_cast<int>((argb >> 16) & 0xff), static_cast<int>((argb >> 8) & 0xff),
          static_cast<int>(argb & 0xff)};
}

// The real application in a real desktop window: its home screen is on screen.
TEST(AppWindow, OpensOnTheHomeScreen) {
  XvfbDisplay display;
  if (!display.available())
    GTEST_SKIP() << display.problem();
  testing_support::AppRegistration registration;
  testing_support::TestEnvironment environment;
  platform::LaunchOptions options;
  options.host = platform::HostKind::window;
  options.scale = 2;
  if (const char* bundle = std::getenv("QUOTES_BUNDLE"))
    options.bundle = bundle;
  std::string error;
  auto launched =
      platform::LaunchedApplication::launch(options, NSStringFromClass<AppDelegate>(), error);
  ASSERT_TRUE(launched) << error;
  auto host = platform::SdlHost::open(launched->runLoop(), launched->window(), "Quotes", error);
  ASSERT_TRUE(host) << error;
  const std::string shot = (std::filesystem::temp_directory_path() /
                            ("quotes-window-" + std::to_string(::getpid()) + ".png"))
                               .string();
  bool saved = false;
  // The quit happens from inside the posted task, so run() only returns after the screenshot
  // attempt; saved tells whether it worked.
  launched->runLoop().post(
      [&] {
        saved = host->screenshot(shot);
        host->quit();
      },
      0.5);
  EXPECT_EQ(host->run(), 0);
  ASSERT_TRUE(saved);

  // 375 x 812 points at scale 2 is taller than the test display: the window opens smaller, whole,
  // and draws at its own density.
  const double scale = host->drawingScale();
  // Below 2 because the window had to shrink to fit the usable display height.
  EXPECT_LT(scale, 2);
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  EXPECT_LE(host->windowRect().height, usable.h);
  cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  // Size in points times the actual drawing scale, allowing 1 pixel of rounding in width and 2 in
  // height.
  EXPECT_NEAR(cairo_image_surface_get_width(png), 375 * scale, 1);
  EXPECT_NEAR(cairo_image_surface_get_height(png), 812 * scale, 2);
  const auto at = [&](double x, double y) {
    return pixelOf(png, static_cast<int>(x * scale), static_cast<int>(y * scale));
  };
  // Get Started: a white pill 190 points above the bottom, 260 wide.
  const Rgb button = at(187 + 30, 812 - 190 + 28);
  // A sum above 720 means the three channels average above 240, close to white.
  EXPECT_GT(button.red + button.green + button.blue, 3 * 240) << "the Get Started button";
  // The background picture, not an empty black view.
  const Rgb background = at(20, 400);
  EXPECT_GT(background.red + background.green + background.blue, 60) << "the home background";
  cairo_surface_destroy(png);
  std::filesystem::remove(shot);
}

}  // namespace
