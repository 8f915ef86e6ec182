/*
 * Draws a shared picture in a view that takes no touches. It maps the picture's orientation onto
 * the drawing layer's turn and places it by the content mode. Setting a different picture marks
 * the view for redraw.
 */
#include "platform/uikit/ui_image_view.h"

#include "platform/drawing/image_drawing.h"
#include "platform/uikit/ui_image.h"

namespace {

// Down and its mirror give 2, Left's give 3 and Right's give 1. The mirrored values set the flag,
// and Up or any unlisted value gives {0, false}.
platform::ImageTurn turnOf(UIImageOrientation orientation) {
  switch (orientation) {
    case UIImageOrientationDown:
      return {2, false};
    case UIImageOrientationLeft:
      return {3, false};
    case UIImageOrientationRight:
      return {1, false};
    case UIImageOrientationUpMirrored:
      return {0, true};
    case UIImageOrientationDownMirrored:
      return {2, true};
    case UIImageOrientationLeftMirrored:
      return {3, true};
    case UIImageOrientationRightMirrored:
      return {1, true};
    default:
      return {0, false};
  }
}

}  // namespace

UIImageView::UIImageView() : UIImageView(CGRectZero) {}

UIImageView::UIImageView(const CGRect& frame) : UIView(frame) {
  setUserInteractionEnabled(false);
}

UIImageView::UIImageView(std::shared_ptr<UIImage> image) : UIImageView(CGRectZero) {
  // The frame is taken from the picture's size in points; a null picture leaves the zero frame.
  if (image)
    setFrame(CGRectMake(0, 0, image->size().width, image->size().height));
  image_ = std::move(image);
}

void UIImageView::setImage(std::shared_ptr<UIImage> image) {
  // Setting the same pointer again skips the redraw.
  if (image == image_)
    return;
  image_ = std::move(image);
  setNeedsDisplay();
}

CGSize UIImageView::sizeThatFits(const CGSize&) const {
  return image_ ? image_->size() : CGSizeZero;
}

void UIImageView::drawRect(platform::Canvas& canvas, const CGRect& rect) {
  // An image without a bitmap draws nothing.
  if (!image_ || !image_->CGImage())
    return;
  platform::drawImage(canvas, *image_->CGImage(), turnOf(image_->imageOrientation()),
                      platform::contentRect(contentMode(), image_->size(), rect));
}
