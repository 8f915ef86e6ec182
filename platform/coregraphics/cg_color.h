#pragma once

#include <memory>

#include "platform/coregraphics/cg_geometry.h"

// A colour as Core Graphics hands it around: red, green, blue and alpha in the device RGB space,
// not premultiplied, shared and immutable.
class CGColor {
 public:
  constexpr CGColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha)
      : red_(red), green_(green), blue_(blue), alpha_(alpha) {}

  constexpr CGFloat red() const { return red_; }
  constexpr CGFloat green() const { return green_; }
  constexpr CGFloat blue() const { return blue_; }
  constexpr CGFloat alpha() const { return alpha_; }

  friend constexpr bool operator==(const CGColor&, const CGColor&) = default;

 private:
  CGFloat red_, green_, blue_, alpha_;
};

using CGColorRef = std::shared_ptr<const CGColor>;

inline CGColorRef CGColorCreateSRGB(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
  return std::make_shared<const CGColor>(red, green, blue, alpha);
}

// Equal components; two null colours are equal too.
inline bool CGColorEqualToColor(const CGColorRef& a, const CGColorRef& b) {
  return a == b || (a && b && *a == *b);
}

inline CGFloat CGColorGetAlpha(const CGColorRef& color) {
  return color ? color->alpha() : 0;
}
