/*
 * Both constructors only pass their argument on to the collection-view cell base.
 */
#include "cells/adjust_cell.h"

#include "platform/uikit/ns_coder.h"

AdjustCell::AdjustCell(const CGRect& frame) : UICollectionViewCell(frame) {}

AdjustCell::AdjustCell(NSCoder& coder) : UICollectionViewCell(coder) {}
