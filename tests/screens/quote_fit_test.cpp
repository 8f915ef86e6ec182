/*
 * Checks, on two screen sizes, that every quote in the catalogue shows whole in the reader's page
 * cell in every app font. For each category, a fresh reader from the storyboard gets its index and
 * the screen's frame. For each font, the test prepares every row through the reader's own
 * cellForRowAtIndexPath, sizes the cell to the table's row rect, lays it out, and asks the label
 * whether its text shows whole.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "catalogue/quotes_by_category.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_label.h"
#include "screens/quotes_view_controller.h"
#include "tests/support/app_font_names.h"
#include "tests/support/screen_fixture.h"

// Lets gtest print a CGSize parameter readably in test names and failure messages.
void PrintTo(const CGSize& size, std::ostream* out) {
  *out << size.width << " x " << size.height;
}

namespace {

// Every quote of every category, prepared by the reader as it prepares a page and laid out in
// the storyboard's page cell, shows whole in every font the reader can be given: the label's
// own fitting (shrinking down to half size, never cutting) decides, without drawing.
class QuoteFitTest : public testing::TestWithParam<CGSize> {};

TEST_P(QuoteFitTest, EveryQuoteShowsWholeOnItsPageInEveryFont) {
  const CGSize screen = GetParam();
  ScreenFixture fixture(screen);
  const auto background = std::make_shared<UIImage>();
  const auto& catalogue = quotesByCategory();
  int checked = 0;
  for (std::size_t category = 0; category < catalogue.size(); ++category) {
    const auto reader = fixture.instantiate<QuotesViewController>("QuotesViewController");
    ASSERT_TRUE(reader);
    reader->setIndexNo(static_cast<std::int64_t>(category));
    reader->view()->setFrame(CGRectMake(0, 0, screen.width, screen.height));
    const auto table = reader->msgTable();
    ASSERT_TRUE(table);
    for (const std::string& font : testing_support::kAppFontNames) {
      // The reader starts in the first font, so applyTheme is called only for the others; the
      // empty image is enough because only the font matters here.
      if (font != testing_support::kAppFontNames.front())
        reader->applyTheme(background, font);
      ASSERT_EQ(reader->selectedFont()->fontName(), font);
      for (long row = 0; row < table->numberOfRowsInSection(0); ++row) {
        const NSIndexPath indexPath = NSIndexPath::indexPathForRow(row, 0);
        const auto cell = reader->cellForRowAtIndexPath(*table, indexPath);
        // Without the row rect the cell would lay out at its default size, and the fit check would
        // measure against the wrong width and height.
        cell->setFrame(table->rectForRowAtIndexPath(indexPath));
        cell->layoutIfNeeded();
        const auto& label = cell->textLabel();
        ASSERT_TRUE(label->showsWholeText())
            << "category " << category << ", row " << row << " in " << font << " at "
            << screen.height << " points high (scale " << label->fittedScale()
            << "): " << *label->text();
        ++checked;
      }
    }
  }
  // checked rises once per row, per font, per category, so a skipped category, row or font changes
  // the total.
  EXPECT_EQ(checked, 1424 * 64);
}

INSTANTIATE_TEST_SUITE_P(Screens, QuoteFitTest,
                         testing::Values(CGSizeMake(375, 667), CGSizeMake(375, 812)),
                         [](const testing::TestParamInfo<CGSize>& screen) {
                           // Names the instances Height667 and Height812.
                           return "Height" + std::to_string(static_cast<int>(screen.param.height));
                         });

}  // namespace
