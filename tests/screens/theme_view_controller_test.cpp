/*
 * Tests the theme picker opened from the reader's share panel, both as a grid of backgrounds and
 * fonts and as the path by which a pick reaches the reader. ThemePicker pushes a reader, which
 * shows category 0's quotes, and waits out the swipe hint. openPicker raises the share panel only
 * when it is down, then taps the theme button. RecordingReader stands in for the reader as
 * delegate to capture what done hands over. ReferencePage redraws a page from a picture and a font
 * alone, so a pixel comparison can show that the reader draws with the picked theme.
 */
#include "screens/theme_view_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue/quotes_by_category.h"
#include "cells/frame_cell.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/run_loop.h"
#include "platform/host/headless_host.h"
#include "platform/host/window_drawing.h"
#include "platform/uikit/ns_layout_constraint.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_window.h"
#include "screens/quotes_view_controller.h"
#include "tests/support/screen_fixture.h"

namespace {

// Writes down what a picker hands over.
struct RecordingReader : MyDataSendingDelegateProtocol {
  // One delivered pair of a background image and a font name.
  struct Theme {
    std::shared_ptr<UIImage> background;
    std::string fontName;
  };
  std::vector<Theme> applied;
  // Appends each call in order, so a test can count the calls and read what each one delivered.
  void applyTheme(const std::shared_ptr<UIImage>& background,
                  const std::string& fontName) override {
    applied.push_back({background, fontName});
  }
};

// The page the reader shows, drawn again from the picture and the font alone: the picture over
// the whole screen and the quote in a white label where the reader's label lies.
class ReferencePage {
 public:
  // Draws once, at construction and at scale 1, into its own surface. The label copies the shown
  // label's text, window frame and minimum line-height multiple, and uses the given font at size
  // 34, white and centred.
  ReferencePage(const std::string& picture, const std::string& font, const UILabel& shown)
      : window_(std::make_shared<UIWindow>(CGRectMake(0, 0, 375, 812))) {
    window_->setHidden(false);
    auto background = std::make_shared<UIImageView>(window_->bounds());
    background->setContentMode(UIViewContentModeScaleAspectFill);
    background->setClipsToBounds(true);
    background->setImage(UIImage::imageNamed(picture));
    window_->addSubview(background);
    // The frame is converted to window coordinates so the reference label, and later the compared
    // area, line up with the host's pixels.
    labelFrame_ = shown.convertRectToView(shown.bounds(), nullptr);
    auto label = std::make_shared<UILabel>(labelFrame_);
    label->setText(shown.text());
    label->setFont(UIFont::fontWithName(font, 34));
    label->setTextColor(UIColor::whiteColor());
    label->setTextAlignment(NSTextAlignmentCenter);
    label->setNumberOfLines(0);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.5);
    // The reader keeps a quote's lines apart in tight faces: the reference does the same.
    label->setMinimumLineHeightMultiple(shown.minimumLineHeightMultiple());
    window_->addSubview(label);
    surface_ = platform::createWindowSurface(*window_, 1);
    platform::drawWindow(*window_, surface_, 1);
  }
  // The class owns the surface and frees it here, which is why copying is deleted: a copy would
  // free the same surface twice.
  ~ReferencePage() { cairo_surface_destroy(surface_); }
  ReferencePage(const ReferencePage&) = delete;
  ReferencePage& operator=(const ReferencePage&) = delete;

