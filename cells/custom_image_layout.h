#pragma once

#include "platform/uikit/ui_collection_view_flow_layout.h"

// A spare flow layout for a storyboard: square items, numberOfColumns to the width of the
// collection view, one point taken off for each gap between columns; spacings of 5 and the
// vertical direction, whatever an archive held. The item size is computed on every ask and
// cannot be set.
class customImageLayout : public UICollectionViewFlowLayout {
 public:
  customImageLayout();
  explicit customImageLayout(NSCoder& coder);

  CGFloat numberOfColumns() const { return numberOfColumns_; }
  void setNumberOfColumns(CGFloat columns) { numberOfColumns_ = columns; }

  // (W - (numberOfColumns - 1)) / numberOfColumns square, W the width of the collection view's
  // frame; no rounding and no lower bound. Zero while no collection view is attached.
  CGSize itemSize() const override;
  void setItemSize(const CGSize& size) override;

 private:
  void setUp();

  CGFloat numberOfColumns_ = 3;
};

// The side of a square item when `columns` of them share `width`, a point between neighbours.
constexpr CGFloat squareItemSide(CGFloat width, CGFloat columns) {
  return (width - (columns - 1)) / columns;
}
