#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/touch_dispatcher.h"
#include "platform/uikit/ui_view.h"
#include "platform/uikit/ui_view_controller.h"

class UIWindowScene;

enum UIUserInterfaceStyle : long {
  UIUserInterfaceStyleUnspecified = 0,
  UIUserInterfaceStyleLight = 1,
  UIUserInterfaceStyleDark = 2,
};

// The root of a view tree on the screen. It holds the root view controller and the controllers
// it presents, draws the status bar over them, and is what a host ticks, draws and sends touches
// to.
class UIWindow : public UIView {
 public:
  UIWindow();
  explicit UIWindow(const CGRect& frame);
  // The window owns the animations that run in it: torn down, it ends them and drops their
  // completions unrun, so that nothing they hold (a presenter, the controller it presents)
  // outlives it.
  ~UIWindow() override;

  std::shared_ptr<UIViewController> rootViewController() const { return root_; }
  void setRootViewController(std::shared_ptr<UIViewController> controller);
  void makeKeyAndVisible();
  bool isKeyWindow() const { return key_; }

  UIUserInterfaceStyle overrideUserInterfaceStyle() const { return interfaceStyle_; }
  void setOverrideUserInterfaceStyle(UIUserInterfaceStyle style);
  std::shared_ptr<UIWindowScene> windowScene() const { return scene_.lock(); }
  void setWindowScene(std::weak_ptr<UIWindowScene> scene) { scene_ = std::move(scene); }

  UIWindow* window() const override { return const_cast<UIWindow*>(this); }

  // The status bar's style, as last read from the top visible controller.
  UIStatusBarStyle statusBarStyle() const { return statusBarStyle_; }
  // Reads the style again from the controller now on top.
  void updateStatusBarAppearance();
  static CGFloat statusBarHeight();
  // The time of day the status bar shows; the host keeps it current.
  void setStatusBarTime(std::string text);

  // --- Host interface -------------------------------------------------------------------------
  // Moves animations to `now` (seconds on the run loop's clock).
  void tick(double now);
  bool isAnimating() const { return nextAnimationTime_ < kNever; }
  // When the last tick found that something moves next: its own time while something moves (a
  // frame is wanted), the start of a delayed animation, infinity when everything rests.
  double nextAnimationTime() const { return nextAnimationTime_; }
  // Whether something changed since the last draw.
  bool needsDisplay() const { return needsDisplay_; }
  void markNeedsDisplay() { needsDisplay_ = true; }
  // Lays out what asked for it, then draws the whole window and the status bar.
  void draw(platform::Canvas& canvas);
  void sendTouch(long touchId, UITouchPhase phase, const CGPoint& location, double timestamp);
  // A wheel step at `location`: offered to the view under it and then up its superviews.
  // `continuous`: a touchpad's fraction of a step.
  bool sendScrollWheel(const CGPoint& location, CGFloat steps, bool continuous = false);
  // A key of a hardware keyboard, for what is in front: Escape and Alt+Left are the escape
  // gesture of the root controller (its back control) when nothing is presented over it; other
  // keys go to the front-most view's subtree (a scroll view pages or scrolls). Returns whether
  // something took the key.
  bool sendKey(const UIKey& key);

 private:
  void drawStatusBar(platform::Canvas& canvas) const;

  std::shared_ptr<UIViewController> root_;
  std::weak_ptr<UIWindowScene> scene_;
  UIUserInterfaceStyle interfaceStyle_ = UIUserInterfaceStyleUnspecified;
  UIStatusBarStyle statusBarStyle_ = UIStatusBarStyleDefault;
  std::string statusBarTime_ = "12:00";
  platform::TouchDispatcher dispatcher_{*this};
  bool key_ = false;
  bool needsDisplay_ = true;
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  double nextAnimationTime_ = kNever;
};
