#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/ui_table_view_cell.h"

class UIImageView;

// A row of the category list: the category's picture, in the image view the storyboard's
// prototype connects.
class CatCell : public UITableViewCell {
 public:
  CatCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier);

  std::shared_ptr<UIImageView> catImgView() const { return catImgView_.lock(); }
  void setCatImgView(const std::shared_ptr<UIImageView>& view) { catImgView_ = view; }

 private:
  std::weak_ptr<UIImageView> catImgView_;
};
