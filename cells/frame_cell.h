#pragma once

#include <memory>

#include "platform/uikit/ui_collection_view_cell.h"

class UIImageView;
class UILabel;

// An item of the theme picker's grid: the theme's thumbnail and a sample of its font, in the
// outlets the storyboard's prototype connects. While selected the cell wears a blue border.
class FrameCell : public UICollectionViewCell {
 public:
  explicit FrameCell(const CGRect& frame);
  explicit FrameCell(NSCoder& coder);

  std::shared_ptr<UIImageView> previewImageView() const { return previewImageView_.lock(); }
  void setPreviewImageView(const std::shared_ptr<UIImageView>& view) { previewImageView_ = view; }
  std::shared_ptr<UILabel> fontLbl() const { return fontLbl_.lock(); }
  void setFontLbl(const std::shared_ptr<UILabel>& label) { fontLbl_ = label; }

  // Every write restyles the cell, also one that leaves the state as it was.
  void setSelected(bool selected) override;

 private:
  std::weak_ptr<UIImageView> previewImageView_;
  std::weak_ptr<UILabel> fontLbl_;
};
