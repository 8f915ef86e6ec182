/*
 * The one constructor passes the style and reuse identifier on to the table cell base.
 */
#include "cells/cat_cell.h"

CatCell::CatCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier)
    : UITableViewCell(style, std::move(reuseIdentifier)) {}
