/*
 * Builds each cell with a content view that fills its bounds, whether the cell comes from a frame
 * or from an archive, and keeps that view filling the cell at every layout.
 */
#include "platform/uikit/ui_collection_view_cell.h"

namespace {

std::shared_ptr<UIView> makeContentView(const CGRect& bounds) {
  auto view = std::make_shared<UIView>(bounds);
  view->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  return view;
}

}  // namespace

UICollectionViewCell::UICollectionViewCell(const CGRect& frame)
    : UICollectionReusableView(frame), contentView_(makeContentView(bounds())) {
  addSubview(contentView_);
}

UICollectionViewCell::UICollectionViewCell(NSCoder& coder)
    : UICollectionReusableView(coder), contentView_(makeContentView(bounds())) {
  addSubview(contentView_);
}

void UICollectionViewCell::layoutSubviews() {
  // The frame is set again on each layout, so the content view matches the cell's bounds even
  // after the cell is resized.
  contentView_->setFrame(bounds());
}
