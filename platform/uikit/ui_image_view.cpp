#include "platform/uikit/ui_image_view.h"

#include "platform/uikit/image_drawing.h"
#include "platform/uikit/ui_image.h"

UIImageView::UIImageView() : UIImageView(CGRectZero) {}

UIImageView::UIImageView(const CGRect& frame) : UIView(frame) {
  setUserInteractionEnabled(false);
}

UIImageView::UIImageView(std::shared_ptr<UIImage> image) : UIImageView(CGRectZero) {
  if (image)
    setFrame(CGRectMake(0, 0, image->size().width, image->size().height));
  image_ = std::move(image);
}

void UIImageView::setImage(std::shared_ptr<UIImage> image) {
  if (image == image_)
    return;
  image_ = std::move(image);
  setNeedsDisplay();
}

CGSize UIImageView::sizeThatFits(const CGSize&) const {
  return image_ ? image_->size() : CGSizeZero;
}

void UIImageView::drawRect(platform::Canvas& canvas, const CGRect& rect) {
  if (!image_)
    return;
  platform::drawImage(canvas, *image_, platform::contentRect(contentMode(), image_->size(), rect));
}
