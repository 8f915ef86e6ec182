/*
 * Shows a dimmed backdrop holding two cards: one with the text over Copy and Mail rows, and a
 * Cancel card beneath. The constructor builds the views and ties each row to its choice;
 * layoutSubviews stacks the cards at the bottom, or pushes them below the screen when not shown,
 * which setSheetShown applies at once. Every choice, a tap on the backdrop included, runs only
 * while choices are enabled and its callback is set.
 */
#include "platform/uikit/activity_sheet_view.h"

#include <algorithm>

#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_touch.h"

namespace platform {
namespace {

constexpr UIColor kDimmingColor = UIColor::colorWithWhite(0, 0.4);
constexpr UIColor kCardColor = UIColor::colorWithWhite(0.97, 1);
constexpr UIColor kSeparatorColor = UIColor::colorWithRed(60.0 / 255, 60.0 / 255, 67.0 / 255, 0.29);
constexpr CGFloat kMargin = 8;
constexpr CGFloat kTextInset = 16;
constexpr CGFloat kCornerRadius = 14;
// Room kept free at the bottom of screens with a home indicator.
constexpr CGFloat kTallScreen = 812;
constexpr CGFloat kHomeIndicatorRoom = 26;

// A card takes the touches that land on it, so that they never reach the backdrop's Cancel.
class Card : public UIView {
 public:
  using UIView::UIView;
  void touchesBegan(const UITouchSet&, UIEvent*) override {}
  void touchesMoved(const UITouchSet&, UIEvent*) override {}
  void touchesEnded(const UITouchSet&, UIEvent*) override {}
  void touchesCancelled(const UITouchSet&, UIEvent*) override {}
};

std::shared_ptr<UIButton> makeRow(const std::string& title, const std::string& identifier,
                                  bool bold) {
  // Each row is a system button with blue 20-point text; only Cancel passes bold.
  auto button = std::make_shared<UIButton>(UIButtonTypeSystem);
  button->setTitle(title, UIControlStateNormal);
  button->setTitleColor(UIColor::systemBlueColor(), UIControlStateNormal);
  button->titleLabel()->setFont(bold ? UIFont::boldSystemFontOfSize(20)
                                     : UIFont::systemFontOfSize(20));
  button->setAccessibilityIdentifier(identifier);
  return button;
}

std::shared_ptr<UIView> makeSeparator() {
  auto line = std::make_shared<UIView>();
  line->setBackgroundColor(kSeparatorColor);
  line->setUserInteractionEnabled(false);
  return line;
}

}  // namespace

ActivitySheetView::ActivitySheetView(const CGRect& frame, const std::string& text, Choices choices)
    : UIView(frame), choices_(std::move(choices)) {
  setBackgroundColor(kDimmingColor);
  setAccessibilityIdentifier("activityBackdrop");

  sheet_ = std::make_shared<Card>();
  sheet_->setBackgroundColor(kCardColor);
  sheet_->layer().setCornerRadius(kCornerRadius);
  sheet_->setClipsToBounds(true);
  sheet_->setAccessibilityIdentifier("activitySheet");
  addSubview(sheet_);

  text_ = std::make_shared<UILabel>();
  text_->setText(text);
  text_->setNumberOfLines(0);
  text_->setFont(UIFont::systemFontOfSize(15));
  text_->setTextColor(UIColor::darkGrayColor());
  text_->setTextAlignment(NSTextAlignmentCenter);
  text_->setAdjustsFontSizeToFitWidth(true);
  text_->setMinimumScaleFactor(0.5);
  text_->setAccessibilityIdentifier("activityText");
  sheet_->addSubview(text_);

  copy_ = makeRow("Copy", "activityCopy", false);
  copy_->addTarget(
      [this](UIControl*) {
        // enabled_ is read at each tap, so disabling choices stops further taps without removing
        // targets.
        if (enabled_ && choices_.copy)
          choices_.copy();
      },
      UIControlEventTouchUpInside);
  mail_ = makeRow("Mail", "activityMail", false);
  mail_->addTarget(
      [this](UIControl*) {
        if (enabled_ && choices_.mail)
          choices_.mail();
      },
      UIControlEventTouchUpInside);
  // Each separator is added just before its row; layoutSubviews depends on that order when it
  // pairs the subviews after the text.
  for (const auto& row : {copy_, mail_}) {
    sheet_->addSubview(makeSeparator());
    sheet_->addSubview(row);
  }

  cancel_ = makeRow("Cancel", "activityCancel", true);
  // Cancel is a rounded card of its own on the backdrop, not a row in the sheet, so the sheet has
  // only two rows.
  cancel_->setBackgroundColor(kCardColor);
  cancel_->layer().setCornerRadius(kCornerRadius);
  cancel_->addTarget(
      [this](UIControl*) {
        if (enabled_ && choices_.cancel)
          choices_.cancel();
      },
      UIControlEventTouchUpInside);
  addSubview(cancel_);
}

void ActivitySheetView::setSheetShown(bool shown) {
  shown_ = shown;
  setNeedsLayout();
  layoutIfNeeded();
}

void ActivitySheetView::setChoicesEnabled(bool enabled) {
  enabled_ = enabled;
}

void ActivitySheetView::layoutSubviews() {
  const CGRect b = bounds();
  const CGFloat width = std::min(CGRectGetWidth(b) - 2 * kMargin, maximumWidth);
  CGFloat x = (CGRectGetWidth(b) - width) / 2;
  if (anchorX_ >= 0)
    x = std::clamp(anchorX_ - width / 2, kMargin, CGRectGetWidth(b) - kMargin - width);
  const CGFloat bottomRoom = kMargin + (CGRectGetHeight(b) >= kTallScreen ? kHomeIndicatorRoom : 0);

  const CGFloat textWidth = width - 2 * kTextInset;
  // Long texts shrink rather than push the rows off the screen.
  const CGFloat textHeight =
      std::min(text_->sizeThatFits(CGSizeMake(textWidth, 10000)).height, CGRectGetHeight(b) * 0.4);
  // Insets above and below the text, then the two rows.
  const CGFloat sheetHeight = kTextInset + textHeight + kTextInset + 2 * rowHeight;

  CGFloat cancelY = CGRectGetHeight(b) - bottomRoom - rowHeight;
  CGFloat sheetY = cancelY - kMargin - sheetHeight;
  if (!shown_) {
    // Hidden, both cards move down by the sheet top's distance from the bottom, so the sheet's top
    // meets the bottom edge and both cards leave the screen.
    const CGFloat below = CGRectGetHeight(b) - sheetY;
    cancelY += below;
    sheetY += below;
  }
  sheet_->setFrame(CGRectMake(x, sheetY, width, sheetHeight));
  cancel_->setFrame(CGRectMake(x, cancelY, width, rowHeight));

  text_->setFrame(CGRectMake(kTextInset, kTextInset, textWidth, textHeight));
  CGFloat y = kTextInset + textHeight + kTextInset;
  // The sheet's subviews after the text: a separator, then its row, for each row.
  const auto& parts = sheet_->subviews();
  // Starts at 1 to skip the text and steps over separator-row pairs, stopping before a separator
  // without its row; each separator lies on its row's top edge.
  for (std::size_t i = 1; i + 1 < parts.size(); i += 2) {
    parts[i]->setFrame(CGRectMake(0, y, width, 0.5));
    parts[i + 1]->setFrame(CGRectMake(0, y, width, rowHeight));
    y += rowHeight;
  }
}

// Only the first touch of the set is checked.
void ActivitySheetView::touchesEnded(const UITouchSet& touches, UIEvent*) {
  // Touches that end here began on the backdrop: the cards keep their own.
  if (enabled_ && !touches.empty() && (*touches.begin())->view() == this && choices_.cancel)
    choices_.cancel();
}

}  // namespace platform
