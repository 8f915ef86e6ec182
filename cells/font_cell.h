#pragma once

#include <memory>

#include "platform/uikit/ui_collection_view_cell.h"

class UILabel;

// A spare grid cell for a storyboard showing a font's name. Selected, the name turns warm
// yellow; deselected, it turns near-black and the cell loses any transform it was given.
class FontCell : public UICollectionViewCell {
 public:
  explicit FontCell(const CGRect& frame);
  explicit FontCell(NSCoder& coder);

  std::shared_ptr<UILabel> fontLblName() const { return fontLblName_.lock(); }
  void setFontLblName(const std::shared_ptr<UILabel>& label) { fontLblName_ = label; }
  std::shared_ptr<UILabel> oppositeLbl() const { return oppositeLbl_.lock(); }
  void setOppositeLbl(const std::shared_ptr<UILabel>& label) { oppositeLbl_ = label; }

  // Every write restyles the cell, also one that leaves the state as it was.
  void setSelected(bool selected) override;

 private:
  std::weak_ptr<UILabel> fontLblName_;
  std::weak_ptr<UILabel> oppositeLbl_;
};
