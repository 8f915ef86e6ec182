#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/coregraphics/cg_bitmap_info.h"

namespace platform {

// How drawn pixels meet the pixels already there: replaced (the copy blend mode) or laid over
// them by their alpha (the normal blend mode). Colours are premultiplied throughout.
enum class Compositing { Copy, SourceOver };

// One row of `count` pixels from `source` onto `destination`, converting the byte order
// between the layouts. Copying between equal layouts is a plain memory copy.
void compositeRow(std::uint8_t* destination, PixelLayout destinationLayout,
                  const std::uint8_t* source, PixelLayout sourceLayout, std::size_t count,
                  Compositing compositing);

// One pixel whose bytes are already in the destination's order.
void compositePixel(std::uint8_t* destination, const std::uint8_t* source, Compositing compositing);

}  // namespace platform
