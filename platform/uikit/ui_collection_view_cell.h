#pragma once

#include <memory>

#include "platform/uikit/ui_collection_reusable_view.h"

// One item of a collection view. What it shows goes into its content view, which fills it. The
// collection view marks the cell of the selected item selected; a cell restyles itself by
// overriding setSelected.
class UICollectionViewCell : public UICollectionReusableView {
 public:
  UICollectionViewCell() : UICollectionViewCell(CGRectZero) {}
  explicit UICollectionViewCell(const CGRect& frame);
  explicit UICollectionViewCell(NSCoder& coder);

  const std::shared_ptr<UIView>& contentView() const { return contentView_; }

  virtual bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected) { selected_ = selected; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<UIView> contentView_;
  bool selected_ = false;
};
