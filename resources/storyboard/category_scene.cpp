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

// The category pictures are 355 x 150 points; a row shows one whole with room around it.
constexpr CGFloat kPictureWidth = 355;
constexpr CGFloat kPictureHeight = 150;
constexpr CGFloat kRowSpacing = 10;
constexpr CGFloat kHeaderHeight = 44;
const UIColor kBackground = UIColor::colorWithRed(0.16, 0.13, 0.32, 1);

std::shared_ptr<UITableViewCell> makeCatCell() {
  auto cell = std::make_shared<CatCell>(UITableViewCellStyleDefault, "CatCell");
  const CGFloat width = CGRectGetWidth(UIScreen::mainScreen()->bounds());
  cell->setFrame(CGRectMake(0, 0, width, kPictureHeight + kRowSpacing));
  auto picture = std::make_shared<UIImageView>(
      CGRectMake((width - kPictureWidth) / 2, kRowSpacing / 2, kPictureWidth, kPictureHeight));
  picture->setContentMode(UIViewContentModeScaleAspectFit);
  picture->setClipsToBounds(true);
  picture->layer().setCornerRadius(12);
  picture->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin |
                               UIViewAutoresizingFlexibleRightMargin);
  cell->contentView()->addSubview(picture);
  cell->setCatImgView(picture);
  return cell;
}

std::shared_ptr<UIView> buildCategoryList(QuotesCategoryView& list) {
  const CGRect bounds = UIScreen::mainScreen()->bounds();
  const CGFloat width = CGRectGetWidth(bounds);
  const CGFloat top = UIWindow::statusBarHeight();
  const auto screen = std::static_pointer_cast<QuotesCategoryView>(list.shared_from_this());
  auto root = std::make_shared<UIView>(bounds);
  root->setBackgroundColor(kBackground);

  auto title = std::make_shared<UILabel>(CGRectMake(60, top, width - 120, kHeaderHeight));
  title->setText("Categories");
  title->setFont(UIFont::fontWithName("Poppins-SemiBold", 20));
  title->setTextColor(UIColor::whiteColor());
  title->setTextAlignment(NSTextAlignmentCenter);
  title->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
  root->addSubview(title);

  auto back = std::make_shared<UIButton>(CGRectMake(8, top, 60, kHeaderHeight));
  back->setTitle("\u2039 Back", UIControlStateNormal);
  back->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
  back->setAccessibilityIdentifier("categoryBack");
  back->addTarget(screen, &QuotesCategoryView::backBtn, UIControlEventTouchUpInside);
  root->addSubview(back);

  const CGFloat tableTop = top + kHeaderHeight;
  auto table = std::make_shared<UITableView>(
      CGRectMake(0, tableTop, width, CGRectGetHeight(bounds) - tableTop));
  table->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  table->setAccessibilityIdentifier("categoryTable");
  table->setRowHeight(kPictureHeight + kRowSpacing);
  table->registerPrototype("CatCell", makeCatCell);
  table->setDataSource(screen);
  table->setDelegate(screen);
  root->addSubview(table);
  list.setCategoryTable(table);
  return root;
}

}  // namespace

void registerCategoryScene() {
  platform::StoryboardRegistry::add(kMainStoryboard, "QuotesCategoryView",
                                    platform::scene<QuotesCategoryView>(buildCategoryList));
}
