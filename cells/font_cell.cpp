/*
 * Restyles a font cell's name when its selection is written, reading the state back after the base
 * has stored it.
 */
#include "cells/font_cell.h"

#include "platform/uikit/ns_coder.h"
#include "platform/uikit/ui_label.h"

namespace {

// Components are 8-bit values divided by 255, with alpha 1.
constexpr UIColor kSelectedName = UIColor::colorWithRed(254.0 / 255, 221.0 / 255, 116.0 / 255, 1);
constexpr UIColor kName = UIColor::colorWithRed(20.0 / 255, 20.0 / 255, 20.0 / 255, 1);

}  // namespace

FontCell::FontCell(const CGRect& frame) : UICollectionViewCell(frame) {}

FontCell::FontCell(NSCoder& coder) : UICollectionViewCell(coder) {}

void FontCell::setSelected(bool selected) {
  UICollectionViewCell::setSelected(selected);
  // The state is read back instead of using the argument, so the styling follows what the base
  // stored.
  const bool nowSelected = isSelected();
  // Only deselection resets the transform; a selected cell keeps any transform it was given.
  if (!nowSelected)
    setTransform(CGAffineTransformIdentity);
  // A cell whose name label was never connected has nothing more to restyle.
  if (const auto name = fontLblName())
    name->setTextColor(nowSelected ? kSelectedName : kName);
}
