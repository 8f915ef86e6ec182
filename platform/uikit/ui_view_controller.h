#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/ui_responder.h"
#include "platform/uikit/ui_view.h"

class NSBundle;
class NSCoder;
class UIStoryboard;
class UINavigationController;
namespace platform {
struct StoryboardScene;
}

enum UIStatusBarStyle : long {
  UIStatusBarStyleDefault = 0,
  UIStatusBarStyleLightContent = 1,
  UIStatusBarStyleDarkContent = 3,
};

enum UIModalPresentationStyle : long {
  UIModalPresentationAutomatic = -2,
  UIModalPresentationNone = -1,
  UIModalPresentationFullScreen = 0,
  UIModalPresentationPageSheet = 1,
  UIModalPresentationFormSheet = 2,
  UIModalPresentationCurrentContext = 3,
  UIModalPresentationCustom = 4,
  UIModalPresentationOverFullScreen = 5,
  UIModalPresentationOverCurrentContext = 6,
  UIModalPresentationPopover = 7,
};

enum UIModalTransitionStyle : long {
  UIModalTransitionStyleCoverVertical = 0,
  UIModalTransitionStyleCrossDissolve = 2,
};

// Manages one screen: its view (loaded once, when first needed), its appearances, and the
// controllers it presents. Containers (the navigation controller) own their children; a
// presenting controller owns the controller it presents until it is dismissed.
class UIViewController : public UIResponder {
 public:
  // The storyboard's way in: the controller keeps the scene, whose builder makes its view.
  explicit UIViewController(NSCoder& coder);
  // The code's way in. There are no nib files here: the view is a plain full-screen view unless
  // loadView is overridden; the name and bundle are kept as given.
  UIViewController(std::optional<std::string> nibName, NSBundle* bundle);
  ~UIViewController() override;

  // The root view, loaded (loadView, then viewDidLoad) on first use.
  std::shared_ptr<UIView> view();
  void setView(std::shared_ptr<UIView> view);
  bool isViewLoaded() const { return view_ != nullptr; }
  void loadViewIfNeeded();

  virtual void loadView();
  virtual void viewDidLoad() {}
  virtual void viewWillAppear(bool /*animated*/) {}
  virtual void viewDidAppear(bool /*animated*/) {}
  virtual void viewWillDisappear(bool /*animated*/) {}
  virtual void viewDidDisappear(bool /*animated*/) {}

  virtual UIStatusBarStyle preferredStatusBarStyle() const { return UIStatusBarStyleDefault; }
  // The "escape" gesture (Escape, Alt+Left on a keyboard): a controller that can leave does what
  // its back control does and returns true. By default nothing leaves.
  virtual bool accessibilityPerformEscape() { return false; }
  // The child whose preferred style the status bar follows instead of this controller's.
  virtual UIViewController* childViewControllerForStatusBarStyle() const { return nullptr; }
  // Makes the window read the status-bar style again.
  void setNeedsStatusBarAppearanceUpdate();

  UIModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
  void setModalPresentationStyle(UIModalPresentationStyle style) {
    modalPresentationStyle_ = style;
  }
  UIModalTransitionStyle modalTransitionStyle() const { return modalTransitionStyle_; }
  void setModalTransitionStyle(UIModalTransitionStyle style) { modalTransitionStyle_ = style; }

  // Shows `controller` over this controller's context (the outermost container), sliding up or
  // fading in when animated, as its transition style says. The completion runs after the presented
  // controller has appeared.
  void presentViewController(const std::shared_ptr<UIViewController>& controller, bool animated,
                             std::function<void()> completion);
  // Dismisses what this controller presented or, when it presents nothing, this controller
  // itself. The presenter lets go of the presented controller when the dismissal ends.
  void dismissViewControllerAnimated(bool animated, std::function<void()> completion);
  std::shared_ptr<UIViewController> presentingViewController() const;
  std::shared_ptr<UIViewController> presentedViewController() const;
  // From the start of its dismissal until it has gone.
  bool isBeingDismissed() const { return beingDismissed_; }

  std::shared_ptr<UIStoryboard> storyboard() const { return storyboard_; }
  const std::optional<std::string>& nibName() const { return nibName_; }
  NSBundle* nibBundle() const { return nibBundle_; }
  std::shared_ptr<UINavigationController> navigationController() const;
  UIViewController* parentViewController() const { return parent_; }

  UIResponder* nextResponder() const override;

  // Platform: appearance transitions, sent by containers, presentations and the window. A
  // controller forwards them to the children that show with it.
  void beginAppearanceTransition(bool appearing, bool animated);
  void endAppearanceTransition();
  // Platform: the controller at the top of this one's presentations and containers, whose
  // style the status bar shows.
  const UIViewController* statusBarController() const;

 protected:
  // Platform: children that appear and disappear with this controller.
  virtual std::vector<UIViewController*> visibleChildren() const { return {}; }
  void adoptChild(UIViewController& child) { child.parent_ = this; }
  void releaseChild(UIViewController& child) { child.parent_ = nullptr; }
  // Whether the controller is on screen or on its way there.
  bool isAppearing() const {
    return appearance_ == Appearance::appearing || appearance_ == Appearance::appeared;
  }
  // Re-reads the status-bar style of the window this controller's view is in.
  void updateWindowStatusBar();

 private:
  enum class Appearance { disappeared, appearing, appeared, disappearing };
  UIViewController* presentationContext();

  std::shared_ptr<UIView> view_;
  std::shared_ptr<UIStoryboard> storyboard_;
  std::shared_ptr<const platform::StoryboardScene> scene_;
  std::optional<std::string> nibName_;
  NSBundle* nibBundle_ = nullptr;
  UIModalPresentationStyle modalPresentationStyle_ = UIModalPresentationAutomatic;
  UIModalTransitionStyle modalTransitionStyle_ = UIModalTransitionStyleCoverVertical;
  UIViewController* parent_ = nullptr;  // kept valid by the parent, which owns this controller
  std::shared_ptr<UIViewController> presented_;
  std::weak_ptr<UIViewController> presenting_;
  Appearance appearance_ = Appearance::disappeared;
  bool appearanceAnimated_ = false;
  bool presentationMoving_ = false;
  bool beingDismissed_ = false;
};
