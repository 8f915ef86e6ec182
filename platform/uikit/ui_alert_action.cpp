/*
 * Builds alert buttons through a factory that returns each action in a shared pointer, which
 * alerts and tap callbacks then hold. The constructor's first argument is a private tag that
 * outside code cannot name.
 */
#include "platform/uikit/ui_alert_action.h"

std::shared_ptr<UIAlertAction> UIAlertAction::actionWithTitle(std::optional<std::string> title,
                                                              UIAlertActionStyle style,
                                                              Handler handler) {
  return std::make_shared<UIAlertAction>(Private{}, std::move(title), style, std::move(handler));
}

UIAlertAction::UIAlertAction(Private, std::optional<std::string> title, UIAlertActionStyle style,
                             Handler handler)
    : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}
