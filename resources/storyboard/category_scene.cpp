/*
 * Builds the category list screen in code and registers it in the main storyboard under
 * "QuotesCategoryView". buildCategoryList makes a light header with a centred title and a back
 * button under the status bar, then a table that fills the rest of the screen. The back button's
 * target, the table's data source and its delegate all point at the QuotesCategoryView through
 * shared_from_this, so that screen must already be owned by a shared_ptr. Table rows come from
 * makeCatCell. The cells and the table's row height both take their size from pictureSize, so the
 * two stay in step.
 */
#include <algorithm>
#include <memory>

#include "cells/cat_cell.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_storyboard.h"
#include "platform/uikit/ui_table_view.h"
#include "platform/uikit/ui_window.h"
#include "resources/storyboard/main_storyboard.h"
#include "resources/storyboard/scene_registrations.h"
#include "screens/quotes_category_view.h"

namespace {

// The category pictures are 355 x 150 points; a row shows one whole with room around it, made
// smaller, in proportion, on screens too narrow for it.
constexpr CGFloat kPictureWidth = 355;
constexpr CGFloat kPictureHeight = 150;
constexpr CGFloat kSideMargin = 10;
constexpr CGFloat kRowSpacing = 10;
constexpr CGFloat kHeaderHeight = 44;
const UIColor kBackground = UIColor::colorWithRed(0.16, 0.13, 0.32, 1);
// The header (under the status bar and with the title) is light, so that the status bar's
// default dark time and battery read over it; its title and back button take the page's navy.
const UIColor kHeaderBackground = UIColor::colorWithRed(0.93, 0.92, 0.97, 1);

// Uses the full 355-point width unless the screen leaves less than that between its 10-point side
// margins, and keeps the 355:150 ratio. For example, a 320-point screen gives min(355, 300) = 300
// wide and 150 * 300 / 355 ≈ 126.8 high.
CGSize pictureSize() {
  const CGFloat width = CGRectGetWidth(UIScreen::mainScreen()->bounds());
  const CGFloat pictureWidth = std::min(kPictureWidth, width - 2 * kSideMargin);
  return CGSizeMake(pictureWidth, kPictureHeight * pictureWidth / kPictureWidth);
}

std::shared_ptr<UITableViewCell> makeCatCell() {
  auto cell = std::make_shared<CatCell>(UITableViewCellStyleDefault, "CatCell");
  const CGFloat width = CGRectGetWidth(UIScreen::mainScreen()->bounds());
  const CGSize size = pictureSize();
  cell->setFrame(CGRectMake(0, 0, width, size.height + kRowSpacing));
  // Centred across the row with half the spacing above and below. On a 375-point screen the
  // picture sits at x = (375 - 355) / 2 = 10 and y = 5.
  auto picture = std::make_shared<UIImageView>(
      CGRectMake((width - size.width) / 2, kRowSpacing / 2, size.width, size.height));
  picture->setContentMode(UIViewContentModeScaleAspectFit);
  picture->setClipsToBounds(true);
  picture->layer().setCornerRadius(12);
  // Flexible side margins keep the fixed-size picture centred if the cell's width changes after it
  // is built.
  picture->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin |
                               UIViewAutoresizingFlexibleRightMargin);
  cell->contentView()->addSubview(picture);
  // Hands the picture view to the cell, which is the only way the cell reaches it afterwards.
  cell->setCatImgView(picture);
  return cell;
}

std::shared_ptr<UIView> buildCategoryList(QuotesCategoryView& list) {
  const CGRect bounds = UIScreen::mainScreen()->bounds();
  const CGFloat width = CGRectGetWidth(bounds);
  const CGFloat top = UIWindow::statusBarHeight();
  // shared_from_this throws unless the screen is already held by a shared_ptr; this pointer is
  // what the button and the table keep.
  const auto screen = std::static_pointer_cast<QuotesCategoryView>(list.shared_from_this());
  auto root = std::make_shared<UIView>(bounds);
  root->setBackgroundColor(kBackground);

  auto header = std::make_shared<UIView>(CGRectMake(0, 0, width, top + kHeaderHeight));
  header->setBackgroundColor(kHeaderBackground);
  header->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
  header->setAccessibilityIdentifier("categoryHeader");
  root->addSubview(header);

  // The 60-point inset on each side leaves room for the back button at the left and keeps the
  // title centred on the screen.
  auto title = std::make_shared<UILabel>(CGRectMake(60, top, width - 120, kHeaderHeight));
  title->setText("Categories");
  title->setFont(UIFont::fontWithName("Poppins-SemiBold", 20));
  title->setTextColor(kBackground);
  title->setTextAlignment(NSTextAlignmentCenter);
  title->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
  root->addSubview(title);

  // Where the navigation bar puts its back button, in the same type: the way back is in one
  // place on every screen.
  auto back = std::make_shared<UIButton>(CGRectZero);
  back->setTitle("\u2039 Back", UIControlStateNormal);
  back->titleLabel()->setFont(UIFont::systemFontOfSize(17));
  back->setTitleColor(kBackground, UIControlStateNormal);
  // The button's width is measured from its title after the font is set, so the font call must
  // come first; 8 points of padding go on each side.
  const CGFloat backTitleWidth = back->titleLabel()->sizeThatFits(CGSizeZero).width;
  back->setFrame(CGRectMake(0, top, 8 + backTitleWidth + 8, kHeaderHeight));
  back->setAccessibilityIdentifier("categoryBack");
  back->addTarget(screen, &QuotesCategoryView::backBtn, UIControlEventTouchUpInside);
  root->addSubview(back);

  const CGFloat tableTop = top + kHeaderHeight;
  auto table = std::make_shared<UITableView>(
      CGRectMake(0, tableTop, width, CGRectGetHeight(bounds) - tableTop));
  table->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  table->setAccessibilityIdentifier("categoryTable");
  // This must match the cell frame height set in makeCatCell.
  table->setRowHeight(pictureSize().height + kRowSpacing);
  table->registerPrototype("CatCell", makeCatCell);
  table->setDataSource(screen);
  table->setDelegate(screen);
  root->addSubview(table);
  // Gives the screen its table so that it can reload or read it later.
  list.setCategoryTable(table);
  return root;
}

}  // namespace

void registerCategoryScene() {
  platform::StoryboardRegistry::add(kMainStoryboard, "QuotesCategoryView",
                                    platform::scene<QuotesCategoryView>(buildCategoryList));
}
