#pragma once

#include <memory>

#include "platform/coregraphics/cg_geometry.h"

// The device's screen: its size in points and how many pixels make a point.
class UIScreen {
 public:
  UIScreen(const CGSize& size, CGFloat scale)
      : bounds_(CGRectMake(0, 0, size.width, size.height)), scale_(scale) {}

  // 375 x 812 points at scale 1 until the application configures it.
  static std::shared_ptr<UIScreen> mainScreen();

  CGRect bounds() const { return bounds_; }
  CGFloat scale() const { return scale_; }

 private:
  CGRect bounds_;
  CGFloat scale_;
};

namespace platform {

// Set by the application from its settings before any window is made.
void configureMainScreen(const CGSize& sizeInPoints, CGFloat scale);

}  // namespace platform
