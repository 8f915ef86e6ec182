#pragma once

#include <memory>

#include "platform/uikit/ui_control.h"

enum UIBarStyle : long {
  UIBarStyleDefault = 0,  // light, with tinted controls
  UIBarStyleBlack = 1,    // dark, with white controls
};

// The bar across the top of a navigation controller, under the status bar. It shows a back
// button while there is a screen to go back to.
class UINavigationBar : public UIView {
 public:
  static constexpr CGFloat height = 44;

  UINavigationBar();

  // The navigation controller sets it for the screen a push or pop brings in, as the transition
  // starts: dark for a screen that wants light status-bar content, so that the bar's look
  // changes with the slide, not after it.
  UIBarStyle barStyle() const { return barStyle_; }
  void setBarStyle(UIBarStyle style);

  // The "‹ Back" button; the navigation controller wires it to pop.
  const std::shared_ptr<UIControl>& backButton() const { return backButton_; }
  void setBackButtonVisible(bool visible) { backButton_->setHidden(!visible); }

  void drawRect(platform::Canvas& canvas, const CGRect& rect) override;

 private:
  std::shared_ptr<UIControl> backButton_;
  UIBarStyle barStyle_ = UIBarStyleDefault;
};
