/*
 * Checks text layout through Pango and the fitText search that shrinks text to fit a box. The
 * layouts wrap within a width, limit their line count and report truncation. fitText is checked to
 * land on the largest scale that fits, or to stop at the minimum scale when nothing fits. Styles
 * keep a raw pointer to a font that sans() creates, so that font's unique_ptr must outlive every
 * layout built from the style.
 */
#include "platform/drawing/text_layout.h"

#include <gtest/gtest.h>
#include <pango/pango.h>

#include <memory>
#include <string>

namespace {

// The absolute size is given in Pango units, points × PANGO_SCALE. The description is handed to
// FontFace and not freed here.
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

// TextStyle fields run in order: font, alignment, line limit (0 leaves the lines unlimited, as the
// first check shows), and line break mode.
TEST(TextLayout, WrapsWithinTheWidthAndLimitsLines) {
  auto font = sans(17);
  platform::TextStyle style{font.get(), NSTextAlignmentCenter, 0, NSLineBreakByWordWrapping};
  const platform::TextLayout all(longQuote, style, 200);
  EXPECT_GT(all.lineCount(), 3);
  EXPECT_LE(all.size().width, 200);
  EXPECT_FALSE(all.isTruncated());

  // Capping the same text at two lines must mark it truncated and make it shorter.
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
  // fitText takes the text, style, box, whether to shrink, and the minimum scale. With shrinking
  // off, the scale stays 1 even though the layout overflows the box.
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

// "Good Morning" on one line shrinks until it fits 90 points wide. The long quote cannot fit even
// at 0.5, so its scale stops exactly at the minimum and its layout stays truncated.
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

// Whether `text` shows whole in `box` at `points`, laid out afresh.
bool fitsAt(const std::string& text, platform::TextStyle style, double points, const CGSize& box) {
  auto font = sans(points);
  style.font = font.get();
  const platform::TextLayout layout(text, style, box.width);
  return !layout.isTruncated() && layout.size().height <= box.height + 0.01 &&
         layout.size().width <= box.width + 0.01;
}

// Whatever way the scale is searched for, it ends on the largest size that fits, to within a
// point, and never below the minimum; where nothing down to the minimum fits, it stays there.
TEST(TextFit, LandsOnTheLargestSizeThatFitsWithinAPointAndStopsAtTheMinimum) {
  struct Case {
    const char* what;
    double points;
    int lines;
    CGSize box;
    double minimum;
  };
  constexpr Case cases[] = {
      {"a quote that fits as it is", 17, 0, {335, 400}, 0.5},
      {"a quote a little too tall", 34, 0, {335, 420}, 0.3},
      {"a quote far too tall", 34, 0, {335, 150}, 0.2},
      {"a quote in a narrow column", 28, 0, {120, 500}, 0.2},
      {"one line too wide", 20, 1, {90, 30}, 0.3},
      {"a quote that fits nowhere above the minimum", 34, 0, {335, 60}, 0.6},
      {"one line that fits nowhere above the minimum", 20, 1, {40, 30}, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto font = sans(c.points);
    const platform::TextStyle style{
        font.get(), NSTextAlignmentCenter, c.lines,
        c.lines == 1 ? NSLineBreakByTruncatingTail : NSLineBreakByWordWrapping};
    const auto fitted = platform::fitText(longQuote, style, c.box, true, c.minimum);
    EXPECT_GE(fitted.scale, c.minimum);
    EXPECT_LE(fitted.scale, 1);
    // If the text fits at full size, fitText must not shrink it at all.
    if (fitsAt(longQuote, style, c.points, c.box)) {
      EXPECT_EQ(fitted.scale, 1);
    }
    const double size = c.points * fitted.scale;
    // The layout handed back is the text at that scale.
    auto scaled = sans(size);
    platform::TextStyle scaledStyle = style;
    scaledStyle.font = scaled.get();
    // The returned layout must match a fresh layout at points × scale.
    EXPECT_EQ(fitted.layout->size(),
              platform::TextLayout(longQuote, scaledStyle, c.box.width).size());
    // If the result fits and was shrunk, one point more must not fit, which is the "within a
    // point" bound.
    if (fitsAt(longQuote, style, size, c.box)) {
      if (fitted.scale < 1) {
        EXPECT_FALSE(fitsAt(longQuote, style, size + 1, c.box)) << size + 1 << " points fit too";
      }
    } else {
      // If the result does not fit, the search must have stopped at the minimum, and the minimum
      // itself must not fit.
      EXPECT_EQ(fitted.scale, c.minimum) << "shrunk to the minimum and no further";
      EXPECT_FALSE(fitsAt(longQuote, style, c.points * c.minimum, c.box));
    }
  }
}

}  // namespace
