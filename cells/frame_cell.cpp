/*
 * Styles the content view's layer each time the selection is written: a rounded blue border while
 * selected, no border otherwise.
 */
#include "cells/frame_cell.h"

#include "platform/uikit/ns_coder.h"
#include "ui/ui_color_hex.h"

namespace {

constexpr CGFloat kSelectedCornerRadius = 5;
constexpr CGFloat kSelectedBorderWidth = 2;

}  // namespace

FrameCell::FrameCell(const CGRect& frame) : UICollectionViewCell(frame) {}

FrameCell::FrameCell(NSCoder& coder) : UICollectionViewCell(coder) {}

void FrameCell::setSelected(bool selected) {
  UICollectionViewCell::setSelected(selected);
  // The content view is dereferenced without a check, so the cell must have one.
  CALayer& layer = contentView()->layer();
  // The transform is reset on both selection and deselection, before the layer is styled.
  setTransform(CGAffineTransformIdentity);
  if (isSelected()) {
    layer.setCornerRadius(kSelectedCornerRadius);
    layer.setBorderWidth(kSelectedBorderWidth);
    // The colour is built from its hex string on every selecting write, at full alpha.
    layer.setBorderColor(colorWithHexString("42b1ff", 1).CGColor());
  } else {
    // The corner radius stays as it is: only the border goes.
    layer.setBorderWidth(0);
    layer.setBorderColor(UIColor::clearColor().CGColor());
  }
}
