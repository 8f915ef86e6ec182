#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/ui_alert_action.h"
#include "platform/uikit/ui_view.h"

namespace platform {

// What an alert controller shows: a dimming layer over the whole window, which takes every touch
// so that nothing behind the alert does, and a centred card with the title, the message and one
// button per action, in the order the actions were added.
class AlertView : public UIView {
 public:
  static constexpr CGFloat cardWidth = 270;
  static constexpr CGFloat buttonHeight = 44;

  using ActionTapped = std::function<void(const std::shared_ptr<UIAlertAction>& action)>;

  AlertView(const CGRect& frame, std::optional<std::string> title,
            std::optional<std::string> message, ActionTapped tapped);
  ~AlertView() override;

  void addAction(const std::shared_ptr<UIAlertAction>& action);
  // Buttons take taps only while enabled; the dimming layer takes touches either way.
  void setButtonsEnabled(bool enabled);
  bool buttonsEnabled() const;

  // The card, laid out at the next layout pass.
  std::shared_ptr<UIView> card() const;

  void layoutSubviews() override;
  UIView* hitTest(const CGPoint& point, UIEvent* event) override;

 private:
  class Card;
  class Button;

  std::shared_ptr<Card> card_;
  std::vector<std::shared_ptr<Button>> buttons_;
  ActionTapped tapped_;
};

}  // namespace platform
