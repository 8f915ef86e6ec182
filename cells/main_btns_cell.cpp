/*
 * Both constructors only pass their argument on to the collection-view cell base.
 */
#include "cells/main_btns_cell.h"

#include "platform/uikit/ns_coder.h"

MainBtnsCell::MainBtnsCell(const CGRect& frame) : UICollectionViewCell(frame) {}

MainBtnsCell::MainBtnsCell(NSCoder& coder) : UICollectionViewCell(coder) {}
