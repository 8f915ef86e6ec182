#pragma once

#include "platform/coregraphics/cg_geometry.h"
#include "platform/uikit/ui_collection_view_layout.h"
#include "platform/uikit/ui_edge_insets.h"

class NSCoder;

enum UICollectionViewScrollDirection : long {
  UICollectionViewScrollDirectionVertical = 0,
  UICollectionViewScrollDirectionHorizontal = 1,
};

// Items in lines: left to right, a new line when the next item would pass the section's right
// inset, lines one under the other. The collection view's flow-layout delegate may answer any
// of these values per section or per item; what it does not answer comes from here. Collection
// views here scroll vertically: a horizontal direction is kept as set but laid out vertically.
class UICollectionViewFlowLayout : public UICollectionViewLayout {
 public:
  UICollectionViewFlowLayout() = default;
  // From a storyboard archive: each setting that the archive holds replaces its default.
  explicit UICollectionViewFlowLayout(NSCoder& coder);

  virtual CGSize itemSize() const { return itemSize_; }
  virtual void setItemSize(const CGSize& size);
  CGFloat minimumLineSpacing() const { return minimumLineSpacing_; }
  void setMinimumLineSpacing(CGFloat spacing);
  CGFloat minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
  void setMinimumInteritemSpacing(CGFloat spacing);
  UIEdgeInsets sectionInset() const { return sectionInset_; }
  void setSectionInset(const UIEdgeInsets& insets);
  UICollectionViewScrollDirection scrollDirection() const { return scrollDirection_; }
  void setScrollDirection(UICollectionViewScrollDirection direction);
  // Room kept for a section's header and footer views.
  CGSize headerReferenceSize() const { return headerReferenceSize_; }
  void setHeaderReferenceSize(const CGSize& size);
  CGSize footerReferenceSize() const { return footerReferenceSize_; }
  void setFooterReferenceSize(const CGSize& size);

 private:
  CGSize itemSize_{50, 50};
  CGFloat minimumLineSpacing_ = 10;
  CGFloat minimumInteritemSpacing_ = 10;
  UIEdgeInsets sectionInset_;
  UICollectionViewScrollDirection scrollDirection_ = UICollectionViewScrollDirectionVertical;
  CGSize headerReferenceSize_ = CGSizeZero;
  CGSize footerReferenceSize_ = CGSizeZero;
};
