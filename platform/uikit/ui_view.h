#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/coregraphics/cg_geometry.h"
#include "platform/uikit/animation.h"
#include "platform/uikit/ca_layer.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_key.h"
#include "platform/uikit/ui_responder.h"

class UIWindow;
class UIViewController;
class UIGestureRecognizer;
namespace platform {
class Canvas;
}

using UIViewAutoresizing = std::uint32_t;
inline constexpr UIViewAutoresizing UIViewAutoresizingNone = 0;
inline constexpr UIViewAutoresizing UIViewAutoresizingFlexibleLeftMargin = 1 << 0;
inline constexpr UIViewAutoresizing UIViewAutoresizingFlexibleWidth = 1 << 1;
inline constexpr UIViewAutoresizing UIViewAutoresizingFlexibleRightMargin = 1 << 2;
inline constexpr UIViewAutoresizing UIViewAutoresizingFlexibleTopMargin = 1 << 3;
inline constexpr UIViewAutoresizing UIViewAutoresizingFlexibleHeight = 1 << 4;
inline constexpr UIViewAutoresizing UIViewAutoresizingFlexibleBottomMargin = 1 << 5;

enum UIViewContentMode : long {
  UIViewContentModeScaleToFill = 0,
  UIViewContentModeScaleAspectFit = 1,
  UIViewContentModeScaleAspectFill = 2,
  UIViewContentModeRedraw = 3,
  UIViewContentModeCenter = 4,
  UIViewContentModeTop = 5,
  UIViewContentModeBottom = 6,
  UIViewContentModeLeft = 7,
  UIViewContentModeRight = 8,
  UIViewContentModeTopLeft = 9,
  UIViewContentModeTopRight = 10,
  UIViewContentModeBottomLeft = 11,
  UIViewContentModeBottomRight = 12,
};

using UIViewAnimationOptions = std::uint64_t;
inline constexpr UIViewAnimationOptions UIViewAnimationOptionCurveEaseInOut = 0 << 16;
inline constexpr UIViewAnimationOptions UIViewAnimationOptionCurveEaseIn = 1 << 16;
inline constexpr UIViewAnimationOptions UIViewAnimationOptionCurveEaseOut = 2 << 16;
inline constexpr UIViewAnimationOptions UIViewAnimationOptionCurveLinear = 3 << 16;

// A rectangle of the screen that draws itself and its subviews and receives touches. Parents own
// their subviews; a subview's superview pointer is kept valid by the parent.
class UIView : public UIResponder {
 public:
  UIView();
  explicit UIView(const CGRect& frame);
  ~UIView() override;
  UIView(const UIView&) = delete;
  UIView& operator=(const UIView&) = delete;

