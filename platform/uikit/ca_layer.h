#pragma once

#include <optional>

#include "platform/coregraphics/cg_context.h"
#include "platform/coregraphics/cg_geometry.h"
#include "platform/uikit/ui_color.h"

class UIView;

// The drawing properties that a view's layer carries. Owned by its view; every change asks the
// view to be drawn again.
class CALayer {
 public:
  explicit CALayer(UIView& owner) : owner_(owner) {}
  CALayer(const CALayer&) = delete;
  CALayer& operator=(const CALayer&) = delete;

  CGFloat cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(CGFloat radius);
  CGFloat borderWidth() const { return borderWidth_; }
  void setBorderWidth(CGFloat width);
  // The border is black until a colour is given, as on the phone; a null colour draws none.
  const CGColorRef& borderColor() const { return borderColor_; }
  void setBorderColor(CGColorRef color);
  bool masksToBounds() const { return masksToBounds_; }
  void setMasksToBounds(bool masks);

  // Draws this layer and its sublayers (the owner view's subtree) into `context`, in the
  // context's current transform, as they show on screen at this moment, including where running
  // animations have them. Does nothing without a context.
  void renderInContext(const CGContextRef& context) const;

 private:
  UIView& owner_;
  CGFloat cornerRadius_ = 0;
  CGFloat borderWidth_ = 0;
  CGColorRef borderColor_ = UIColor::blackColor().CGColor();
  bool masksToBounds_ = false;
};
