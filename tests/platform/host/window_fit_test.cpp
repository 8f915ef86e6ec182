#include "platform/host/window_fit.h"

#include <gtest/gtest.h>

namespace {

using platform::fitWindowToDisplay;
using platform::letterbox;
using platform::PixelRect;
using platform::WindowFrame;

// The window opens whole on the desktop, frame and all, at the scale asked for when it fits and
// at the largest one that fits otherwise.
TEST(WindowFit, OpensInsideTheUsableAreaAtTheLargestScaleThatFits) {
  const WindowFrame titleBar{28, 1, 1, 1};
  const struct {
    const char* what;
    CGSize points;
    double scale;
    PixelRect usable;
    WindowFrame frame;
    double expectedScale;
  } cases[] = {
      {"laptop, a panel at the top", {375, 812}, 1, {0, 27, 1366, 741}, titleBar, 712.0 / 812},
      {"laptop at scale 2", {375, 812}, 2, {0, 27, 1366, 741}, titleBar, 712.0 / 812},
      {"tall desktop at scale 2", {375, 812}, 2, {0, 0, 1280, 1024}, titleBar, 995.0 / 812},
      {"room to spare", {375, 667}, 1, {0, 0, 1920, 1080}, titleBar, 1},
      {"room to spare at scale 2", {375, 667}, 2, {0, 0, 1920, 1080}, titleBar, 1051.0 / 667},
      {"no frame known", {320, 568}, 2, {0, 0, 1366, 768}, {}, 768.0 / 568},
      {"a wide tablet", {768, 1024}, 1, {100, 0, 1366, 768}, titleBar, 739.0 / 1024},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto placement = fitWindowToDisplay(c.points, c.scale, c.usable, c.frame);
    EXPECT_NEAR(placement.scale, c.expectedScale, 1e-9);
    const PixelRect& w = placement.window;
    EXPECT_GE(w.x - c.frame.left, c.usable.x);
    EXPECT_GE(w.y - c.frame.top, c.usable.y);
    EXPECT_LE(w.x + w.width + c.frame.right, c.usable.x + c.usable.width);
    EXPECT_LE(w.y + w.height + c.frame.bottom, c.usable.y + c.usable.height);
    EXPECT_NEAR(static_cast<double>(w.width) / w.height, c.points.width / c.points.height, 0.01)
        << "the phone's proportions";
  }
}

// Resized or maximised, the screen is drawn as large as the window allows, proportions kept,
// centred, the rest of the window black.
TEST(WindowFit, TheScreenFillsAResizedWindowWithItsProportionsKept) {
  const CGSize phone{375, 812};
  EXPECT_EQ(letterbox(phone, 375, 812), (PixelRect{0, 0, 375, 812}));
  EXPECT_EQ(letterbox(phone, 750, 1624), (PixelRect{0, 0, 750, 1624}));
  EXPECT_EQ(letterbox(phone, 1366, 741), (PixelRect{512, 0, 342, 741})) << "maximised";
  EXPECT_EQ(letterbox(phone, 375, 1000), (PixelRect{0, 94, 375, 812})) << "too tall";
  EXPECT_EQ(letterbox(phone, 472, 1024), (PixelRect{0, 0, 472, 1024})) << "a pixel of rounding";
  EXPECT_EQ(letterbox(phone, 0, 0), (PixelRect{0, 0, 0, 0}));
}

}  // namespace
