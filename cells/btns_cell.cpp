/*
 * Constructors for a frame or a storyboard archive, each passed straight to the base.
 */
#include "cells/btns_cell.h"

#include "platform/uikit/ns_coder.h"

BtnsCell::BtnsCell(const CGRect& frame) : UICollectionViewCell(frame) {}

BtnsCell::BtnsCell(NSCoder& coder) : UICollectionViewCell(coder) {}
