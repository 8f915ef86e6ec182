/*
 * Fixes the flow layout's spacings and direction when it is built, and derives the square item
 * size from the collection view's width each time it is asked.
 */
#include "cells/custom_image_layout.h"

#include "platform/uikit/ns_coder.h"
#include "platform/uikit/ui_collection_view.h"

customImageLayout::customImageLayout() {
  setUp();
}

customImageLayout::customImageLayout(NSCoder& coder) : UICollectionViewFlowLayout(coder) {
  // When decoding failed, the fixed spacings and direction are not applied.
  if (!coder.error())
    setUp();
}

void customImageLayout::setUp() {
  setMinimumInteritemSpacing(5);
  setMinimumLineSpacing(5);
  setScrollDirection(UICollectionViewScrollDirectionVertical);
}

CGSize customImageLayout::itemSize() const {
  const UICollectionView* view = collectionView();
  if (view == nullptr)
    return CGSizeZero;
  // For example, a 320-point-wide view with 3 columns gives (320 - 2) / 3 = 106 points a side.
  const CGFloat side = squareItemSide(CGRectGetWidth(view->frame()), numberOfColumns_);
  return CGSizeMake(side, side);
}

void customImageLayout::setItemSize(const CGSize&) {}
