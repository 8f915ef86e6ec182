/*
 * Runs a modal alert. The controller keeps the actions, builds the alert view when its view loads,
 * and turns a button tap into a dismissal followed by that action's handler. The view's
 * buttons-enabled flag gates every tap. It is off from loading until the alert has appeared, and
 * off again once a tap is accepted or the alert starts to leave.
 */
#include "platform/uikit/ui_alert_controller.h"

#include "platform/uikit/alert_view.h"
#include "platform/uikit/ui_screen.h"

std::shared_ptr<UIAlertController> UIAlertController::alertControllerWithTitle(
    std::optional<std::string> title, std::optional<std::string> message,
    UIAlertControllerStyle preferredStyle) {
  return std::make_shared<UIAlertController>(Private{}, std::move(title), std::move(message),
                                             preferredStyle);
}

UIAlertController::UIAlertController(Private, std::optional<std::string> title,
                                     std::optional<std::string> message,
                                     UIAlertControllerStyle preferredStyle)
    : UIViewController(std::nullopt, nullptr),
      title_(std::move(title)),
      message_(std::move(message)),
      preferredStyle_(preferredStyle) {
  // Over full screen leaves the presenting screen beneath the alert, and cross-dissolve gives the
  // fade in and out.
  setModalPresentationStyle(UIModalPresentationOverFullScreen);
  setModalTransitionStyle(UIModalTransitionStyleCrossDissolve);
}

void UIAlertController::addAction(std::shared_ptr<UIAlertAction> action) {
  if (!action)
    return;
  actions_.push_back(action);
  // Actions added after the view exists go straight to it; before that, loadView copies them from
  // actions_.
  if (platform::AlertView* view = alertView())
    view->addAction(action);
}

void UIAlertController::loadView() {
  // The view's tap callback holds the controller weakly, so the view does not keep its owner
  // alive, and a tap after the controller is gone does nothing.
  std::weak_ptr<UIAlertController> weak = sharedAs<UIAlertController>();
  auto view =
      std::make_shared<platform::AlertView>(UIScreen::mainScreen()->bounds(), title_, message_,
                                            [weak](const std::shared_ptr<UIAlertAction>& action) {
                                              if (auto controller = weak.lock())
                                                controller->actionTapped(action);
                                            });
  // Buttons wait until the alert has faded in.
  view->setButtonsEnabled(false);
  for (const auto& action : actions_)
    view->addAction(action);
  setView(std::move(view));
}

void UIAlertController::viewDidAppear(bool) {
  if (platform::AlertView* view = alertView())
    view->setButtonsEnabled(true);
}

void UIAlertController::viewWillDisappear(bool) {
  if (platform::AlertView* view = alertView())
    view->setButtonsEnabled(false);
}

platform::AlertView* UIAlertController::alertView() {
  // Gives null before the view loads, so asking does not force a load, and null if the view is of
  // some other kind.
  return isViewLoaded() ? dynamic_cast<platform::AlertView*>(view().get()) : nullptr;
}

void UIAlertController::actionTapped(const std::shared_ptr<UIAlertAction>& action) {
  platform::AlertView* view = alertView();
  // One tap decides: later taps, and taps while the alert goes away, do nothing.
  if (view == nullptr || !view->buttonsEnabled())
    return;
  view->setButtonsEnabled(false);
  // The handler runs only once dismissal has finished; the lambda holds the action's shared
  // pointer so the action lives until then.
  dismissViewControllerAnimated(true, [action] {
    if (action->handler())
      action->handler()(*action);
  });
}
