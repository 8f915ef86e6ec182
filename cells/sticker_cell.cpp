/*
 * Both constructors only pass their argument on to the collection-view cell base.
 */
#include "cells/sticker_cell.h"

#include "platform/uikit/ns_coder.h"

StickerCell::StickerCell(const CGRect& frame) : UICollectionViewCell(frame) {}

StickerCell::StickerCell(NSCoder& coder) : UICollectionViewCell(coder) {}
