#pragma once

#include <memory>

#include "platform/coregraphics/cg_context.h"
#include "platform/coregraphics/cg_geometry.h"
#include "platform/uikit/ui_image.h"

// Image contexts: bitmaps to draw a picture into, in points, origin at the top left. Each thread
// has its own stack of them; the top one is the current context. Their pixels use the layout of
// bitmap info 8194 (Cairo's ARGB32), so a Cairo surface can draw into them directly.

// Scale 1, not opaque.
void UIGraphicsBeginImageContext(CGSize size);
// A scale of 0 means the main screen's. An opaque context starts opaque black, as the phone's
// does; any other starts transparent. A size or scale that gives no pixels, or more than a
// bitmap can hold, logs a line and pushes no context (Get... then answer null), so that the
// matching End stays balanced.
void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale);
CGContextRef UIGraphicsGetCurrentContext();
// A copy of the current image context's pixels, at its scale; null without one.
std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext();
void UIGraphicsEndImageContext();

namespace platform {

// The main screen's scale, 1 unless the screen sets it.
double mainScreenScale();
void setMainScreenScale(double scale);

}  // namespace platform
