#include <memory>

#include "cells/msg_cell.h"
#include "platform/uikit/ns_layout_constraint.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_navigation_bar.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_storyboard.h"
#include "platform/uikit/ui_table_view.h"
#include "platform/uikit/ui_window.h"
#include "resources/storyboard/main_storyboard.h"
#include "resources/storyboard/scene_registrations.h"
#include "screens/quotes_view_controller.h"

namespace {

constexpr UIViewAutoresizing kFill =
    UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
// The quote keeps clear of the screen's sides and of the navigation bar above it, and is
// centred in what shows of the page below the bar.
constexpr CGFloat kQuoteSideMargin = 24;
constexpr CGFloat kQuoteEndMargin = 16;
// Lines of a quote stay apart in every theme face, tight ones included.
constexpr double kQuoteLineHeight = 1.25;
// The share panel, out of sight below the screen until it is asked for.
constexpr CGFloat kSharePanelHeight = 250;
constexpr CGFloat kSharePanelHidden = -300;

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
  cell->setLayoutMargins(UIEdgeInsetsMake(barBottom + kQuoteEndMargin, kQuoteSideMargin,
                                          kQuoteEndMargin, kQuoteSideMargin));
  const auto& label = cell->textLabel();
  label->setTextColor(UIColor::whiteColor());
  label->setTextAlignment(NSTextAlignmentCenter);
  label->setNumberOfLines(0);
  // A quote too long for the page shrinks, down to half its size, rather than being cut.
  label->setAdjustsFontSizeToFitWidth(true);
  label->setMinimumScaleFactor(0.5);
  label->setMinimumLineHeightMultiple(kQuoteLineHeight);
  label->setAccessibilityIdentifier("quoteText");
  return cell;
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

}  // namespace

void registerReaderScene() {
  platform::StoryboardRegistry::add(kMainStoryboard, "QuotesViewController",
                                    platform::scene<QuotesViewController>(buildReader));
}
