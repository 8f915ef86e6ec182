#include "platform/host/sdl_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cairo.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/foundation/clock.h"
#include "platform/uikit/ui_control.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_window.h"
#include "tests/support/test_environment.h"
#include "tests/support/xvfb_display.h"

#include <SDL.h>

namespace {

// Reads a pixel of a PNG as 0xRRGGBB.
std::uint32_t pngPixel(cairo_surface_t* png, int x, int y) {
  const unsigned char* row =
      cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png);
  std::uint32_t argb;
  std::memcpy(&argb, row + 4 * x, 4);
  return argb & 0xffffff;
}

TEST(SdlHost, ShowsTheWindowTakesTheMouseAsATouchAndSleepsWhenIdle) {
  XvfbDisplay display;
  if (!display.available())
    GTEST_SKIP() << display.problem();
  testing_support::TestEnvironment environment;
  platform::configureMainScreen(CGSizeMake(200, 300), 2);
  auto clock = std::make_shared<platform::SteadyClock>();
  platform::RunLoop loop(clock);
  platform::RunLoop::Installation installed(loop);

  auto window = std::make_shared<UIWindow>();
  auto root = std::make_shared<UIView>(window->bounds());
  root->setBackgroundColor(UIColor::colorWithRed(1, 0, 0, 1));
  window->addSubview(root);
  auto button = std::make_shared<UIControl>(CGRectMake(50, 100, 100, 100));
  button->setBackgroundColor(UIColor::colorWithRed(0, 0, 1, 1));
  root->addSubview(button);
  int taps = 0;
  std::unique_ptr<platform::SdlHost> host;
  const std::string shot =
      (std::filesystem::temp_directory_path() / ("sdl-host-" + std::to_string(getpid()) + ".png"))
          .string();
  int framesWhileIdle = -1;
  button->addTarget(
      [&](UIControl*) {
        ++taps;
        button->setBackgroundColor(UIColor::colorWithRed(0, 1, 0, 1));
        // The tap's frame is drawn right after this action; then a quiet half second follows.
        loop.post([&] { framesWhileIdle = host->framesDrawn(); }, 0.2);
        loop.post(
            [&] {
              framesWhileIdle = host->framesDrawn() - framesWhileIdle;
              EXPECT_TRUE(host->screenshot(shot));
              host->quit();
            },
            0.7);
      },
      UIControlEventTouchUpInside);
  window->makeKeyAndVisible();

  std::string error;
  host = platform::SdlHost::open(loop, window, "Quotes", error);
  ASSERT_TRUE(host);
  // Click the button as a mouse would.
  loop.post(
      [&] {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
          SDL_Event event{};
          event.type = type;
          event.button.button = SDL_BUTTON_LEFT;
          event.button.x = 200;
          event.button.y = 300;
          SDL_PushEvent(&event);
        }
      },
      0.2);
  // Whatever happens, the test ends.
  loop.post([&] { host->quit(); }, 10);
  EXPECT_EQ(host->run(), 0);

  EXPECT_EQ(taps, 1);
  // At most the status bar's clock turning a minute; an animating or dirty window would draw 30.
  EXPECT_LE(framesWhileIdle, 1);
  EXPECT_GE(framesWhileIdle, 0);
  cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 400);
  EXPECT_EQ(cairo_image_surface_get_height(png), 600);
  EXPECT_EQ(pngPixel(png, 20, 590), 0xff0000u);   // the root view
  EXPECT_EQ(pngPixel(png, 200, 300), 0x00ff00u);  // the button, green since its tap
  cairo_surface_destroy(png);
  std::filesystem::remove(shot);
}

}  // namespace
