#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/drawing/text_layout.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_navigation_bar.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "platform/uikit/ui_window.h"
#include "screens/quotes_category_view.h"
#include "screens/quotes_view_controller.h"
#include "tests/support/app_font_names.h"
#include "tests/support/launched_app.h"

namespace {

using testing_support::LaunchedApp;

struct Screen {
  CGSize size;
  CGFloat scale;
};

std::string nameOf(const testing::TestParamInfo<Screen>& info) {
  return std::to_string(static_cast<int>(info.param.size.width)) + "x" +
         std::to_string(static_cast<int>(info.param.size.height)) + "at" +
         std::to_string(static_cast<int>(info.param.scale));
}

double luminance(const platform::Pixel& pixel) {
  const auto linear = [](std::uint8_t value) {
    const double channel = value / 255.0;
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(pixel.red) + 0.7152 * linear(pixel.green) + 0.0722 * linear(pixel.blue);
}

double contrast(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The application on one screen size and scale, driven as a user drives it.
class DesktopScreens : public testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    testing::internal::CaptureStdout();  // the tracking answers
    app = std::make_unique<LaunchedApp>(GetParam().size, GetParam().scale);
    ASSERT_TRUE(app->launched);
    navigation = std::dynamic_pointer_cast<UINavigationController>(window().rootViewController());
    ASSERT_TRUE(navigation);
  }
  void TearDown() override { testing::internal::GetCapturedStdout(); }

  UIWindow& window() { return *app->launched->window(); }
  platform::HeadlessHost& host() { return *app->host; }
  CGRect inWindow(const UIView& view) { return view.convertRectToView(view.bounds(), nullptr); }

  // The worst contrast between the status bar's content colour and what lies under it, sampled
  // where the bar draws nothing: left of the time, between the time and the battery, right of
  // the battery.
  double statusBarContrast() {
    const bool light = window().statusBarStyle() == UIStatusBarStyleLightContent;
    const double content = light ? 1.0 : 0.0;
    const CGFloat scale = GetParam().scale;
    const CGFloat width = GetParam().size.width;
    const CGFloat y = UIWindow::statusBarHeight() / 2;
    double worst = 21;
    for (const CGFloat x : {CGFloat(4), width / 2, width - 6}) {
      const auto pixel = host().pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
      worst = std::min(worst, contrast(content, luminance(pixel)));
    }
    return worst;
  }

  std::shared_ptr<QuotesCategoryView> openList() {
    EXPECT_TRUE(host().tap("getStarted"));
    host().advance(0.5);
    return std::dynamic_pointer_cast<QuotesCategoryView>(navigation->topViewController());
  }

  std::shared_ptr<QuotesViewController> openReader(long row) {
    const auto list = openList();
    if (!list)
      return nullptr;
    const auto table = list->categoryTable();
    const CGRect rect = table->convertRectToView(
        table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)), nullptr);
    host().tap(CGPointMake(CGRectGetMidX(rect), CGRectGetMidY(rect)));
    host().advance(0.5);
    return std::dynamic_pointer_cast<QuotesViewController>(navigation->topViewController());
  }

  std::unique_ptr<LaunchedApp> app;
  std::shared_ptr<UINavigationController> navigation;
};

