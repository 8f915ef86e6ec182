#include "platform/uikit/ca_layer.h"

#include <utility>

#include "platform/uikit/ui_view.h"

void CALayer::setCornerRadius(CGFloat radius) {
  cornerRadius_ = radius;
  owner_.setNeedsDisplay();
}

void CALayer::setBorderWidth(CGFloat width) {
  borderWidth_ = width;
  owner_.setNeedsDisplay();
}

void CALayer::setBorderColor(CGColorRef color) {
  borderColor_ = std::move(color);
  owner_.setNeedsDisplay();
}

void CALayer::setMasksToBounds(bool masks) {
  masksToBounds_ = masks;
  owner_.setNeedsDisplay();
}
