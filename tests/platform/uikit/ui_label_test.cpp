#include "platform/uikit/ui_label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/uikit/ui_font.h"

namespace {

const std::string quote =
    "The secret of getting ahead is getting started. The secret of getting started is breaking "
    "your complex overwhelming tasks into small manageable tasks, and then starting on the first "
    "one.";

// A label of `bounds` showing the quote in the system font of `points`, on as many lines as it
// needs.
std::shared_ptr<UILabel> label(const CGSize& bounds, CGFloat points) {
  auto result = std::make_shared<UILabel>(CGRectMake(0, 0, bounds.width, bounds.height));
  result->setText(quote);
  result->setNumberOfLines(0);
  result->setLineBreakMode(NSLineBreakByWordWrapping);
  result->setFont(UIFont::systemFontOfSize(points));
  return result;
}

// A shrinking label ends on its own minimum scale when nothing larger fits, and otherwise on the
// largest size that fits, to within a point: checked against labels that do not shrink.
TEST(LabelShrinking, StopsAtItsMinimumScaleOrOnTheLargestSizeThatFits) {
  struct Case {
    const char* what;
    CGSize bounds;
    CGFloat minimumScaleFactor;
  };
  constexpr Case cases[] = {
      {"fits a little smaller", {300, 260}, 0.25},
      {"fits much smaller", {300, 110}, 0.25},
      {"would fit only below its minimum", {300, 110}, 0.7},
      {"a third of the way down at most", {200, 60}, 0.66},
  };
  constexpr CGFloat points = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto shrinking = label(c.bounds, points);
    shrinking->setAdjustsFontSizeToFitWidth(true);
    shrinking->setMinimumScaleFactor(c.minimumScaleFactor);
    const double scale = shrinking->fittedScale();
    EXPECT_GE(scale, c.minimumScaleFactor);
    EXPECT_LT(scale, 1);
    const CGFloat size = points * static_cast<CGFloat>(scale);
    if (label(c.bounds, size)->showsWholeText()) {
      EXPECT_TRUE(shrinking->showsWholeText());
      EXPECT_FALSE(label(c.bounds, size + 1)->showsWholeText()) << size + 1 << " points fit too";
    } else {
      EXPECT_DOUBLE_EQ(scale, c.minimumScaleFactor) << "shrunk to its minimum and no further";
      EXPECT_FALSE(shrinking->showsWholeText());
    }
  }
}

}  // namespace
