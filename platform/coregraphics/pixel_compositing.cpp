#include "platform/coregraphics/pixel_compositing.h"

#include <algorithm>
#include <bit>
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
  if (compositing == Compositing::Copy) {
    // Whole words, so that the compiler can move many pixels at once; bytes 0 and 2 are the
    // word's low bits and bits 16 to 23 on this little-endian machine.
    static_assert(std::endian::native == std::endian::little);
    for (std::size_t i = 0; i < count; ++i, destination += 4, source += 4) {
      std::uint32_t pixel;
      std::memcpy(&pixel, source, 4);
      pixel = (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
      std::memcpy(destination, &pixel, 4);
    }
    return;
  }
  const int red = swapRedAndBlue ? 2 : 0;
  const int blue = 2 - red;
  for (std::size_t i = 0; i < count; ++i, destination += 4, source += 4) {
    const std::uint8_t pixel[4] = {source[red], source[1], source[blue], source[3]};
    sourceOver(destination, pixel);
  }
}

}  // namespace platform
