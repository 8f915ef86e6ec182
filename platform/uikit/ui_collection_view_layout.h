#pragma once

#include "platform/foundation/ns_object.h"

class UICollectionView;

// Where a collection view's items go. A layout serves the one collection view it is attached
// to, which keeps the back pointer valid.
class UICollectionViewLayout : public NSObject {
 public:
  UICollectionView* collectionView() const { return collectionView_; }
  // Asks the attached collection view to place its items again at its next layout.
  void invalidateLayout();

 protected:
  UICollectionViewLayout() = default;

 private:
  friend class UICollectionView;
  UICollectionView* collectionView_ = nullptr;
};
