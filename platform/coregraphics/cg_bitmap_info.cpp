/*
 * Turns a bitmap's raw parameters into a checked BitmapFormat, or into a message saying why they
 * are refused. Geometry is checked first, then the pixel layout, then the colour space. The first
 * check that fails sets the message, so a caller sees one reason even when several apply.
 */
#include "platform/coregraphics/cg_bitmap_info.h"

#include <limits>
#include <utility>

namespace platform {
namespace {

// Only 8 bits per component at 32 bits per pixel are accepted, and bitmapInfo must equal one of
// the two combinations exactly; any extra flag bit falls to the default and yields none.
std::optional<PixelLayout> pixelLayoutFor(CGBitmapInfo bitmapInfo, std::size_t bitsPerComponent,
                                          std::size_t bitsPerPixel) {
  if (bitsPerComponent != 8 || bitsPerPixel != 32) {
    return std::nullopt;
  }
  switch (bitmapInfo) {
    case kCGBitmapByteOrder32Big | kCGImageAlphaPremultipliedLast:
      return PixelLayout::RGBA;
    case kCGBitmapByteOrder32Little | kCGImageAlphaPremultipliedFirst:
      return PixelLayout::BGRA;
    default:
      return std::nullopt;
  }
}

const char* geometryProblem(std::size_t width, std::size_t height, std::size_t bytesPerRow) {
  constexpr std::size_t largest = std::numeric_limits<std::int32_t>::max();
  if (width == 0 || height == 0) {
    return "the bitmap is empty";
  }
  if (width > largest || height > largest) {
    return "a dimension does not fit a signed 32-bit size";
  }
  // The dimension check above keeps width * 4 from wrapping where size_t is 64 bits wide.
  if (bytesPerRow < width * 4) {
    return "a row is shorter than its pixels";
  }
  // Once this passes, bytesPerRow * height fits in size_t, so callers can multiply them without
  // wrapping.
  if (bytesPerRow > std::numeric_limits<std::size_t>::max() / height) {
    return "the byte count overflows";
  }
  return nullptr;
}

}  // namespace

std::optional<BitmapFormat> bitmapFormat(std::size_t width, std::size_t height,
                                         std::size_t bitsPerComponent, std::size_t bitsPerPixel,
                                         std::size_t bytesPerRow, CGColorSpaceRef colorSpace,
                                         CGBitmapInfo bitmapInfo, const char*& problem) {
  const auto layout = pixelLayoutFor(bitmapInfo, bitsPerComponent, bitsPerPixel);
  problem = geometryProblem(width, height, bytesPerRow);
  if (problem == nullptr && !layout) {
    problem = "only 8-bit premultiplied RGBA (bitmap info 16385 or 8194) is supported";
  }
  if (problem == nullptr && (!colorSpace || colorSpace->model() != kCGColorSpaceModelRGB)) {
    problem = "the colour space is not RGB";
  }
  if (problem != nullptr) {
    return std::nullopt;
  }
  // This is reached only when problem is null, which needs the layout check above to have passed,
  // so layout holds a value.
  return BitmapFormat{width, height, bytesPerRow, bitmapInfo, *layout, std::move(colorSpace)};
}

}  // namespace platform
