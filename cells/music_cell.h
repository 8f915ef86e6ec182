#pragma once

#include <optional>
#include <string>

#include "platform/uikit/ui_table_view_cell.h"

// A spare table cell for a storyboard, a row of a music list; it adds nothing to the base.
class MusicCell : public UITableViewCell {
 public:
  MusicCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier);
  explicit MusicCell(NSCoder& coder);
};
