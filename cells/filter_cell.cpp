/*
 * Constructors for code and for a storyboard archive, both forwarding unchanged to the table cell
 * base.
 */
#include "cells/filter_cell.h"

#include "platform/uikit/ns_coder.h"

filterCell::filterCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier)
    : UITableViewCell(style, std::move(reuseIdentifier)) {}

filterCell::filterCell(NSCoder& coder) : UITableViewCell(coder) {}
