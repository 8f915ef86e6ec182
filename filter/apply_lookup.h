#pragma once

#include <memory>

#include "platform/uikit/ui_image.h"

// The picture recoloured through a 512 x 512 lookup image of 8 x 8 tiles, mixed with itself by
// the strength (0 to 1); the picture itself when there is no lookup image. Each call makes its
// own OpenGL ES context and leaves it current on the calling thread.
std::shared_ptr<UIImage> applyLookup(const std::shared_ptr<UIImage>& picture,
                                     const std::shared_ptr<UIImage>& lookupImage, float strength);
