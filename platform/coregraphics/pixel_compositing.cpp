#include "platform/coregraphics/pixel_compositing.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// x / 255, rounded to nearest, exact for every x up to 255 * 255.
inline unsigned divideBy255(unsigned x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline void sourceOver(std::uint8_t* destination, const std::uint8_t* source) {
  const unsigned keep = 255u - source[3];
  if (keep == 0) {
    std::memcpy(destination, source, 4);
    return;
  }
  for (int channel = 0; channel < 4; ++channel) {
    // Colour above its alpha is not premultiplied; it saturates rather than wraps.
    const unsigned value = source[channel] + divideBy255(destination[channel] * keep);
    destination[channel] = static_cast<std::uint8_t>(std::min(value, 255u));
  }
}

}  // namespace

void compositePixel(std::uint8_t* destination, const std::uint8_t* source,
                    Compositing compositing) {
  if (compositing == Compositing::Copy) {
    std::memcpy(destination, source, 4);
  } else {
    sourceOver(destination, source);
  }
}

void compositeRow(std::uint8_t* destination, PixelLayout destinationLayout,
                  const std::uint8_t* source, PixelLayout sourceLayout, std::size_t count,
                  Compositing compositing) {
  const bool swapRedAndBlue = destinationLayout != sourceLayout;
  if (compositing == Compositing::Copy && !swapRedAndBlue) {
    std::memmove(destination, source, count * 4);
    return;
  }
  const int red = swapRedAndBlue ? 2 : 0;
  const int blue = 2 - red;
  if (compositing == Compositing::Copy) {
    for (std::size_t i = 0; i < count; ++i, destination += 4, source += 4) {
      destination[0] = source[red];
      destination[1] = source[1];
      destination[2] = source[blue];
      destination[3] = source[3];
    }
    return;
  }
  for (std::size_t i = 0; i < count; ++i, destination += 4, source += 4) {
    const std::uint8_t pixel[4] = {source[red], source[1], source[blue], source[3]};
    sourceOver(destination, pixel);
  }
}

}  // namespace platform
