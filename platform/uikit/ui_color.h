#pragma once

#include "platform/coregraphics/cg_color.h"
#include "platform/coregraphics/cg_geometry.h"
#include "platform/drawing/color.h"

// A colour as red, green, blue and alpha components, not premultiplied. Components outside [0, 1]
// are kept as given, as the phone's extended-range colours keep them; drawing clamps them. A
// value: views that may have no colour hold a std::optional<UIColor>.
class UIColor {
 public:
  constexpr UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha)
      : red_(red), green_(green), blue_(blue), alpha_(alpha) {}

  static constexpr UIColor colorWithRed(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    return {red, green, blue, alpha};
  }
  static constexpr UIColor colorWithWhite(CGFloat white, CGFloat alpha) {
    return {white, white, white, alpha};
  }
  static constexpr UIColor whiteColor() { return {1, 1, 1, 1}; }
  static constexpr UIColor blackColor() { return {0, 0, 0, 1}; }
  static constexpr UIColor clearColor() { return {0, 0, 0, 0}; }
  static constexpr UIColor lightGrayColor() { return colorWithWhite(2.0 / 3.0, 1); }
  static constexpr UIColor darkGrayColor() { return colorWithWhite(1.0 / 3.0, 1); }
  // The tint of buttons and bar items.
  static constexpr UIColor systemBlueColor() { return {0, 122.0 / 255, 1, 1}; }

  constexpr CGFloat red() const { return red_; }
  constexpr CGFloat green() const { return green_; }
  constexpr CGFloat blue() const { return blue_; }
  constexpr CGFloat alpha() const { return alpha_; }

  // The same colour as Core Graphics takes it (a layer's border colour).
  CGColorRef CGColor() const { return CGColorCreateSRGB(red_, green_, blue_, alpha_); }
  static constexpr UIColor colorWithCGColor(const ::CGColor& color) {
    return {color.red(), color.green(), color.blue(), color.alpha()};
  }

  constexpr UIColor colorWithAlphaComponent(CGFloat alpha) const {
    return {red_, green_, blue_, alpha};
  }

  // What the canvas paints with.
  constexpr operator platform::Color() const { return {red_, green_, blue_, alpha_}; }

  friend constexpr bool operator==(const UIColor&, const UIColor&) = default;

 private:
  CGFloat red_, green_, blue_, alpha_;
};
