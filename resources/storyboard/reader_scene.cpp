#include <memory>

#include "cells/msg_cell.h"
#include "platform/uikit/ns_layout_constraint.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_navigation_bar.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_storyboard.h"
#include "platform/uikit/ui_table_view.h"
#include "platform/uikit/ui_window.h"
#include "resources/storyboard/main_storyboard.h"
#include "screens/quotes_view_controller.h"

namespace {

constexpr UIViewAutoresizing kFill =
    UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
// The quote keeps clear of the screen's sides, and of the navigation bar above it; the same
// room below keeps it in the middle of the page.
constexpr CGFloat kQuoteSideMargin = 24;
// The share panel, out of sight below the screen until it is asked for.
constexpr CGFloat kSharePanelHeight = 250;
constexpr CGFloat kSharePanelHidden = -300;
// The theme button: an icon over its word, at the bottom of the screen where the share panel
// opens.
constexpr CGFloat kThemeButtonWidth = 72;
constexpr CGFloat kThemeButtonHeight = 64;
constexpr CGFloat kThemeButtonBottomMargin = 24;
constexpr CGFloat kThemeIconSide = 30;

// The reader's root view: its layout keeps the share panel at its bottom constraint.
class ReaderRootView : public UIView {
 public:
  using UIView::UIView;
  std::shared_ptr<NSLayoutConstraint> sharePanelBottom;
  void layoutSubviews() override {
    if (sharePanelBottom)
      sharePanelBottom->apply();
  }
};

std::shared_ptr<UITableViewCell> makeMsgCell() {
  auto cell = std::make_shared<MsgCell>(UITableViewCellStyleDefault, "MsgCell");
  cell->setSelectionStyle(UITableViewCellSelectionStyleNone);
  const CGFloat barBottom = UIWindow::statusBarHeight() + UINavigationBar::height;
  cell->setLayoutMargins(
      UIEdgeInsetsMake(barBottom, kQuoteSideMargin, barBottom, kQuoteSideMargin));
  const auto& label = cell->textLabel();
  label->setTextColor(UIColor::whiteColor());
  label->setTextAlignment(NSTextAlignmentCenter);
  label->setNumberOfLines(0);
  // A quote too long for the page shrinks, down to half its size, rather than being cut.
  label->setAdjustsFontSizeToFitWidth(true);
  label->setMinimumScaleFactor(0.5);
  label->setAccessibilityIdentifier("quoteText");
  return cell;
}

std::shared_ptr<QuotesViewController> shared(QuotesViewController& reader) {
  return std::static_pointer_cast<QuotesViewController>(reader.shared_from_this());
}

// The button's parts stacked: the icon above, the word under it.
class ThemeButton : public UIButton {
 public:
  using UIButton::UIButton;
  void layoutSubviews() override {
    UIButton::layoutSubviews();
    const CGRect area = bounds();
    imageView()->setFrame(
        CGRectMake((CGRectGetWidth(area) - kThemeIconSide) / 2, 6, kThemeIconSide, kThemeIconSide));
    titleLabel()->setFrame(CGRectMake(0, 6 + kThemeIconSide + 2, CGRectGetWidth(area), 20));
  }
};

std::shared_ptr<UIButton> makeThemeButton(QuotesViewController& reader, const CGRect& bounds) {
  auto button = std::make_shared<ThemeButton>(
      CGRectMake((CGRectGetWidth(bounds) - kThemeButtonWidth) / 2,
                 CGRectGetHeight(bounds) - kThemeButtonHeight - kThemeButtonBottomMargin,
                 kThemeButtonWidth, kThemeButtonHeight));
  button->setImage(UIImage::imageNamed("themeIcon"), UIControlStateNormal);
  button->setTitle("Theme", UIControlStateNormal);
  button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
  button->titleLabel()->setFont(UIFont::fontWithName("Poppins-SemiBold", 13));
  button->titleLabel()->setTextAlignment(NSTextAlignmentCenter);
  button->setBackgroundColor(UIColor::colorWithWhite(0, 0.35));
  button->layer().setCornerRadius(14);
  button->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin |
                              UIViewAutoresizingFlexibleRightMargin |
                              UIViewAutoresizingFlexibleTopMargin);
  button->setAccessibilityIdentifier("themeButton");
  button->addTarget(shared(reader), &QuotesViewController::themeBtn, UIControlEventTouchUpInside);
  return button;
}

std::shared_ptr<UIView> buildReader(QuotesViewController& reader) {
  const CGRect bounds = UIScreen::mainScreen()->bounds();
  auto root = std::make_shared<ReaderRootView>(bounds);
  root->setBackgroundColor(UIColor::blackColor());

  // The quote card: what a later action saves as a picture.
  auto container = std::make_shared<UIView>(bounds);
  container->setAutoresizingMask(kFill);
  container->setClipsToBounds(true);
  root->addSubview(container);
  reader.setContainerView(container);

  auto background = std::make_shared<UIImageView>(bounds);
  background->setContentMode(UIViewContentModeScaleAspectFill);
  background->setClipsToBounds(true);
  background->setAutoresizingMask(kFill);
  background->setImage(UIImage::imageNamed("BG1"));
  container->addSubview(background);
  reader.setBgImgView(background);

  // As high as the root view, so that a page of the table is one row.
  auto table = std::make_shared<UITableView>(bounds);
  table->setAutoresizingMask(kFill);
  table->setAccessibilityIdentifier("msgTable");
  table->registerPrototype("MsgCell", makeMsgCell);
  container->addSubview(table);
  reader.setMsgTable(table);

  // Outside the quote card, so a saved picture does not show it.
  root->addSubview(makeThemeButton(reader, bounds));

  auto sharePanel = std::make_shared<UIView>(
      CGRectMake(0, CGRectGetHeight(bounds), CGRectGetWidth(bounds), kSharePanelHeight));
  sharePanel->setBackgroundColor(UIColor::colorWithWhite(1, 0.95));
  sharePanel->layer().setCornerRadius(16);
  sharePanel->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
  sharePanel->setAccessibilityIdentifier("sharePanel");
  root->addSubview(sharePanel);
  root->sharePanelBottom = std::make_shared<NSLayoutConstraint>(sharePanel, kSharePanelHidden);
  reader.setShareViewBottomConstraint(root->sharePanelBottom);
  root->sharePanelBottom->apply();
  return root;
}

[[maybe_unused]] const bool registered = [] {
  platform::StoryboardRegistry::add(kMainStoryboard, "QuotesViewController",
                                    platform::scene<QuotesViewController>(buildReader));
  return true;
}();

}  // namespace
