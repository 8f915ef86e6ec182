/*
 * Both constructors only pass their argument on to the collection reusable view base.
 */
#include "cells/section_header.h"

#include "platform/uikit/ns_coder.h"

SectionHeader::SectionHeader(const CGRect& frame) : UICollectionReusableView(frame) {}

SectionHeader::SectionHeader(NSCoder& coder) : UICollectionReusableView(coder) {}
