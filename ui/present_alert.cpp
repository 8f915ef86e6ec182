#include "ui/present_alert.h"

#include "platform/foundation/ns_log.h"
#include "platform/uikit/ui_alert_controller.h"

void presentAlert(UIViewController& presenter, std::optional<std::string> title,
                  std::optional<std::string> message,
                  const std::vector<std::optional<std::string>>& buttonTitles,
                  const std::vector<UIAlertAction::Handler>& handlers) {
  const auto alert = UIAlertController::alertControllerWithTitle(
      std::move(title), std::move(message), UIAlertControllerStyleAlert);
  if (!buttonTitles.empty()) {
    // Callers pass a handler for every button. One that does not still gets every button, those
    // without a handler only closing the alert, rather than an alert short of buttons.
    if (handlers.size() < buttonTitles.size())
      NSLog(
          "presentAlert: %zu button titles but only %zu handlers; the buttons without one only "
          "close the alert.",
          buttonTitles.size(), handlers.size());
    for (std::size_t i = 0; i < buttonTitles.size(); ++i) {
      alert->addAction(UIAlertAction::actionWithTitle(buttonTitles[i], UIAlertActionStyleDefault,
                                                      i < handlers.size() ? handlers[i] : nullptr));
    }
  }
  presenter.presentViewController(alert, true, nullptr);
}
