/*
 * Builds what an alert shows: a dimming backdrop view that holds one card, whose subviews are the
 * buttons. The card draws the title, the message and hairline separators in the gaps that layout
 * leaves around the buttons, and each button draws its own action's title. layoutSubviews measures
 * the text, decides whether two buttons share a row, and shrinks the text area when the card would
 * pass the screen margins. It then centres the card and stacks the buttons under the text. A
 * button tap calls the tapped callback with that button's action, and hitTest keeps other touches
 * on the backdrop.
 */
#include "platform/uikit/alert_view.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing/canvas.h"
#include "platform/drawing/text_layout.h"
#include "platform/uikit/ui_control.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_screen.h"

namespace platform {
namespace {

// The phone's alert in the light style.
constexpr UIColor dimmingColor = UIColor::colorWithWhite(0, 0.2);
constexpr UIColor cardColor = UIColor::colorWithWhite(0.97, 1);
constexpr UIColor textColor = UIColor::blackColor();
constexpr UIColor separatorColor = UIColor::colorWithRed(60.0 / 255, 60.0 / 255, 67.0 / 255, 0.29);
constexpr UIColor highlightColor = UIColor::colorWithWhite(0, 0.08);
constexpr UIColor destructiveColor = UIColor::colorWithRed(1, 59.0 / 255, 48.0 / 255, 1);
constexpr CGFloat cornerRadius = 14;
constexpr CGFloat textInset = 16;
constexpr CGFloat topInset = 20;
constexpr CGFloat titleMessageSpacing = 3;
constexpr CGFloat bottomInset = 20;
constexpr CGFloat buttonTitleInset = 8;
// Room kept above and below the card; the text gives way before the buttons leave the screen.
constexpr CGFloat screenMargin = 44;

// Kept for the life of the process: text styles hold only the fonts' descriptions.
const FontFace* titleFont() {
  static const std::shared_ptr<UIFont> font = UIFont::boldSystemFontOfSize(17);
  return font->fontFace();
}

const FontFace* messageFont() {
  static const std::shared_ptr<UIFont> font = UIFont::systemFontOfSize(13);
  return font->fontFace();
}

const FontFace* buttonFont(UIAlertActionStyle style) {
  static const std::shared_ptr<UIFont> regular = UIFont::systemFontOfSize(17);
  static const std::shared_ptr<UIFont> bold = UIFont::boldSystemFontOfSize(17);
  return (style == UIAlertActionStyleCancel ? bold : regular)->fontFace();
}

// One device pixel in points: on a scale-2 screen this is 0.5, the width of every separator gap
// left by layout.
CGFloat hairline() {
  return 1.0 / UIScreen::mainScreen()->scale();
}

TextStyle paragraphStyle(const FontFace* font) {
  TextStyle style;
  style.font = font;
  style.alignment = NSTextAlignmentCenter;
  style.numberOfLines = 0;
  style.lineBreakMode = NSLineBreakByWordWrapping;
  return style;
}

// Height of the wrapped paragraph at the card's text width (270 - 2 * 16 = 238 points); empty text
// measures 0, which callers read as "no paragraph".
CGFloat paragraphHeight(const std::string& text, const FontFace* font) {
  if (text.empty())
    return 0;
  return TextLayout(text, paragraphStyle(font), AlertView::cardWidth - 2 * textInset).size().height;
}

}  // namespace

// The card draws the title, the message and the separators around its buttons.
class AlertView::Card : public UIView {
 public:
  // An absent text and an empty one both take no line.
  Card(std::optional<std::string> title, std::optional<std::string> message)
      : title_(title.value_or("")), message_(message.value_or("")) {
    setBackgroundColor(cardColor);
    layer().setCornerRadius(cornerRadius);
    setClipsToBounds(true);
  }

  // Zero when both texts are empty, so a card made only of buttons gets no top or bottom inset;
  // e.g. a title 20 high and a message 16 high give 20 + 20 + 3 + 16 + 20 = 79.
  CGFloat naturalContentHeight() const {
    const CGFloat title = paragraphHeight(title_, titleFont());
    const CGFloat message = paragraphHeight(message_, messageFont());
    if (title == 0 && message == 0)
      return 0;
    const CGFloat spacing = title > 0 && message > 0 ? titleMessageSpacing : 0;
    return topInset + title + spacing + message + bottomInset;
  }

