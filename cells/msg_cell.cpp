/*
 * The one constructor passes the style and reuse identifier on to the table cell base.
 */
#include "cells/msg_cell.h"

MsgCell::MsgCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier)
    : UITableViewCell(style, std::move(reuseIdentifier)) {}