TEST_P(DesktopScreens, EveryScreenFitsAndItsStatusBarReads) {
  const CGRect screen = window().bounds();
  EXPECT_GE(statusBarContrast(), 4.5) << "home";
  for (const char* control : {"getStarted", "moreApps"}) {
    const auto view = host().findView(control);
    ASSERT_TRUE(view) << control;
    const CGRect frame = inWindow(*view);
    EXPECT_GE(CGRectGetMinX(frame), 0) << control;
    EXPECT_GE(CGRectGetMinY(frame), 0) << control;
    EXPECT_LE(CGRectGetMaxX(frame), CGRectGetWidth(screen)) << control;
    EXPECT_LE(CGRectGetMaxY(frame), CGRectGetHeight(screen)) << control;
  }

  const auto list = openList();
  ASSERT_TRUE(list);
  EXPECT_GE(statusBarContrast(), 4.5) << "category list";
  for (const auto& cell : list->categoryTable()->visibleCells()) {
    for (const auto& card : cell->contentView()->subviews()) {
      const CGRect frame = inWindow(*card);
      EXPECT_GE(CGRectGetMinX(frame), 0) << "a card sticks out on the left";
      EXPECT_LE(CGRectGetMaxX(frame), CGRectGetWidth(screen)) << "a card sticks out on the right";
    }
  }
  const auto listBack = host().findView("categoryBack");
  ASSERT_TRUE(listBack);
  const CGRect listBackFrame = inWindow(*listBack);

  const auto table = list->categoryTable();
  const CGRect row = table->convertRectToView(
      table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)), nullptr);
  host().tap(CGPointMake(CGRectGetMidX(row), CGRectGetMidY(row)));
  host().advance(0.5);
  const auto reader =
      std::dynamic_pointer_cast<QuotesViewController>(navigation->topViewController());
  ASSERT_TRUE(reader);
  EXPECT_GE(statusBarContrast(), 4.5) << "reader";

  // The quote's box is what shows of the page between the navigation bar and the reader's own
  // bar of controls, and the quote shows whole in it.
  const CGFloat barBottom = UIWindow::statusBarHeight() + UINavigationBar::height;
  const auto readerBack = host().findView("readerBack");
  ASSERT_TRUE(readerBack);
  const CGFloat controlsTop = CGRectGetMinY(inWindow(*readerBack));
  const auto cells = reader->msgTable()->visibleCells();
  ASSERT_EQ(cells.size(), 1u);
  const auto& label = cells.front()->textLabel();
  const CGRect box = inWindow(*label);
  EXPECT_GE(CGRectGetMinY(box), barBottom);
  EXPECT_LE(CGRectGetMaxY(box), controlsTop);
  EXPECT_NEAR(CGRectGetMidY(box), (barBottom + controlsTop) / 2, 1)
      << "centred in the visible area";
  EXPECT_TRUE(label->showsWholeText());

  // The way back is at the same place as on the list.
  const auto back = host().findView("Back");
  ASSERT_TRUE(back);
  const CGRect backFrame = inWindow(*back);
  EXPECT_EQ(backFrame.origin, listBackFrame.origin);
  EXPECT_EQ(backFrame.size.height, listBackFrame.size.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopScreens,
                         testing::Values(Screen{{320, 568}, 1}, Screen{{320, 568}, 2},
                                         Screen{{375, 667}, 1}, Screen{{375, 667}, 2},
                                         Screen{{375, 812}, 1}, Screen{{375, 812}, 2},
                                         Screen{{768, 1024}, 1}, Screen{{768, 1024}, 2}),
                         nameOf);

class DesktopInput : public DesktopScreens {};

UIKey key(UIKeyboardHIDUsage code, UIKeyModifierFlags modifiers = 0) {
  return UIKey{code, modifiers};
}

// The keys a tablet's keyboard pages a scroll view with, then Escape and Alt+Left as the back
// control on each screen.
TEST_P(DesktopInput, TheKeyboardPagesTheReaderAndGoesBack) {
  const auto reader = openReader(0);
  ASSERT_TRUE(reader);
  const auto table = reader->msgTable();
  const CGFloat page = CGRectGetHeight(table->bounds());
  const struct {
    UIKey key;
    int page;
  } steps[] = {
      {key(UIKeyboardHIDUsageKeyboardDownArrow), 1},
      {key(UIKeyboardHIDUsageKeyboardPageDown), 2},
      {key(UIKeyboardHIDUsageKeyboardSpacebar), 3},
      {key(UIKeyboardHIDUsageKeyboardUpArrow), 2},
      {key(UIKeyboardHIDUsageKeyboardPageUp), 1},
      {key(UIKeyboardHIDUsageKeyboardSpacebar, UIKeyModifierShift), 0},
      {key(UIKeyboardHIDUsageKeyboardUpArrow), 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.page);
    host().pressKey(step.key);
    host().advance(0.5);
    EXPECT_EQ(table->contentOffset().y, step.page * page);
  }

  host().pressKey(key(UIKeyboardHIDUsageKeyboardEscape));
  host().advance(0.5);
  const auto list = std::dynamic_pointer_cast<QuotesCategoryView>(navigation->topViewController());
  ASSERT_TRUE(list) << "Escape leaves the reader as its back button does";

  // Arrows scroll the list a card at a time.
  const auto categories = list->categoryTable();
  host().pressKey(key(UIKeyboardHIDUsageKeyboardDownArrow));
  host().advance(0.1);
  EXPECT_EQ(categories->contentOffset().y, categories->rowHeight());
  host().pressKey(key(UIKeyboardHIDUsageKeyboardLeftArrow));  // no Alt: nothing
  host().advance(0.5);
  EXPECT_EQ(navigation->topViewController(), list);
  host().pressKey(key(UIKeyboardHIDUsageKeyboardLeftArrow, UIKeyModifierAlternate));
  host().advance(0.5);
  EXPECT_EQ(navigation->viewControllers().size(), 1u) << "Alt+Left goes home from the list";
  host().pressKey(key(UIKeyboardHIDUsageKeyboardEscape));
  host().advance(0.5);
  EXPECT_EQ(navigation->viewControllers().size(), 1u) << "home has no way back";
}

