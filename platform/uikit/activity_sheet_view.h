#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/uikit/ui_view.h"

class UIButton;
class UILabel;

namespace platform {

// What an activity controller shows: a dimmed backdrop over the window and, at the bottom, a
// card with the shared text and one row per thing this desktop can do with it, and a Cancel
// card under it. A tap on the backdrop counts as Cancel.
class ActivitySheetView : public UIView {
 public:
  static constexpr CGFloat maximumWidth = 414;
  static constexpr CGFloat rowHeight = 56;

  struct Choices {
    std::function<void()> copy;
    std::function<void()> mail;
    std::function<void()> cancel;
  };

  ActivitySheetView(const CGRect& frame, const std::string& text, Choices choices);

  // The sheet is centred on this x (window coordinates) where the screen is wide enough.
  void setAnchorX(CGFloat x) {
    anchorX_ = x;
    setNeedsLayout();
  }
  // Moves the cards below the bottom edge (hidden) or to their place.
  void setSheetShown(bool shown);
  // Buttons and backdrop take taps only while enabled.
  void setChoicesEnabled(bool enabled);
  // The card holding the text and the rows.
  const std::shared_ptr<UIView>& sheet() const { return sheet_; }

  void layoutSubviews() override;
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;

 private:
  std::shared_ptr<UIView> sheet_;
  std::shared_ptr<UILabel> text_;
  std::shared_ptr<UIButton> copy_;
  std::shared_ptr<UIButton> mail_;
  std::shared_ptr<UIButton> cancel_;
  Choices choices_;
  CGFloat anchorX_ = -1;
  bool shown_ = true;
  bool enabled_ = true;
};

}  // namespace platform