  // The share of the label's pixels that differ from the host's last frame by more than a
  // rounding of the two drawings could.
  double differingShare(const platform::HeadlessHost& host) const {
    // Only pixels inside the label's frame are counted. A pixel differs when its largest channel
    // difference exceeds 24: (100,100,100) against (120,130,100) has a largest difference of 30,
    // so it counts.
    int differing = 0, all = 0;
    const CGRect& area = labelFrame_;
    for (int y = static_cast<int>(CGRectGetMinY(area)); y < static_cast<int>(CGRectGetMaxY(area));
         ++y) {
      for (int x = static_cast<int>(CGRectGetMinX(area)); x < static_cast<int>(CGRectGetMaxX(area));
           ++x) {
        const platform::Pixel a = host.pixel(x, y);
        const platform::Pixel b = platform::readPixel(surface_, x, y);
        const int difference = std::max(
            {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
        differing += difference > 24 ? 1 : 0;
        ++all;
      }
    }
    // An empty area gives 1, as if every pixel differed, so a check that the share is below a
    // threshold cannot pass on an empty label.
    return all == 0 ? 1 : static_cast<double>(differing) / all;
  }

 private:
  std::shared_ptr<UIWindow> window_;
  CGRect labelFrame_;
  cairo_surface_t* surface_;
};

// A reader of "dreams" (category 0) open in a navigation controller on a 375 x 812 screen, its
// swipe hint gone; the theme button opens the picker over it.
class ThemePicker : public ::testing::Test {
 protected:
  // The reader is pushed without animation, and 3.5 seconds are advanced so the swipe hint is gone
  // before any pixels are compared.
  ThemePicker() {
    fixture.show(std::make_shared<UIViewController>(std::nullopt, nullptr));
    reader = fixture.instantiate<QuotesViewController>("QuotesViewController");
    fixture.navigation->pushViewController(reader, false);
    fixture.host.advance(3.5);
  }

  // The theme button is in the share panel: the share button brings the panel up when it is
  // out of sight.
  std::shared_ptr<ThemeViewController> openPicker() {
    // A constant of 0 is the shown position; any other value means the share button is tapped
    // first to bring the panel up.
    if (reader->shareViewBottomConstraint()->constant() != 0) {
      EXPECT_TRUE(fixture.host.tap("shareButton"));
      fixture.host.advance(0.5);
    }
    EXPECT_TRUE(fixture.host.tap("themeButton"));
    fixture.host.advance(0.5);
    return std::dynamic_pointer_cast<ThemeViewController>(reader->presentedViewController());
  }
  // Returns the item's centre in window coordinates, ready for a tap.
  CGPoint centreOfItem(const ThemeViewController& picker, long item) const {
    const auto grid = picker.frameCollection();
    const CGRect frame = grid->convertRectToView(
        grid->frameForItemAtIndexPath(NSIndexPath::indexPathForItem(item, 0)), nullptr);
    return CGPointMake(CGRectGetMidX(frame), CGRectGetMidY(frame));
  }
  // Calls the picker's data-source method directly instead of asking the grid for a visible cell.
  std::shared_ptr<FrameCell> cellOf(ThemeViewController& picker, long item) {
    return std::dynamic_pointer_cast<FrameCell>(picker.cellForItemAtIndexPath(
        *picker.frameCollection(), NSIndexPath::indexPathForItem(item, 0)));
  }
  std::shared_ptr<UILabel> shownQuote() const {
    const auto cells = reader->msgTable()->visibleCells();
    return cells.size() == 1 ? cells.front()->textLabel() : nullptr;
  }

  ScreenFixture fixture;
  std::shared_ptr<QuotesViewController> reader;
};

TEST_F(ThemePicker, TheGridShowsTheSixtyTwoThemesEachInItsOwnFont) {
  const auto picker = openPicker();
  ASSERT_TRUE(picker);
  const auto grid = picker->frameCollection();
  EXPECT_EQ(grid->numberOfSections(), 1);
  EXPECT_EQ(grid->numberOfItemsInSection(0), 62);
  EXPECT_EQ(picker->topLabel()->text(), "Themes");
  EXPECT_EQ(picker->commonThumbArray(), picker->bgThumbArray());
  EXPECT_EQ(picker->commonFrameArray(), picker->bgArray());
  // There are 63 fonts for 62 items, so the last font has no item. Items 43 and 59 share a font,
  // so the first 62 entries hold only 61 distinct names.
  ASSERT_EQ(picker->fontsArray().size(), 63u);
  EXPECT_EQ(picker->fontsArray()[43], picker->fontsArray()[59]);
  EXPECT_EQ(picker->fontsArray()[62], "QuicksandBookOblique-Regular");
  EXPECT_EQ(
      std::set<std::string>(picker->fontsArray().begin(), picker->fontsArray().end() - 1).size(),
      61u);

  const struct {
    long item;
    const char* thumbnail;
    const char* font;
  } cases[] = {{0, "bgThumb1", "Adam-Bold"},
               {5, "bgThumb6", "AthloneDEMO"},
               {43, "bgThumb44", "Quicksilver-Italic"},
               {59, "bgThumb60", "Quicksilver-Italic"},
               {61, "bgThumb62", "QuicksandBold-Regular"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const auto cell = cellOf(*picker, c.item);
    ASSERT_TRUE(cell);
    const auto preview = cell->previewImageView();
    EXPECT_EQ(preview->image(), UIImage::imageNamed(c.thumbnail));
    ASSERT_TRUE(preview->image());
    EXPECT_EQ(preview->layer().cornerRadius(), 5);
    EXPECT_TRUE(preview->clipsToBounds());
    const auto sample = cell->fontLbl();
    EXPECT_EQ(sample->font()->fontName(), c.font);
    EXPECT_EQ(sample->font()->pointSize(), 22) << "the prototype's size; only the face changes";
    EXPECT_TRUE(sample->adjustsFontSizeToFitWidth());
    EXPECT_EQ(sample->text(), "Dream");
  }
}

TEST_F(ThemePicker, ItemsAreAThirdOfTheScreenAcrossUnroundedThreeToALine) {
  const auto picker = openPicker();
  ASSERT_TRUE(picker);
  const auto grid = picker->frameCollection();
  const CGSize size = picker->sizeForItemAtIndexPath(*grid, *grid->collectionViewLayout(),
                                                     NSIndexPath::indexPathForItem(40, 0));
  // 365 and 802 are the 375 x 812 screen less 10 points each; the width is split three ways and
  // the height 3.5 ways, without rounding.
  EXPECT_DOUBLE_EQ(size.width, 365.0 / 3);
  EXPECT_DOUBLE_EQ(size.height, 802.0 / 3.5);
  const struct {
    long item;
    CGFloat x, y;
  } cases[] = {
      {0, 5, 2}, {1, 5 + 365.0 / 3, 2}, {2, 5 + 2 * 365.0 / 3, 2}, {3, 5, 4 + 802.0 / 3.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const CGRect frame = grid->frameForItemAtIndexPath(NSIndexPath::indexPathForItem(c.item, 0));
    EXPECT_DOUBLE_EQ(frame.origin.x, c.x);
    EXPECT_DOUBLE_EQ(frame.origin.y, c.y);
    EXPECT_EQ(frame.size, size);
  }
  // 21 lines of items, 2 points apart, inside insets of 2 above and 5 below.
  EXPECT_DOUBLE_EQ(grid->contentSize().height, 2 + 21 * 802.0 / 3.5 + 20 * 2 + 5);
}

TEST_F(ThemePicker, EachTapOfTheThemeButtonPresentsANewPickerOverTheReaderKeepingItsPage) {
  // Two wheel steps turn two pages, to offset 2 * 812 = 1624.
  fixture.host.scrollWheel(CGPointMake(187, 400), 2);
  fixture.host.advance(0.5);
  const CGFloat page = reader->msgTable()->contentOffset().y;
  ASSERT_EQ(page, 2 * 812);

  const auto first = openPicker();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->delegate(), reader);
  EXPECT_EQ(first->modalPresentationStyle(), UIModalPresentationCurrentContext);
  EXPECT_FALSE(first->selectedBG());
  EXPECT_EQ(first->selectedFont(), "");
  EXPECT_EQ(first->view()->frame(), CGRectMake(0, 0, 375, 812));
  ASSERT_TRUE(fixture.host.tap("themeBack"));
  // Sliding down: halfway through the reader shows above the picker.
  fixture.host.advance(0.15);
  // Read from the presentation frame 0.15 seconds into the dismissal: a value strictly between 0
  // and 812 shows that the picker slides away rather than vanishing.
  const CGFloat halfway = first->view()->presentationFrame().origin.y;
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 812);
  fixture.host.advance(0.5);
  EXPECT_FALSE(reader->presentedViewController());
  EXPECT_EQ(reader->msgTable()->contentOffset().y, page);
  EXPECT_EQ(reader->bgImgView()->image(), UIImage::imageNamed("BG1")) << "back delivers nothing";

  const auto second = openPicker();
  ASSERT_TRUE(second);
  // Each tap of the theme button presents a new picker rather than reusing the earlier one.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->delegate(), reader);
}

TEST_F(ThemePicker, PickingItemFiveRestylesThisPageAndEveryLaterOneAndCloses) {
  // Draws a frame first, so the host's pixels match the current screen before the comparison.
  fixture.host.frame();
  const double untouched =
      ReferencePage("BG6", "AthloneDEMO", *shownQuote()).differingShare(fixture.host);
  EXPECT_GT(untouched, 0.2) << "the comparison tells the themes apart";
  const auto picker = openPicker();
  ASSERT_TRUE(picker);
  // Item 5 carries BG6 and AthloneDEMO, the same pair whose thumbnail, bgThumb6, is checked in the
  // grid test.
  fixture.host.tap(centreOfItem(*picker, 5));
  EXPECT_EQ(picker->selectedFont(), "AthloneDEMO");
  EXPECT_EQ(picker->selectedBG(), UIImage::imageNamed("BG6"));
  fixture.host.advance(0.5);
  EXPECT_FALSE(reader->presentedViewController());
  EXPECT_EQ(reader->bgImgView()->image(), UIImage::imageNamed("BG6"));
  EXPECT_EQ(shownQuote()->font()->fontName(), "AthloneDEMO");
  EXPECT_EQ(shownQuote()->font()->pointSize(), 34);
  // A tap on the page puts the share panel away, so the whole quote shows.
  fixture.host.tap(CGPointMake(187, 150));
  fixture.host.advance(0.5);
  EXPECT_LT(ReferencePage("BG6", "AthloneDEMO", *shownQuote()).differingShare(fixture.host), 0.002);
  // One wheel step turns to the next quote, which must keep the picked theme.
  fixture.host.scrollWheel(CGPointMake(187, 400), 1);
  fixture.host.advance(0.5);
  EXPECT_EQ(shownQuote()->text(), quotesByCategory()[0][1]);
  EXPECT_EQ(shownQuote()->font()->fontName(), "AthloneDEMO");
  EXPECT_LT(ReferencePage("BG6", "AthloneDEMO", *shownQuote()).differingShare(fixture.host), 0.002);
}

TEST_F(ThemePicker, DoneHandsOverOnlyAThemeThatWasPickedAndFound) {
  const auto picker = openPicker();
  ASSERT_TRUE(picker);
  const auto grid = picker->frameCollection();
  // Nothing picked: done does nothing.
  ASSERT_TRUE(fixture.host.tap("themeDone"));
  fixture.host.advance(0.5);
  EXPECT_EQ(reader->presentedViewController(), picker);

  // A theme whose background the bundle lacks keeps the picker open and hands nothing over.
  auto names = picker->bgArray();
  // Renames item 5's background so no image is found for it; its font is still picked, as the
  // checks below show.
  names[5] = "BG-missing";
  picker->setBgArray(names);
  // Stderr is captured and thrown away, to keep whatever the failed image lookup prints out of the
  // test log.
  testing::internal::CaptureStderr();
  fixture.host.tap(centreOfItem(*picker, 5));
  testing::internal::GetCapturedStderr();
  fixture.host.advance(0.5);
  EXPECT_EQ(picker->selectedFont(), "AthloneDEMO");
  EXPECT_FALSE(picker->selectedBG());
  EXPECT_EQ(reader->presentedViewController(), picker);
  EXPECT_EQ(reader->bgImgView()->image(), UIImage::imageNamed("BG1"));

  // Without a delegate a pick is kept, nothing is handed over, and done does nothing either.
  picker->setDelegate(nullptr);
  // Item 1 carries BG2 and the font aliensandcows, as the delivery checked below shows.
  fixture.host.tap(centreOfItem(*picker, 1));
  fixture.host.tap("themeDone");
  fixture.host.advance(0.5);
  EXPECT_EQ(picker->selectedBG(), UIImage::imageNamed("BG2"));
  EXPECT_EQ(reader->presentedViewController(), picker);

  // With a delegate again, done hands over the theme picked last and closes.
  const auto recorder = std::make_shared<RecordingReader>();
  picker->setDelegate(recorder);
  // This tap of done hands over the item-1 pick that was made while there was no delegate.
  fixture.host.tap("themeDone");
  fixture.host.advance(0.5);
  ASSERT_EQ(recorder->applied.size(), 1u);
  EXPECT_EQ(recorder->applied[0].background, UIImage::imageNamed("BG2"));
  EXPECT_EQ(recorder->applied[0].fontName, "aliensandcows");
  EXPECT_FALSE(reader->presentedViewController());
  // After closing, exactly one item is still selected in the grid.
  EXPECT_EQ(grid->indexPathsForSelectedItems().size(), 1u);
}

TEST_F(ThemePicker, AnAppearanceReloadsTheGridAndHidesABarWhenThereIsOne) {
  // The picker is instantiated directly and not presented, so the test can call viewWillAppear
  // itself.
  const auto picker = fixture.instantiate<ThemeViewController>("ThemeViewController");
  picker->loadViewIfNeeded();
  const auto grid = picker->frameCollection();
  // A selection made before the appearance must be cleared by the reload that the appearance
  // triggers.
  grid->selectItemAtIndexPath(NSIndexPath::indexPathForItem(3, 0));
  picker->viewWillAppear(false);
  grid->layoutIfNeeded();
  EXPECT_TRUE(grid->indexPathsForSelectedItems().empty()) << "reloaded";
  EXPECT_EQ(grid->delegate(), std::static_pointer_cast<UICollectionViewDelegate>(picker));
  EXPECT_EQ(grid->dataSource(), std::static_pointer_cast<UICollectionViewDataSource>(picker));

  // The picker is then pushed onto the navigation stack, so its appearance has a bar to hide.
  fixture.navigation->pushViewController(picker, false);
  fixture.host.advance(0.5);
  EXPECT_TRUE(fixture.navigation->navigationBar()->isHidden());
  EXPECT_FALSE(fixture.navigation->interactivePopGestureRecognizer()->isEnabled());
}

TEST_F(ThemePicker, ScrollingTheWholeGridHoldsAScreenfulAndALineOfCells) {
  const auto picker = openPicker();
  ASSERT_TRUE(picker);
  const auto grid = picker->frameCollection();
  // Records the identity of every cell seen, to count how many distinct cells the grid made.
  std::set<const UICollectionViewCell*> made;
  std::size_t mostAtOnce = 0;
  const auto look = [&] {
    const auto cells = grid->visibleCells();
    mostAtOnce = std::max(mostAtOnce, cells.size());
    for (const auto& cell : cells)
      made.insert(cell.get());
  };
  const CGPoint overGrid = CGPointMake(187, 500);
  // Scrolls down one wheel step at a time until the bottom is reached, then back up, capped at 200
  // steps.
  while (grid->contentOffset().y < grid->contentSize().height - CGRectGetHeight(grid->bounds())) {
    fixture.host.scrollWheel(overGrid, 1);
    fixture.host.frame();
    look();
  }
  for (int step = 0; step < 200 && grid->contentOffset().y > 0; ++step) {
    fixture.host.scrollWheel(overGrid, -1);
    fixture.host.frame();
    look();
  }
  EXPECT_EQ(grid->contentOffset().y, 0);
  // The grid may make no more cells than the most visible at once plus 3, one line of items, which
  // shows that it reuses cells.
  EXPECT_LE(made.size(), mostAtOnce + 3);
}

}  // namespace
