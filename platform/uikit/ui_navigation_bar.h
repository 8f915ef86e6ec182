#pragma once

#include <memory>

#include "platform/uikit/ui_control.h"

// The bar across the top of a navigation controller, under the status bar. It shows a back
// button while there is a screen to go back to.
class UINavigationBar : public UIView {
 public:
  static constexpr CGFloat height = 44;

  UINavigationBar();

  // The "‹ Back" button; the navigation controller wires it to pop.
  const std::shared_ptr<UIControl>& backButton() const { return backButton_; }
  void setBackButtonVisible(bool visible) { backButton_->setHidden(!visible); }

  void drawRect(platform::Canvas& canvas, const CGRect& rect) override;

 private:
  std::shared_ptr<UIControl> backButton_;
};
