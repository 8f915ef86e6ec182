#pragma once

#include <memory>
#include <string_view>

#include "platform/coregraphics/cg_geometry.h"
#include "platform/coregraphics/cg_image.h"

// The phone's raw values. The quarter turns (Left, Right and their mirrors) swap width and
// height when the picture is shown.
enum UIImageOrientation : int {
  UIImageOrientationUp = 0,
  UIImageOrientationDown = 1,
  UIImageOrientationLeft = 2,
  UIImageOrientationRight = 3,
  UIImageOrientationUpMirrored = 4,
  UIImageOrientationDownMirrored = 5,
  UIImageOrientationLeftMirrored = 6,
  UIImageOrientationRightMirrored = 7,
};

// An immutable picture: a bitmap with the scale it was made for and how it is to be turned.
// One made without a bitmap is empty: no bitmap, size zero.
class UIImage {
 public:
  UIImage() = default;
  UIImage(CGImageRef cgImage, CGFloat scale, UIImageOrientation orientation);

  // Null when there is no bitmap.
  static std::shared_ptr<UIImage> imageWithCGImage(
      CGImageRef cgImage, CGFloat scale = 1.0,
      UIImageOrientation orientation = UIImageOrientationUp);

  // The picture of that name from the bundle's assets, or null.
  static std::shared_ptr<UIImage> imageNamed(std::string_view name);

  const CGImageRef& CGImage() const { return cgImage_; }
  // In points: the bitmap's pixels divided by the scale, as shown.
  CGSize size() const;
  CGFloat scale() const { return scale_; }
  UIImageOrientation imageOrientation() const { return orientation_; }

 private:
  CGImageRef cgImage_;
  CGFloat scale_ = 1.0;
  UIImageOrientation orientation_ = UIImageOrientationUp;
};