  // Layout may hand the card less than its natural height; drawTexts clips to this value, so the
  // card must be drawn again.
  void setContentHeight(CGFloat height) {
    contentHeight_ = height;
    setNeedsDisplay();
  }

  void drawRect(Canvas& canvas, const CGRect& rect) override {
    drawTexts(canvas, rect);
    // Separators use the canvas scale here, while layout sizes the gaps with the main screen's
    // scale.
    const CGFloat hair = 1.0 / canvas.scale();
    for (const auto& button : subviews()) {
      // Each button has its separator in the gap above it and, side by side, to its left.
      const CGRect f = button->frame();
      if (f.origin.y > 0)
        canvas.fill(CGRectMake(f.origin.x, f.origin.y - hair, f.size.width, hair), separatorColor);
      // The vertical separator also reaches one hair upward so it meets the horizontal one above
      // the row.
      if (f.origin.x > 0)
        canvas.fill(CGRectMake(f.origin.x - hair, f.origin.y - hair, hair, f.size.height + hair),
                    separatorColor);
    }
  }

 private:
  void drawTexts(Canvas& canvas, const CGRect& rect) const {
    Canvas::SavedState saved(canvas);
    // Text taller than the space layout gave is cut off here instead of running over the buttons.
    canvas.clip(CGRectMake(0, 0, rect.size.width, contentHeight_));
    const CGFloat width = rect.size.width - 2 * textInset;
    CGFloat y = topInset;
    if (!title_.empty()) {
      const TextLayout title(title_, paragraphStyle(titleFont()), width);
      title.draw(canvas, CGPointMake(textInset, y), textColor);
      // Spacing is added only after a title, matching naturalContentHeight, which counts it only
      // when a message follows.
      y += title.size().height + titleMessageSpacing;
    }
    if (!message_.empty()) {
      const TextLayout message(message_, paragraphStyle(messageFont()), width);
      message.draw(canvas, CGPointMake(textInset, y), textColor);
    }
  }

  std::string title_;
  std::string message_;
  CGFloat contentHeight_ = 0;
};

// A button of the card: its action's title in the action's style, greyed while touched.
class AlertView::Button : public UIControl {
 public:
  explicit Button(std::shared_ptr<UIAlertAction> action) : action_(std::move(action)) {
    setAccessibilityIdentifier(action_->title());
  }

  const std::shared_ptr<UIAlertAction>& action() const { return action_; }

  // Used only by layout to decide whether two buttons can sit side by side; an action without a
  // title measures 0.
  CGFloat titleWidth() const {
    return action_->title() ? TextLayout(*action_->title(), titleStyle(), 0).size().width : 0;
  }

  void drawRect(Canvas& canvas, const CGRect& rect) override {
    if (isHighlighted())
      canvas.fill(rect, highlightColor);
    if (!action_->title())
      return;
    // The wrap width never drops below 1 point, even for a button narrower than its two insets.
    const TextLayout title(*action_->title(), titleStyle(),
                           std::max(1.0, rect.size.width - 2 * buttonTitleInset));
    // Only destructive actions are red; cancel differs from default only by its bold font.
    const UIColor color = action_->style() == UIAlertActionStyleDestructive
                              ? destructiveColor
                              : UIColor::systemBlueColor();
    title.draw(canvas,
               CGPointMake(rect.origin.x + buttonTitleInset,
                           rect.origin.y + (rect.size.height - title.size().height) / 2),
               color);
  }

 private:
  TextStyle titleStyle() const {
    TextStyle style;
    style.font = buttonFont(action_->style());
    style.alignment = NSTextAlignmentCenter;
    return style;
  }

