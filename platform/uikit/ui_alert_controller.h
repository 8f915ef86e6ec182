#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/ui_alert_action.h"
#include "platform/uikit/ui_view_controller.h"

namespace platform {
class AlertView;
}

enum UIAlertControllerStyle : long {
  UIAlertControllerStyleActionSheet = 0,
  UIAlertControllerStyleAlert = 1,
};

// A modal alert: presented over the screen that shows it (which stays visible, dimmed, and takes
// no touches meanwhile), fading in and out. A tap on a button dismisses the alert and then runs
// the button's handler, as on the phone. Buttons keep the order they were added in; the phone
// would move a cancel button. The action-sheet style is drawn as an alert.
class UIAlertController : public UIViewController {
  struct Private {};

 public:
  // An absent title or message shows no line, nor does an empty one, but title() and message()
  // tell the two apart.
  static std::shared_ptr<UIAlertController> alertControllerWithTitle(
      std::optional<std::string> title, std::optional<std::string> message,
      UIAlertControllerStyle preferredStyle);

  UIAlertController(Private, std::optional<std::string> title, std::optional<std::string> message,
                    UIAlertControllerStyle preferredStyle);

  void addAction(std::shared_ptr<UIAlertAction> action);
  const std::vector<std::shared_ptr<UIAlertAction>>& actions() const { return actions_; }
  const std::optional<std::string>& title() const { return title_; }
  const std::optional<std::string>& message() const { return message_; }
  UIAlertControllerStyle preferredStyle() const { return preferredStyle_; }

  void loadView() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  void actionTapped(const std::shared_ptr<UIAlertAction>& action);
  platform::AlertView* alertView();

  std::optional<std::string> title_;
  std::optional<std::string> message_;
  UIAlertControllerStyle preferredStyle_;
  std::vector<std::shared_ptr<UIAlertAction>> actions_;
};
