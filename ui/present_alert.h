#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/ui_alert_action.h"

class UIViewController;

// Presents from `presenter`, animated, an alert with `title` and `message` (absent: no title or
// no message) and one default-style button per entry of `buttonTitles`, in order. Each button
// gets the handler at its own index in `handlers`; an empty handler only closes the alert, and
// handlers past the last title are ignored.
void presentAlert(UIViewController& presenter, std::optional<std::string> title,
                  std::optional<std::string> message,
                  const std::vector<std::optional<std::string>>& buttonTitles,
                  const std::vector<UIAlertAction::Handler>& handlers);