  std::shared_ptr<UIAlertAction> action_;
};

AlertView::AlertView(const CGRect& frame, std::optional<std::string> title,
                     std::optional<std::string> message, ActionTapped tapped)
    : UIView(frame),
      card_(std::make_shared<Card>(std::move(title), std::move(message))),
      tapped_(std::move(tapped)) {
  setBackgroundColor(dimmingColor);
  addSubview(card_);
}

AlertView::~AlertView() = default;

void AlertView::addAction(const std::shared_ptr<UIAlertAction>& action) {
  auto button = std::make_shared<Button>(action);
  // Each target captures its own copy of the callback and the action, so a tap reports the action
  // the button was made for.
  button->addTarget([tapped = tapped_, action](UIControl*) { tapped(action); },
                    UIControlEventTouchUpInside);
  card_->addSubview(button);
  buttons_.push_back(std::move(button));
  // The card's height and the button rows change with the number of buttons.
  setNeedsLayout();
}

void AlertView::setButtonsEnabled(bool enabled) {
  // Only the card's subtree stops taking taps; the backdrop's hitTest still keeps touches from the
  // views behind.
  card_->setUserInteractionEnabled(enabled);
}

bool AlertView::buttonsEnabled() const {
  return card_->isUserInteractionEnabled();
}

std::shared_ptr<UIView> AlertView::card() const {
  return card_;
}

void AlertView::layoutSubviews() {
  const CGRect b = bounds();
  const CGFloat hair = hairline();
  // With a 0.5 hair, each half is (270 - 0.5) / 2 = 134.75 points, leaving one hair between the
  // two buttons.
  const CGFloat halfWidth = (cardWidth - hair) / 2;
  // Two buttons sit side by side when both titles fit there, as on the phone.
  const bool sideBySide = buttons_.size() == 2 &&
                          std::all_of(buttons_.begin(), buttons_.end(), [&](const auto& button) {
                            // A title fits when it is at most 134.75 - 16 = 118.75 points wide at
                            // that scale.
                            return button->titleWidth() <= halfWidth - 2 * buttonTitleInset;
                          });
  const std::size_t rows = sideBySide ? 1 : buttons_.size();

  CGFloat content = card_->naturalContentHeight();
  // A separator above each row of buttons but one on top of a card without text.
  const bool hasText = content > 0;
  // For example, text with three stacked buttons gives three separators; without text the top row
  // touches the card's edge, which leaves two.
  const std::size_t separators = hasText || rows == 0 ? rows : rows - 1;
  const CGFloat buttonsHeight =
      static_cast<CGFloat>(rows) * buttonHeight + static_cast<CGFloat>(separators) * hair;
  // Example: bounds 400 high give a limit of 312; text with two stacked rows at hair 0.5 needs 2 *
  // 44 + 2 * 0.5 = 89 for buttons, so content is capped at 223. Buttons always keep their full
  // height, and content can shrink to 0.
  const CGFloat limit = b.size.height - 2 * screenMargin;
  if (content + buttonsHeight > limit)
    content = std::max(0.0, limit - buttonsHeight);
  card_->setContentHeight(content);

  const CGFloat height = content + buttonsHeight;
  // Rounding keeps the card's origin on whole points so its edges and text are not blurred.
  card_->setFrame(CGRectMake(std::round(b.origin.x + (b.size.width - cardWidth) / 2),
                             std::round(b.origin.y + (b.size.height - height) / 2), cardWidth,
                             height));

  CGFloat y = content;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // Both side-by-side buttons share one y; y is not advanced, since there is only one row.
    if (sideBySide) {
      if (i == 0 && hasText)
        y += hair;
      buttons_[i]->setFrame(CGRectMake(i == 0 ? 0 : halfWidth + hair, y, halfWidth, buttonHeight));
      continue;
    }
    // Adds a hair before every row except a first row on a card without text, which matches the
    // separator count above.
    if (i > 0 || hasText)
      y += hair;
    buttons_[i]->setFrame(CGRectMake(0, y, cardWidth, buttonHeight));
    y += buttonHeight;
  }
}

UIView* AlertView::hitTest(const CGPoint& point, UIEvent* event) {
  if (UIView* hit = UIView::hitTest(point, event))
    return hit;
  // While it fades out it is still shown, and still keeps touches from the screen behind.
  if (superview() != nullptr && !isHidden() && pointInside(point, event))
    return this;
  return nullptr;
}

}  // namespace platform
