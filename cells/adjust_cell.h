#pragma once

#include <memory>

#include "platform/uikit/ui_collection_view_cell.h"

class UIImageView;
class UILabel;

// A spare grid cell for a storyboard: an adjustment's picture and name, in the outlets the
// prototype connects.
class AdjustCell : public UICollectionViewCell {
 public:
  explicit AdjustCell(const CGRect& frame);
  explicit AdjustCell(NSCoder& coder);

  std::shared_ptr<UIImageView> adjustImageView() const { return adjustImageView_.lock(); }
  void setAdjustImageView(const std::shared_ptr<UIImageView>& view) { adjustImageView_ = view; }
  std::shared_ptr<UILabel> adjustLblName() const { return adjustLblName_.lock(); }
  void setAdjustLblName(const std::shared_ptr<UILabel>& label) { adjustLblName_ = label; }

 private:
  std::weak_ptr<UIImageView> adjustImageView_;
  std::weak_ptr<UILabel> adjustLblName_;
};
