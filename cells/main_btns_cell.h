#pragma once

#include <memory>

#include "platform/uikit/ui_collection_view_cell.h"

class UIImageView;
class UILabel;

// A spare grid cell for a storyboard: a button's picture and its word, in the outlets the
// prototype connects.
class MainBtnsCell : public UICollectionViewCell {
 public:
  explicit MainBtnsCell(const CGRect& frame);
  explicit MainBtnsCell(NSCoder& coder);

  std::shared_ptr<UIImageView> btnImageView() const { return btnImageView_.lock(); }
  void setBtnImageView(const std::shared_ptr<UIImageView>& view) { btnImageView_ = view; }
  std::shared_ptr<UILabel> btnTextLbl() const { return btnTextLbl_.lock(); }
  void setBtnTextLbl(const std::shared_ptr<UILabel>& label) { btnTextLbl_ = label; }

 private:
  std::weak_ptr<UIImageView> btnImageView_;
  std::weak_ptr<UILabel> btnTextLbl_;
};