  // Geometry. The getters give model values: what was set last, also while an animation moves
  // the drawn (presentation) values towards them.
  CGRect frame() const;
  void setFrame(const CGRect& frame);
  CGRect bounds() const { return bounds_.model(); }
  void setBounds(const CGRect& bounds);
  CGPoint center() const { return center_.model(); }
  void setCenter(const CGPoint& center);
  CGAffineTransform transform() const { return transform_.model(); }
  void setTransform(const CGAffineTransform& transform);
  CGFloat alpha() const { return alpha_.model(); }
  void setAlpha(CGFloat alpha);
  // The frame as drawn at this moment of any running animation.
  CGRect presentationFrame() const;
  CGFloat presentationAlpha() const { return alpha_.presentation(); }

  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden);
  const std::optional<UIColor>& backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::optional<UIColor> color);
  bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
  void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
  bool clipsToBounds() const { return layer_.masksToBounds(); }
  void setClipsToBounds(bool clips) { layer_.setMasksToBounds(clips); }
  CALayer& layer() { return layer_; }
  const CALayer& layer() const { return layer_; }
  UIViewContentMode contentMode() const { return contentMode_; }
  void setContentMode(UIViewContentMode mode);
  UIViewAutoresizing autoresizingMask() const { return autoresizingMask_; }
  void setAutoresizingMask(UIViewAutoresizing mask) { autoresizingMask_ = mask; }
  long tag() const { return tag_; }
  void setTag(long tag) { tag_ = tag; }
  const std::optional<std::string>& accessibilityIdentifier() const { return accessibilityId_; }
  void setAccessibilityIdentifier(std::optional<std::string> identifier) {
    accessibilityId_ = std::move(identifier);
  }

  // The tree.
  UIView* superview() const { return superview_; }
  const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
  void addSubview(const std::shared_ptr<UIView>& view);
  void insertSubviewAtIndex(const std::shared_ptr<UIView>& view, std::size_t index);
  void insertSubviewBelowSubview(const std::shared_ptr<UIView>& view, const UIView* sibling);
  void removeFromSuperview();
  void bringSubviewToFront(const UIView* view);
  void sendSubviewToBack(const UIView* view);
  bool isDescendantOfView(const UIView* view) const;
  std::shared_ptr<UIView> viewWithTag(long tag);
  virtual UIWindow* window() const;

  // Layout: marks are collected and laid out once per frame, before drawing.
  void setNeedsLayout();
  void layoutIfNeeded();
  virtual void layoutSubviews() {}
  virtual CGSize sizeThatFits(const CGSize& size) const;
  void sizeToFit();

  // Drawing.
  void setNeedsDisplay();
  // Draws the view's own content in its bounds' coordinates. Background, border and subviews are
  // drawn around it by the platform.
  virtual void drawRect(platform::Canvas& canvas, const CGRect& rect);
  // Draws the view and its subtree in its own coordinates (without its frame and transform).
  void renderInCanvas(platform::Canvas& canvas);

  CGPoint convertPointToView(const CGPoint& point, const UIView* view) const;
  CGPoint convertPointFromView(const CGPoint& point, const UIView* view) const;
  CGRect convertRectToView(const CGRect& rect, const UIView* view) const;

  // The deepest visible, interactive descendant under `point` (in this view's coordinates).
  virtual UIView* hitTest(const CGPoint& point, UIEvent* event);
  virtual bool pointInside(const CGPoint& point, UIEvent* event) const;

  void addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
  void removeGestureRecognizer(const UIGestureRecognizer* recognizer);
  const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const {
    return recognizers_;
  }
  // Asked before a recogniser tracking a touch on this view recognises; false makes it fail.
  virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer);

  // Scroll-wheel steps (positive: content moves up) under the pointer: whole notches of a wheel,
  // or the small fractions a touchpad sends, `continuous`. A view that scrolls handles them;
  // others pass them to their superview. Returns whether a view took them.
  virtual bool scrollWheel(CGFloat steps, bool continuous = false);

  // A key of a hardware keyboard, offered to the visible, interactive subtree front to back:
  // the first view that answers it (a scroll view for its paging and arrow keys) takes it.
  // Returns whether one did.
  virtual bool keyPressed(const UIKey& key);

  UIResponder* nextResponder() const override;

  // Animations: changes to frame, bounds, center, alpha and transform made inside `animations`
  // move from their drawn values to the new ones over `duration` seconds.
  static void animateWithDuration(double duration, const std::function<void()>& animations);
  static void animateWithDuration(double duration, const std::function<void()>& animations,
                                  std::function<void(bool finished)> completion);
  static void animateWithDuration(double duration, double delay, UIViewAnimationOptions options,
                                  const std::function<void()>& animations,
                                  std::function<void(bool finished)> completion);

  // Platform: moves the presentation values of this subtree to `now`. Returns whether anything
  // drawn changed. `nextChange` is lowered to when something next moves: `now` while a value is
  // on its way (the next frame), the start of a delayed animation, and left alone when all rest.
  // Views with a motion of their own (a scroll view coasting) move it here too.
  virtual bool tickAnimations(double now, double& nextChange);
  // Ends the running animations of this view and its subviews where their model values are;
  // their completions get finished == false. A view that leaves its window does this.
  void endAnimations();
  // The window is torn down: the animations end and their completions are dropped unrun.
  void abandonAnimations();

 protected:
  // The controller whose root view this is; kept valid by the controller.
  friend class UIViewController;
  UIViewController* viewController_ = nullptr;

 private:
  friend class UIWindow;
  void setSuperview(UIView* superview);
  void resizeSubviews(const CGSize& oldSize);
  void drawPlaced(platform::Canvas& canvas);

  platform::AnimatedValue<CGPoint> center_{CGPointZero};
  platform::AnimatedValue<CGRect> bounds_{CGRectZero};
  platform::AnimatedValue<CGFloat> alpha_{1.0};
  platform::AnimatedValue<CGAffineTransform> transform_{CGAffineTransformIdentity};
  CALayer layer_{*this};
  bool hidden_ = false;
  bool userInteractionEnabled_ = true;
  bool needsLayout_ = true;
  std::optional<UIColor> backgroundColor_;
  UIViewContentMode contentMode_ = UIViewContentModeScaleToFill;
  UIViewAutoresizing autoresizingMask_ = UIViewAutoresizingNone;
  long tag_ = 0;
  std::optional<std::string> accessibilityId_;
  UIView* superview_ = nullptr;
  std::vector<std::shared_ptr<UIView>> subviews_;
  std::vector<std::shared_ptr<UIGestureRecognizer>> recognizers_;
};

namespace platform {

// The first visible view of the subtree (depth first, `root` included, hidden or transparent
// subtrees skipped) with this accessibility identifier, as UI tests find controls.
std::shared_ptr<UIView> findViewWithAccessibilityIdentifier(UIView& root,
                                                            std::string_view identifier);

// Where a picture of `contentSize` goes in `bounds` under `mode`.
CGRect contentRect(UIViewContentMode mode, const CGSize& contentSize, const CGRect& bounds);

}  // namespace platform
