#pragma once

#include <memory>
#include <vector>

#include "platform/uikit/ui_gesture_recognizer.h"
#include "platform/uikit/ui_navigation_bar.h"
#include "platform/uikit/ui_screen_edge_pan_gesture_recognizer.h"
#include "platform/uikit/ui_view_controller.h"

// A stack of screens: the top one shows, a push slides a new one in from the right, a pop slides
// it back out. A left-edge swipe pops while its recogniser is enabled.
class UINavigationController : public UIViewController, public UIGestureRecognizerDelegate {
 public:
  explicit UINavigationController(std::shared_ptr<UIViewController> root);
  UINavigationController(NSCoder& coder, std::shared_ptr<UIViewController> root);
  ~UINavigationController() override;

  void pushViewController(const std::shared_ptr<UIViewController>& controller, bool animated);
  // The controller popped, or null when the root is the only one.
  std::shared_ptr<UIViewController> popViewControllerAnimated(bool animated);
  const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return stack_; }
  std::shared_ptr<UIViewController> topViewController() const {
    return stack_.empty() ? nullptr : stack_.back();
  }
  const std::shared_ptr<UINavigationBar>& navigationBar() const { return bar_; }
  std::shared_ptr<UIGestureRecognizer> interactivePopGestureRecognizer() const {
    return popRecognizer_;
  }

  void loadView() override;
  UIViewController* childViewControllerForStatusBarStyle() const override {
    return topViewController().get();
  }
  bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;
  // The top screen leaves if it has its own way out; otherwise the stack pops, as the bar's
  // back button does. Nothing while sliding or with only the root.
  bool accessibilityPerformEscape() override;

 protected:
  std::vector<UIViewController*> visibleChildren() const override;

 private:
  enum class Direction { forward, back };
  void setRoot(std::shared_ptr<UIViewController> root);
  void transition(const std::shared_ptr<UIViewController>& from,
                  const std::shared_ptr<UIViewController>& to, Direction direction, bool animated);
  // Leaves only the top controller's view and the bar in the container, at rest.
  void settle();
  void handleEdgePan(UIGestureRecognizer* recognizer);
  void showChildView(UIViewController& controller, const UIView* below);

  std::vector<std::shared_ptr<UIViewController>> stack_;
  std::shared_ptr<UINavigationBar> bar_ = std::make_shared<UINavigationBar>();
  std::shared_ptr<UIScreenEdgePanGestureRecognizer> popRecognizer_ =
      std::make_shared<UIScreenEdgePanGestureRecognizer>();
  bool transitioning_ = false;
  // The two controllers of an edge swipe in progress.
  std::shared_ptr<UIViewController> swipeFrom_, swipeTo_;
};
