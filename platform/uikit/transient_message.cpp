/*
 * Shows a short message panel over a view. The constructor sizes the panel to its wrapped text
 * plus padding. show places it centred or near the bottom, adds it at zero alpha and fades it in.
 * When the fade-in completes, a delayed fade-out starts, and when that completes the panel removes
 * itself. Both completions hold the panel weakly and do nothing once it is gone.
 */
#include "platform/uikit/transient_message.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing/canvas.h"
#include "platform/drawing/text_layout.h"
#include "platform/uikit/ui_font.h"

namespace platform {
namespace {

constexpr CGFloat horizontalPadding = 16;
constexpr CGFloat verticalPadding = 10;
constexpr CGFloat cornerRadius = 10;
// The panel keeps this far from the sides of its view, and a bottom message this far up.
constexpr CGFloat sideMargin = 24;
constexpr CGFloat bottomMargin = 72;
// Text wraps at no more than this width, however wide the view.
constexpr CGFloat widestText = 300;

const FontFace* messageFont() {
  // Kept for the life of the process: styles hold only the font's description.
  static const std::shared_ptr<UIFont> font = UIFont::systemFontOfSize(15);
  return font->fontFace();
}

TextStyle messageStyle() {
  TextStyle style;
  style.font = messageFont();
  style.alignment = NSTextAlignmentCenter;
  style.numberOfLines = 0;
  return style;
}

}  // namespace

TransientMessage::TransientMessage(std::string text, CGFloat maximumWidth)
    : text_(std::move(text)) {
  // At least 1 point, so a view narrower than the padding still gives the layout a positive width.
  const CGFloat textWidth = std::max<CGFloat>(maximumWidth - 2 * horizontalPadding, 1);
  const CGSize size = TextLayout(text_, messageStyle(), textWidth).size();
  // Sizes are rounded up to whole points. Example: text 120.3 by 18.2 gives a 153 by 39 panel.
  setFrame(CGRectMake(0, 0, std::ceil(size.width) + 2 * horizontalPadding,
                      std::ceil(size.height) + 2 * verticalPadding));
  setUserInteractionEnabled(false);
}

std::shared_ptr<TransientMessage> TransientMessage::show(UIView& view, std::string text,
                                                         double duration,
                                                         TransientMessagePosition position) {
  const CGRect bounds = view.bounds();
  // Example: a 375-point-wide view gives min(300, 327) = 300.
  const CGFloat maximumWidth = std::min(widestText, CGRectGetWidth(bounds) - 2 * sideMargin);
  auto message = std::make_shared<TransientMessage>(std::move(text), maximumWidth);
  const CGSize size = message->bounds().size;
  const CGFloat x = CGRectGetMidX(bounds) - size.width / 2;
  // With flexible side margins and a flexible top margin, the panel keeps its size and stays
  // centred, or stays at its distance from the bottom, as the view resizes.
  UIViewAutoresizing mask =
      UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
  CGFloat y;
  if (position == TransientMessagePosition::center) {
    y = CGRectGetMidY(bounds) - size.height / 2;
    mask |= UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin;
  } else {
    y = CGRectGetMaxY(bounds) - bottomMargin - size.height;
    mask |= UIViewAutoresizingFlexibleTopMargin;
  }
  message->setFrame(CGRectMake(x, y, size.width, size.height));
  message->setAutoresizingMask(mask);
  message->setAlpha(0);
  view.addSubview(message);

  const std::weak_ptr<TransientMessage> weak = message;
  // The fade-in counts toward the duration. Example: 3 seconds gives a 0.2 s fade-in, 2.8 s fully
  // shown, then a 0.2 s fade-out; a duration under 0.2 waits 0.
  const double shown = std::max(0.0, duration - fadeDuration);
  UIView::animateWithDuration(
      fadeDuration, 0, UIViewAnimationOptionCurveEaseInOut, [&] { message->setAlpha(1); },
      [weak, shown](bool) {
        if (auto self = weak.lock())
          self->fadeOutAfter(shown);
      });
  return message;
}

void TransientMessage::fadeOutAfter(double seconds) {
  // Only a weak pointer goes into the completion, so the pending animation does not keep a
  // detached panel alive.
  const std::weak_ptr<TransientMessage> weak = sharedAs<TransientMessage>();
  UIView::animateWithDuration(
      fadeDuration, seconds, UIViewAnimationOptionCurveEaseInOut, [&] { setAlpha(0); },
      [weak](bool) {
        if (auto self = weak.lock())
          self->removeFromSuperview();
      });
}

void TransientMessage::drawRect(Canvas& canvas, const CGRect& rect) {
  // A rounded panel of black at 0.8 alpha; the text is laid out again at the panel's inner width.
  canvas.fill(rect, UIColor::colorWithWhite(0, 0.8), cornerRadius);
  const CGFloat textWidth = rect.size.width - 2 * horizontalPadding;
  const TextLayout layout(text_, messageStyle(), textWidth);
  layout.draw(canvas,
              CGPointMake(rect.origin.x + horizontalPadding, rect.origin.y + verticalPadding),
              UIColor::whiteColor());
}

}  // namespace platform
