/*
 * Constructors for code and for a storyboard archive, both forwarding unchanged to the table cell
 * base.
 */
#include "cells/music_cell.h"

#include "platform/uikit/ns_coder.h"

MusicCell::MusicCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier)
    : UITableViewCell(style, std::move(reuseIdentifier)) {}

MusicCell::MusicCell(NSCoder& coder) : UITableViewCell(coder) {}
