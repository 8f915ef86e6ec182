#pragma once

#include <memory>

#include "platform/uikit/ui_collection_view_cell.h"

class UIImageView;
class UILabel;

// A spare grid cell for a storyboard, like MainBtnsCell: a button's picture and its word, in the
// outlets the prototype connects.
class BtnsCell : public UICollectionViewCell {
 public:
  explicit BtnsCell(const CGRect& frame);
  explicit BtnsCell(NSCoder& coder);

  std::shared_ptr<UIImageView> btnImageView() const { return btnImageView_.lock(); }
  void setBtnImageView(const std::shared_ptr<UIImageView>& view) { btnImageView_ = view; }
  std::shared_ptr<UILabel> btnTextLbl() const { return btnTextLbl_.lock(); }
  void setBtnTextLbl(const std::shared_ptr<UILabel>& label) { btnTextLbl_ = label; }

 private:
  std::weak_ptr<UIImageView> btnImageView_;
  std::weak_ptr<UILabel> btnTextLbl_;
};