// One wheel notch moves the list by about a card; a touchpad's smooth scrolling turns exactly
// one reader page for a small swipe, however many small events it sends.
TEST_P(DesktopInput, TheWheelMovesAListByACardAndATouchpadSwipeTurnsOnePage) {
  const auto list = openList();
  ASSERT_TRUE(list);
  const auto table = list->categoryTable();
  const CGRect card = table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
  const CGPoint overList =
      table->convertPointToView(CGPointMake(CGRectGetMidX(card), CGRectGetMidY(card)), nullptr);
  host().scrollWheel(overList, 1);
  EXPECT_EQ(table->contentOffset().y, CGRectGetHeight(card));

  host().pressKey(key(UIKeyboardHIDUsageKeyboardEscape));  // home again
  host().advance(0.5);
  const auto reader = openReader(1);
  ASSERT_TRUE(reader);
  const auto pages = reader->msgTable();
  const CGFloat page = CGRectGetHeight(pages->bounds());
  const CGPoint middle = CGPointMake(CGRectGetMidX(window().bounds()), 400);
  host().continuousScroll(middle, 3.0, 0.25);  // many fractions in one quick swipe
  host().advance(0.5);
  EXPECT_EQ(pages->contentOffset().y, page);
  host().advance(0.5);  // a pause ends the gesture; the next swipe turns the next page
  host().continuousScroll(middle, 0.8, 0.2);
  host().advance(0.5);
  EXPECT_EQ(pages->contentOffset().y, 2 * page);
  host().advance(0.5);
  host().continuousScroll(middle, 0.2, 0.1);  // a touch of the pad turns nothing
  host().advance(0.5);
  EXPECT_EQ(pages->contentOffset().y, 2 * page);
  host().scrollWheel(middle, -1);  // a wheel notch is still exactly one page
  host().advance(0.5);
  EXPECT_EQ(pages->contentOffset().y, page);
}

// A category opens on a tap only: not on a drag sideways that ends in the row, not on a swipe
// from the screen's left edge, not on the tap that stops a coasting list.
TEST_P(DesktopInput, OnlyATapOpensACategory) {
  const auto list = openList();
  ASSERT_TRUE(list);
  const auto table = list->categoryTable();
  const CGRect row = table->convertRectToView(
      table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)), nullptr);
  const CGFloat y = CGRectGetMidY(row);
  const struct {
    const char* what;
    CGPoint from, to;
  } drags[] = {
      {"sideways across the row", {40, y}, {300, y + 4}},
      {"from the left edge", {2, y}, {200, y}},
      {"a short wander", {150, y}, {165, y - 6}},
  };
  for (const auto& drag : drags) {
    SCOPED_TRACE(drag.what);
    host().drag(drag.from, drag.to, 0.3);
    host().advance(0.5);
    EXPECT_EQ(navigation->topViewController(), list);
    EXPECT_FALSE(table->indexPathForSelectedRow());
  }

  // A flick sets the list coasting; the tap that catches it only stops it.
  host().drag(CGPointMake(150, y + 150), CGPointMake(150, y - 100), 0.1);
  host().advance(0.05);
  ASSERT_TRUE(table->isDecelerating());
  host().tap(CGPointMake(150, y));
  EXPECT_FALSE(table->isDecelerating());
  const CGFloat stoppedAt = table->contentOffset().y;
  host().advance(0.5);
  EXPECT_EQ(table->contentOffset().y, stoppedAt);
  EXPECT_EQ(navigation->topViewController(), list);

  // A tap on the list at rest opens the row under it.
  host().tap(CGPointMake(150, y));
  host().advance(0.5);
  EXPECT_TRUE(std::dynamic_pointer_cast<QuotesViewController>(navigation->topViewController()));
}

// Lines of a quote are at least 1.2 font sizes apart in every face a theme can give the reader,
// the tight ones included.
TEST_P(DesktopInput, QuoteLinesStayApartInEveryThemeFace) {
  const auto reader = openReader(0);
  ASSERT_TRUE(reader);
  const auto background = std::make_shared<UIImage>();
  for (const std::string& name : testing_support::kAppFontNames) {
    SCOPED_TRACE(name);
    reader->applyTheme(background, name);
    host().advance(0.1);
    const auto cells = reader->msgTable()->visibleCells();
    ASSERT_FALSE(cells.empty());
    const auto& label = cells.front()->textLabel();
    platform::TextStyle style;
    style.font = label->font()->fontFace();
    style.numberOfLines = 0;
    style.minimumLineHeightMultiple = label->minimumLineHeightMultiple();
    const platform::TextLayout oneLine("Ag", style, 0);
    const platform::TextLayout threeLines("Ag\nAg\nAg", style, 0);
    const CGFloat lineSpacing = (threeLines.size().height - oneLine.size().height) / 2;
    EXPECT_GE(lineSpacing, 1.2 * label->font()->pointSize());
  }
}

// Not a table of sizes: the input cases run on the default screen.
INSTANTIATE_TEST_SUITE_P(DefaultScreen, DesktopInput, testing::Values(Screen{{375, 812}, 1}),
                         nameOf);

}  // namespace
