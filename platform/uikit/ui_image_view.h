#pragma once

#include <memory>

#include "platform/uikit/ui_view.h"

class UIImage;

// Shows a picture placed by the view's content mode. Like the phone's, it takes no touches
// unless told to.
class UIImageView : public UIView {
 public:
  UIImageView();
  explicit UIImageView(const CGRect& frame);
  // Sized to the picture, as initWithImage: does.
  explicit UIImageView(std::shared_ptr<UIImage> image);

  const std::shared_ptr<UIImage>& image() const { return image_; }
  void setImage(std::shared_ptr<UIImage> image);

  CGSize sizeThatFits(const CGSize& size) const override;
  void drawRect(platform::Canvas& canvas, const CGRect& rect) override;

 private:
  std::shared_ptr<UIImage> image_;
};
