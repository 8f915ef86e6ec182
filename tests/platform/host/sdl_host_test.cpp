#include "platform/host/sdl_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cairo.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/foundation/clock.h"
#include "platform/uikit/ui_control.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_window.h"
#include "tests/support/test_environment.h"
#include "tests/support/xvfb_display.h"

#include <SDL.h>
#include <SDL_syswm.h>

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

// A window with one coloured view, a host for it and a main loop on the real clock.
struct ShownWindow {
  explicit ShownWindow(CGSize points, CGFloat scale) {
    platform::configureMainScreen(points, scale);
    window = std::make_shared<UIWindow>();
    auto root = std::make_shared<UIView>(window->bounds());
    root->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    root->setBackgroundColor(UIColor::colorWithRed(1, 0, 0, 1));
    window->addSubview(root);
    window->makeKeyAndVisible();
    host = platform::SdlHost::open(loop, window, "Quotes", error);
  }
  std::shared_ptr<platform::SteadyClock> clock = std::make_shared<platform::SteadyClock>();
  platform::RunLoop loop{clock};
  platform::RunLoop::Installation installed{loop};
  std::shared_ptr<UIWindow> window;
  std::string error;  // why no window opened
  std::unique_ptr<platform::SdlHost> host;
};

// The desktop destroys the window (as `xdotool windowclose` or a window manager may): the run
// ends as after the close button, with status 0, and no X error ends the process on the way.
TEST(SdlHost, AWindowDestroyedFromOutsideEndsTheRunWithStatusZero) {
  XvfbDisplay display;
  if (!display.available())
    GTEST_SKIP() << display.problem();
  ShownWindow shown(CGSizeMake(200, 300), 1);
  ASSERT_TRUE(shown.host);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(shown.host->sdlWindow(), &info));
  ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
  const ::Window xWindow = info.info.x11.window;
  bool ended = false;
  std::thread poster;
  shown.loop.post(
      [&] {
        // Another client, as the desktop is.
        Display* other = XOpenDisplay(nullptr);
        ASSERT_NE(other, nullptr);
        XDestroyWindow(other, xWindow);
        XCloseDisplay(other);
        // Something to draw while the news travels, and a post from another thread, whose
        // wake-up is sent to the window on a connection of its own.
        shown.window->markNeedsDisplay();
        poster = std::thread([&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
          shown.loop.post([] {});
        });
      },
      0.3);
  shown.loop.post(
      [&] {
        ended = true;
        shown.host->quit();
      },
      10);
  EXPECT_EQ(shown.host->run(), 0);
  poster.join();
  EXPECT_FALSE(ended) << "the run went on after its window was gone";
  shown.host.reset();  // no X error on the way out either
}

// Resized or maximised, the window shows the whole screen, proportions kept, drawn at the
// window's own density rather than stretched.
TEST(SdlHost, AResizedWindowDrawsTheScreenAsLargeAsItFits) {
  XvfbDisplay display;
  if (!display.available())
    GTEST_SKIP() << display.problem();
  ShownWindow shown(CGSizeMake(200, 300), 1);
  ASSERT_TRUE(shown.host);
  EXPECT_EQ(shown.host->drawingScale(), 1);
  const std::string shot =
      (std::filesystem::temp_directory_path() / ("sdl-resize-" + std::to_string(getpid()) + ".png"))
          .string();
  shown.loop.post([&] { SDL_SetWindowSize(shown.host->sdlWindow(), 600, 700); }, 0.2);
  // A busy X server may take a while to answer: look every 0.1 s, for up to 10 s.
  const double start = shown.loop.now();
  std::function<void()> check = [&] {
    if (shown.host->drawingScale() == 1 && shown.loop.now() - start < 10) {
      shown.loop.post(check, 0.1);
      return;
    }
    shown.loop.post(
        [&] {
          EXPECT_TRUE(shown.host->screenshot(shot));
          shown.host->quit();
        },
        0.2);
  };
  shown.loop.post(check, 0.3);
  EXPECT_EQ(shown.host->run(), 0);
  EXPECT_NEAR(shown.host->drawingScale(), 700.0 / 300, 0.01);
  cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 467);
  EXPECT_EQ(cairo_image_surface_get_height(png), 700);
  if (cairo_image_surface_get_width(png) == 467 && cairo_image_surface_get_height(png) == 700) {
    EXPECT_EQ(pngPixel(png, 460, 690), 0xff0000u) << "the view reaches the corner";
  }
  cairo_surface_destroy(png);
  std::filesystem::remove(shot);
}

// On a desktop smaller than the phone at its scale, the window opens whole on it.
TEST(SdlHost, AScreenTooTallForTheDisplayOpensSmallerAndWhole) {
  XvfbDisplay display;
  if (!display.available())
    GTEST_SKIP() << display.problem();
  ShownWindow shown(CGSizeMake(375, 812), 2);
  ASSERT_TRUE(shown.host);
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  const platform::PixelRect window = shown.host->windowRect();
  EXPECT_GE(window.x, usable.x);
  EXPECT_GE(window.y, usable.y);
  EXPECT_LE(window.x + window.width, usable.x + usable.w);
  EXPECT_LE(window.y + window.height, usable.y + usable.h);
  EXPECT_LT(shown.host->drawingScale(), 2);
  EXPECT_NEAR(shown.host->drawingScale(), static_cast<double>(window.height) / 812, 0.01);
}

}  // namespace
