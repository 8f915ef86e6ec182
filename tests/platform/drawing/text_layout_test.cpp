#include "platform/drawing/text_layout.h"

#include <gtest/gtest.h>
#include <pango/pango.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<platform::FontFace> sans(double points) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, "DejaVu Sans");
  pango_font_description_set_absolute_size(font, points * PANGO_SCALE);
  return std::make_unique<platform::FontFace>(font);
}

const std::string longQuote =
    "The secret of getting ahead is getting started. The secret of getting started is breaking "
    "your complex overwhelming tasks into small manageable tasks, and then starting on the first "
    "one.";

TEST(TextLayout, WrapsWithinTheWidthAndLimitsLines) {
  auto font = sans(17);
  platform::TextStyle style{font.get(), NSTextAlignmentCenter, 0, NSLineBreakByWordWrapping};
  const platform::TextLayout all(longQuote, style, 200);
  EXPECT_GT(all.lineCount(), 3);
  EXPECT_LE(all.size().width, 200);
  EXPECT_FALSE(all.isTruncated());

  style.numberOfLines = 2;
  const platform::TextLayout two(longQuote, style, 200);
  EXPECT_EQ(two.lineCount(), 2);
  EXPECT_TRUE(two.isTruncated());
  EXPECT_LT(two.size().height, all.size().height);

  style.lineBreakMode = NSLineBreakByTruncatingTail;
  const platform::TextLayout ellipsized(longQuote, style, 200);
  EXPECT_EQ(ellipsized.lineCount(), 2);
  EXPECT_TRUE(ellipsized.isTruncated());
}

TEST(TextFit, ShrinksALongTextUntilItShowsWhole) {
  auto font = sans(34);
  const platform::TextStyle style{font.get(), NSTextAlignmentCenter, 0, NSLineBreakByWordWrapping};
  const CGSize box = CGSizeMake(335, 300);
  const auto unshrunk = platform::fitText(longQuote, style, box, false, 0.5);
  EXPECT_EQ(unshrunk.scale, 1);
  EXPECT_GT(unshrunk.layout->size().height, box.height);

  const auto shrunk = platform::fitText(longQuote, style, box, true, 0.5);
  EXPECT_LT(shrunk.scale, 1);
  EXPECT_GE(shrunk.scale, 0.5);
  EXPECT_FALSE(shrunk.layout->isTruncated());
  EXPECT_LE(shrunk.layout->size().height, box.height + 0.01);
  // As large as it can be: a hundredth larger would not fit.
  auto larger = sans(34 * (shrunk.scale + 0.02));
  platform::TextStyle largerStyle = style;
  largerStyle.font = larger.get();
  EXPECT_GT(platform::TextLayout(longQuote, largerStyle, box.width).size().height, box.height);
}

TEST(TextFit, ASingleLineShrinksToItsWidthAndStopsAtTheMinimum) {
  auto font = sans(20);
  const platform::TextStyle style{font.get(), NSTextAlignmentLeft, 1, NSLineBreakByTruncatingTail};
  const auto fitted = platform::fitText("Good Morning", style, CGSizeMake(90, 30), true, 0.3);
  EXPECT_LT(fitted.scale, 1);
  EXPECT_FALSE(fitted.layout->isTruncated());
  EXPECT_LE(fitted.layout->size().width, 90.01);

  const auto floor = platform::fitText(longQuote, style, CGSizeMake(90, 30), true, 0.5);
  EXPECT_EQ(floor.scale, 0.5);
  EXPECT_TRUE(floor.layout->isTruncated());
}

}  // namespace
