/*
 * Wraps a bitmap with its scale and orientation, and reports its size in points.
 */
#include "platform/uikit/ui_image.h"

#include <utility>

UIImage::UIImage(CGImageRef cgImage, CGFloat scale, UIImageOrientation orientation)
    : cgImage_(std::move(cgImage)), scale_(scale), orientation_(orientation) {}

std::shared_ptr<UIImage> UIImage::imageWithCGImage(CGImageRef cgImage, CGFloat scale,
                                                   UIImageOrientation orientation) {
  // A null bitmap gives no image at all rather than an empty one.
  if (!cgImage) {
    return nullptr;
  }
  return std::make_shared<UIImage>(std::move(cgImage), scale, orientation);
}

CGSize UIImage::size() const {
  if (!cgImage_) {
    return CGSizeZero;
  }
  // Size is pixels over scale, with width and height swapped for the quarter turns: 200 × 100
  // pixels at scale 2, oriented Left, give 50 × 100 points.
  const CGFloat width = static_cast<CGFloat>(cgImage_->width()) / scale_;
  const CGFloat height = static_cast<CGFloat>(cgImage_->height()) / scale_;
  switch (orientation_) {
    case UIImageOrientationLeft:
    case UIImageOrientationRight:
    case UIImageOrientationLeftMirrored:
    case UIImageOrientationRightMirrored:
      return {height, width};
    default:
      return {width, height};
  }
}
