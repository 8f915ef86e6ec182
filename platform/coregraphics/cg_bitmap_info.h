#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/coregraphics/cg_color_space.h"

using CGBitmapInfo = std::uint32_t;

inline constexpr CGBitmapInfo kCGImageAlphaPremultipliedLast = 1;
inline constexpr CGBitmapInfo kCGImageAlphaPremultipliedFirst = 2;
inline constexpr CGBitmapInfo kCGBitmapByteOrder32Little = 2u << 12;
inline constexpr CGBitmapInfo kCGBitmapByteOrder32Big = 4u << 12;

namespace platform {

// The two layouts of 8-bit premultiplied colour that bitmaps have here, named by their bytes in
// memory: R,G,B,A is what GL reads and writes (premultiplied last, 32-bit big-endian: 16385);
// B,G,R,A is Cairo's ARGB32 on a little-endian machine (premultiplied first, 32-bit
// little-endian: 8194). Alpha is the fourth byte in both.
enum class PixelLayout { RGBA, BGRA };

// What images and bitmap contexts share: size, rows and layout, checked once when made.
// Dimensions stop at the largest signed 32-bit value, as GL and Cairo take them.
struct BitmapFormat {
  std::size_t width = 0;
  std::size_t height = 0;
  std::size_t bytesPerRow = 0;
  CGBitmapInfo bitmapInfo = 0;
  PixelLayout layout = PixelLayout::RGBA;
  CGColorSpaceRef colorSpace;
};

// The format, or none with `problem` set to why the values cannot describe a bitmap.
std::optional<BitmapFormat> bitmapFormat(std::size_t width, std::size_t height,
                                         std::size_t bitsPerComponent, std::size_t bitsPerPixel,
                                         std::size_t bytesPerRow, CGColorSpaceRef colorSpace,
                                         CGBitmapInfo bitmapInfo, const char*& problem);

}  // namespace platform
