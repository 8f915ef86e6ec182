#pragma once

#include <optional>
#include <string>

#include "platform/uikit/ui_table_view_cell.h"

// A page of the quote reader: the quote shows in the cell's built-in text label, which the
// storyboard's prototype lays out over the whole page.
class MsgCell : public UITableViewCell {
 public:
  MsgCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier);
};
