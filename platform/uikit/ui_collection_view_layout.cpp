/*
 * Forwards an invalidation to the attached collection view; an unattached layout ignores it.
 */
#include "platform/uikit/ui_collection_view_layout.h"

#include "platform/uikit/ui_collection_view.h"

void UICollectionViewLayout::invalidateLayout() {
  if (collectionView_ != nullptr)
    collectionView_->layoutDidChange();
}
