/*
 * Builds device-RGB images and bitmap contexts with 8 bits per channel and 4 bytes per pixel, and
 * reads pixel bytes back with any row padding dropped.
 */
#include "tests/support/bitmaps.h"

#include <cstring>

CGImageRef makeImage(const Bytes& bytes, std::size_t width, std::size_t height,
                     CGBitmapInfo bitmapInfo, bool interpolate, std::size_t bytesPerRow) {
  // The provider owns a heap copy that its release callback deletes, so the caller's vector may go
  // before the image does.
  auto* copy = new Bytes(bytes);
  auto provider = CGDataProviderCreateWithData(
      copy, copy->data(), copy->size(),
      [](void* owner, const void*, std::size_t) { delete static_cast<Bytes*>(owner); });
  return CGImageCreate(width, height, 8, 32, bytesPerRow == 0 ? width * 4 : bytesPerRow,
                       CGColorSpaceCreateDeviceRGB(), bitmapInfo, std::move(provider), nullptr,
                       interpolate, kCGRenderingIntentDefault);
}

CGContextRef makeContext(std::size_t width, std::size_t height, CGBitmapInfo bitmapInfo) {
  return CGBitmapContextCreate(nullptr, width, height, 8, 0, CGColorSpaceCreateDeviceRGB(),
                               bitmapInfo);
}

Bytes contents(const std::uint8_t* data, std::size_t width, std::size_t height,
               std::size_t bytesPerRow) {
  Bytes bytes(width * height * 4);
  for (std::size_t row = 0; row < height; ++row) {
    // Example: width 2, height 2 and bytesPerRow 16 copy bytes 0 to 7 and 16 to 23 into a 16-byte
    // result.
    std::memcpy(&bytes[row * width * 4], data + row * bytesPerRow, width * 4);
  }
  return bytes;
}
