/*
 * Builds a reusable view from a frame, or from an archive's frame and reuse identifier.
 */
#include "platform/uikit/ui_collection_reusable_view.h"

#include "platform/uikit/ns_coder.h"

UICollectionReusableView::UICollectionReusableView(const CGRect& frame) : UIView(frame) {}

UICollectionReusableView::UICollectionReusableView(NSCoder& coder)
    : UIView(coder.decodeCGRectForKey("frame")),
      reuseIdentifier_(coder.decodeStringForKey("reuseIdentifier")) {}
