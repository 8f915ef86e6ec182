#pragma once

#include <memory>

#include "platform/coregraphics/cg_geometry.h"

class UIView;

// The one constraint the screens need: a view's bottom edge held against its superview's
// bottom edge. The superview's bottom lies `constant` points below the view's, so a negative
// constant pushes the view down past the superview's bottom. Changing the constant asks the
// superview for layout; the layout of the view that holds the constraint applies it, so a
// layoutIfNeeded inside an animation block moves the view smoothly, as on the phone.
class NSLayoutConstraint {
 public:
  NSLayoutConstraint(std::weak_ptr<UIView> item, CGFloat constant);

  CGFloat constant() const { return constant_; }
  void setConstant(CGFloat constant);
  std::shared_ptr<UIView> firstItem() const { return item_.lock(); }

  // Moves the item so that the constraint holds; its size and horizontal place stay. Nothing
  // happens while the item is gone or has no superview.
  void apply() const;

 private:
  std::weak_ptr<UIView> item_;
  CGFloat constant_;
};
