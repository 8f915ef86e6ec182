/*
 * Draws optional text in a view that takes no touches by default. Each setter stores its value and
 * marks the view for redraw. textStyle fills in the font's face, and fit runs the text through
 * fitText within a box. Sizing, the fitted scale, the whole-text check and drawing all go through
 * these two.
 */
#include "platform/uikit/ui_label.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing/canvas.h"
#include "platform/uikit/ui_font.h"

namespace {

// What a minimum scale factor of 0 means when shrinking: as small as still makes sense.
constexpr double smallestScale = 0.1;

}  // namespace

UILabel::UILabel() : UILabel(CGRectZero) {}

UILabel::UILabel(const CGRect& frame) : UIView(frame) {
  setUserInteractionEnabled(false);
}

void UILabel::setText(std::optional<std::string> text) {
  text_ = std::move(text);
  setNeedsDisplay();
}

void UILabel::setFont(std::shared_ptr<UIFont> font) {
  font_ = std::move(font);
  setNeedsDisplay();
}

void UILabel::setTextColor(const UIColor& color) {
  textColor_ = color;
  setNeedsDisplay();
}

void UILabel::setTextAlignment(NSTextAlignment alignment) {
  style_.alignment = alignment;
  setNeedsDisplay();
}

void UILabel::setNumberOfLines(long lines) {
  // Negative line counts become 0.
  style_.numberOfLines = static_cast<int>(std::max(0L, lines));
  setNeedsDisplay();
}

void UILabel::setLineBreakMode(NSLineBreakMode mode) {
  style_.lineBreakMode = mode;
  setNeedsDisplay();
}

void UILabel::setAdjustsFontSizeToFitWidth(bool adjusts) {
  adjustsFontSize_ = adjusts;
  setNeedsDisplay();
}

void UILabel::setMinimumScaleFactor(CGFloat factor) {
  // The factor is held within 0 to 1, and fit then reads 0 as smallestScale.
  minimumScaleFactor_ = std::clamp(factor, 0.0, 1.0);
  setNeedsDisplay();
}

void UILabel::setMinimumLineHeightMultiple(double multiple) {
  style_.minimumLineHeightMultiple = std::max(0.0, multiple);
  setNeedsDisplay();
}

platform::TextStyle UILabel::textStyle() const {
  platform::TextStyle style = style_;
  // Made once on first use and shared by every label that has no font of its own.
  static const std::shared_ptr<UIFont> systemFont = UIFont::systemFontOfSize(defaultFontSize);
  style.font = (font_ ? font_ : systemFont)->fontFace();
  return style;
}

platform::FittedText UILabel::fit(const CGSize& box) const {
  const double minimum = minimumScaleFactor_ > 0 ? minimumScaleFactor_ : smallestScale;
  return platform::fitText(text_.value_or(""), textStyle(), box, adjustsFontSize_, minimum);
}

double UILabel::fittedScale() const {
  return fit(bounds().size).scale;
}

bool UILabel::showsWholeText() const {
  const platform::FittedText fitted = fit(bounds().size);
  const CGSize size = fitted.layout->size();
  // A layout up to 0.01 points taller than the bounds still counts as whole.
  return !fitted.layout->isTruncated() && size.height <= bounds().size.height + 0.01;
}

CGSize UILabel::sizeThatFits(const CGSize& size) const {
  if (!text_ || text_->empty())
    return CGSizeZero;
  const platform::TextLayout layout(*text_, textStyle(),
                                    style_.numberOfLines == 1 ? 0 : size.width);
  const CGSize fitted = layout.size();
  // The size is rounded up to whole points: 120.2 × 20.5 gives 121 × 21.
  return {std::ceil(fitted.width), std::ceil(fitted.height)};
}

void UILabel::drawRect(platform::Canvas& canvas, const CGRect& rect) {
  if (!text_ || text_->empty())
    return;
  const platform::FittedText fitted = fit(rect.size);
  const CGSize size = fitted.layout->size();
  // Centred vertically, as the phone's labels are; a text taller than the label shows its top.
  const CGFloat y = rect.origin.y + std::max(0.0, (rect.size.height - size.height) / 2);
  // The saved state keeps the clip below to this drawing. The clip stops overflowing text from
  // drawing outside the rect.
  platform::Canvas::SavedState saved(canvas);
  canvas.clip(rect);
  fitted.layout->draw(canvas, CGPointMake(rect.origin.x, y), textColor_);
}
