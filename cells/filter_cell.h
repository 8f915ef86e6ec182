#pragma once

#include <optional>
#include <string>

#include "platform/uikit/ui_table_view_cell.h"

// A spare table cell for a storyboard, a row of a filter list; it adds nothing to the base.
class filterCell : public UITableViewCell {
 public:
  filterCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier);
  explicit filterCell(NSCoder& coder);
};
