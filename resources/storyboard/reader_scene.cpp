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
#include "resources/storyboard/scene_registrations.h"
#include "screens/quotes_view_controller.h"

namespace {

constexpr UIViewAutoresizing kFill =
    UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
// The quote keeps clear of the screen's sides, of the navigation bar above it and of the
// reader's bar of controls below it, and is centred in what shows of the page between them.
constexpr CGFloat kQuoteSideMargin = 24;
constexpr CGFloat kQuoteEndMargin = 16;
// Lines of a quote stay apart in every theme face, tight ones included.
constexpr double kQuoteLineHeight = 1.25;
// The share panel, out of sight below the screen until it is asked for: its hidden constant
// puts its top below the screen's bottom on every screen, as the panel is less high than that.
constexpr CGFloat kSharePanelHeight = 150;
constexpr CGFloat kSharePanelHidden = -300;
static_assert(kSharePanelHeight <= -kSharePanelHidden);
constexpr CGFloat kPanelButtonTop = 14;
constexpr CGFloat kPanelButtonHeight = 64;
// The reader's own bar of controls at the bottom of the page: back and share.
constexpr CGFloat kBarButtonHeight = 40;
constexpr CGFloat kBarButtonWidth = 110;
constexpr CGFloat kBarMargin = 16;
// Room kept free at the bottom of screens with a home indicator.
constexpr CGFloat kTallScreen = 812;
constexpr CGFloat kHomeIndicatorRoom = 24;

// How much of the page's bottom the reader's bar of controls takes, with its margins.
CGFloat readerBarRoom() {
  const CGFloat height = CGRectGetHeight(UIScreen::mainScreen()->bounds());
  return kBarMargin + kBarButtonHeight + (height >= kTallScreen ? kHomeIndicatorRoom : 0);
}

// A control of the reader's bar: its icon and word side by side on a dark pill that keeps them
// readable over every background.
class BarButton : public UIButton {
 public:
  BarButton(const std::string& icon, const std::string& word, const std::string& identifier) {
    setImage(UIImage::imageNamed(icon), UIControlStateNormal);
    setTitle(word, UIControlStateNormal);
    setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    titleLabel()->setFont(UIFont::boldSystemFontOfSize(17));
    setBackgroundColor(UIColor::colorWithWhite(0, 0.45));
    layer().setCornerRadius(kBarButtonHeight / 2);
    setAccessibilityIdentifier(identifier);
  }
  void layoutSubviews() override {
    UIButton::layoutSubviews();
    // A little air between the icon and the word.
    constexpr CGFloat gap = 6;
    CGRect image = imageView()->frame();
    CGRect title = titleLabel()->frame();
    image.origin.x -= gap / 2;
    title.origin.x += gap / 2;
    imageView()->setFrame(image);
    titleLabel()->setFrame(title);
  }
};

// A button of the share panel: its icon above its word.
class PanelButton : public UIButton {
 public:
  PanelButton(const std::string& icon, const std::string& word, const std::string& identifier) {
    setImage(UIImage::imageNamed(icon), UIControlStateNormal);
    setTitle(word, UIControlStateNormal);
    setTitleColor(UIColor::colorWithWhite(0.16, 1), UIControlStateNormal);
    titleLabel()->setFont(UIFont::systemFontOfSize(14));
    titleLabel()->setTextAlignment(NSTextAlignmentCenter);
    setAccessibilityIdentifier(identifier);
  }
  void layoutSubviews() override {
    UIButton::layoutSubviews();
    const CGRect b = bounds();
    const CGSize icon = imageView()->frame().size;
    const CGFloat titleHeight = titleLabel()->frame().size.height;
    const CGFloat top = (b.size.height - icon.height - 6 - titleHeight) / 2;
    imageView()->setFrame(
        CGRectMake((b.size.width - icon.width) / 2, top, icon.width, icon.height));
    titleLabel()->setFrame(CGRectMake(0, top + icon.height + 6, b.size.width, titleHeight));
  }
};

// The share panel: its buttons side by side in equal columns, however many it holds.
class SharePanel : public UIView {
 public:
  using UIView::UIView;
  void layoutSubviews() override {
    const auto& buttons = subviews();
    if (buttons.empty())
      return;
    const CGFloat width = bounds().size.width / static_cast<CGFloat>(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      buttons[i]->setFrame(
          CGRectMake(width * static_cast<CGFloat>(i), kPanelButtonTop, width, kPanelButtonHeight));
    }
  }
};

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
                                          readerBarRoom() + kQuoteEndMargin, kQuoteSideMargin));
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

  const auto shared = std::static_pointer_cast<QuotesViewController>(reader.shared_from_this());
  const CGFloat barY = CGRectGetHeight(bounds) - readerBarRoom();
  auto back = std::make_shared<BarButton>("backIcon", "Back", "readerBack");
  back->setFrame(CGRectMake(kBarMargin, barY, kBarButtonWidth - 10, kBarButtonHeight));
  back->setAutoresizingMask(UIViewAutoresizingFlexibleTopMargin);
  back->addTarget(shared, &QuotesViewController::backBtn, UIControlEventTouchUpInside);
  root->addSubview(back);
  auto share = std::make_shared<BarButton>("shareIcon", "Share", "shareButton");
  share->setFrame(CGRectMake(CGRectGetWidth(bounds) - kBarMargin - kBarButtonWidth, barY,
                             kBarButtonWidth, kBarButtonHeight));
  share->setAutoresizingMask(UIViewAutoresizingFlexibleTopMargin |
                             UIViewAutoresizingFlexibleLeftMargin);
  share->addTarget(shared, &QuotesViewController::shareBtn, UIControlEventTouchUpInside);
  root->addSubview(share);

  auto sharePanel = std::make_shared<SharePanel>(
      CGRectMake(0, CGRectGetHeight(bounds), CGRectGetWidth(bounds), kSharePanelHeight));
  sharePanel->setBackgroundColor(UIColor::colorWithWhite(0.97, 1));
  sharePanel->layer().setCornerRadius(16);
  sharePanel->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
  sharePanel->setAccessibilityIdentifier("sharePanel");
  const struct {
    const char* icon;
    const char* word;
    const char* identifier;
    void (QuotesViewController::*action)(UIResponder*);
  } panelButtons[] = {
      {"copyIcon", "Copy", "copyButton", &QuotesViewController::copyTextBtn},
      {"saveIcon", "Save", "saveButton", &QuotesViewController::saveImgBtn},
      {"speakIcon", "Speak", "speakButton", &QuotesViewController::playSoundBtn},
      {"shareMoreIcon", "Share", "shareMoreButton", &QuotesViewController::shareMoreBtn},
      {"themeIcon", "Theme", "themeButton", &QuotesViewController::themeBtn},
  };
  for (const auto& entry : panelButtons) {
    auto button = std::make_shared<PanelButton>(entry.icon, entry.word, entry.identifier);
    button->addTarget(shared, entry.action, UIControlEventTouchUpInside);
    sharePanel->addSubview(button);
  }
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
