#pragma once

#include <memory>

#include "platform/uikit/ui_collection_view_cell.h"

class UIImageView;

// A spare grid cell for a storyboard showing a sticker. Unlike an outlet, it holds its image
// view: the view lives as long as the cell or until another is set. Selection and reuse leave
// it alone.
class StickerCell : public UICollectionViewCell {
 public:
  explicit StickerCell(const CGRect& frame);
  explicit StickerCell(NSCoder& coder);

  const std::shared_ptr<UIImageView>& stickerImageView() const { return stickerImageView_; }
  void setStickerImageView(std::shared_ptr<UIImageView> view) {
    stickerImageView_ = std::move(view);
  }

 private:
  std::shared_ptr<UIImageView> stickerImageView_;
};
