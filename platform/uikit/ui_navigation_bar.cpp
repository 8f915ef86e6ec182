/*
 * Draws the navigation bar's background and bottom hairline and holds a back button as its one
 * subview. The button works out its own width from its laid-out title. The bar style picks dark or
 * light colours for both: the bar reads barStyle_ when it draws, and the button reads its
 * superview's style each time it draws. setBarStyle asks for a redraw only when the style actually
 * changes.
 */
#include "platform/uikit/ui_navigation_bar.h"

#include "platform/drawing/canvas.h"
#include "platform/drawing/text_layout.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_window.h"

namespace {

constexpr const char* backTitle = "\u2039 Back";

// Builds a fresh style each call with the shared 17-point system face. The constructor and
// drawRect both lay out the title with it, so the measured width and the drawn text agree.
platform::TextStyle backTitleStyle() {
  platform::TextStyle style;
  // Kept for the life of the process: the style holds only the font's description.
  static const std::shared_ptr<UIFont> backFont = UIFont::systemFontOfSize(17);
  style.font = backFont->fontFace();
  return style;
}

// The bar's back button: a tinted title that dims while touched.
class BackButton : public UIControl {
 public:
  BackButton() {
    const platform::TextLayout title(backTitle, backTitleStyle(), 0);
    // The width is an 8-point left inset, the title width and 16 points on the right. For example,
    // a 40-point title gives a 64-point button, as tall as the bar.
    setFrame(CGRectMake(0, 0, 8 + title.size().width + 16, UINavigationBar::height));
    setAccessibilityIdentifier("Back");
  }

  void drawRect(platform::Canvas& canvas, const CGRect& rect) override {
    const platform::TextLayout title(backTitle, backTitleStyle(), 0);
    // When the button is not inside a navigation bar, the cast gives null and the light tint is
    // used.
    const auto* bar = dynamic_cast<const UINavigationBar*>(superview());
    const bool dark = bar != nullptr && bar->barStyle() == UIBarStyleBlack;
    const UIColor tint = dark ? UIColor::whiteColor() : UIColor::systemBlueColor();
    // Centres the title vertically. While touched, it draws the same tint at 30% alpha.
    title.draw(canvas, CGPointMake(8, (rect.size.height - title.size().height) / 2),
               isHighlighted() ? tint.colorWithAlphaComponent(0.3) : tint);
  }
};

}  // namespace

// The bar stretches with its superview's width. The button stays hidden until setBackButtonVisible
// shows it.
UINavigationBar::UINavigationBar() : backButton_(std::make_shared<BackButton>()) {
  setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
  backButton_->setHidden(true);
  addSubview(backButton_);
}

void UINavigationBar::setBarStyle(UIBarStyle style) {
  if (style == barStyle_)
    return;
  barStyle_ = style;
  setNeedsDisplay();
}

void UINavigationBar::drawRect(platform::Canvas& canvas, const CGRect& rect) {
  // The bar's background reaches up under the status bar.
  const CGFloat top = UIWindow::statusBarHeight();
  const bool dark = barStyle_ == UIBarStyleBlack;
  // Filling from -top with height plus top covers the status bar too. With a 20-point status bar,
  // the fill spans y from -20 to 44.
  canvas.fill(CGRectMake(0, -top, rect.size.width, rect.size.height + top),
              dark ? UIColor::colorWithWhite(0.08, 1) : UIColor::colorWithWhite(0.97, 1));
  // A half-point line along the bottom edge: white at 30% on a dark bar, black at 30% on a light
  // one.
  canvas.fill(CGRectMake(0, rect.size.height - 0.5, rect.size.width, 0.5),
              UIColor::colorWithWhite(dark ? 1 : 0, 0.3));
}
