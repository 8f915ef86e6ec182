#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/coregraphics/cg_context.h"
#include "platform/coregraphics/cg_image.h"
#include "tests/support/diagnostic_recorder.h"

// Small bitmaps for the drawing tests, as raw bytes in memory order.

using Bytes = std::vector<std::uint8_t>;

inline constexpr CGBitmapInfo kRGBA = kCGBitmapByteOrder32Big | kCGImageAlphaPremultipliedLast;
inline constexpr CGBitmapInfo kBGRA = kCGBitmapByteOrder32Little | kCGImageAlphaPremultipliedFirst;

// An image reading a copy of these bytes, rows of `bytesPerRow` (width x 4 when 0).
CGImageRef makeImage(const Bytes& bytes, std::size_t width, std::size_t height,
                     CGBitmapInfo bitmapInfo = kRGBA, bool interpolate = true,
                     std::size_t bytesPerRow = 0);
CGContextRef makeContext(std::size_t width, std::size_t height, CGBitmapInfo bitmapInfo = kRGBA);

// The pixel bytes, row after row, without the padding of longer rows.
Bytes contents(const std::uint8_t* data, std::size_t width, std::size_t height,
               std::size_t bytesPerRow);
inline Bytes contents(const CGContext& context) {
  return contents(context.data(), context.width(), context.height(), context.bytesPerRow());
}
inline Bytes contents(const CGImage& image) {
  return contents(image.data(), image.width(), image.height(), image.bytesPerRow());
}

// The diagnostic lines reported while `work` runs.
template <typename Work>
std::size_t linesLoggedBy(Work&& work) {
  testing_support::DiagnosticRecorder recorder;
  work();
  return recorder.lines().size();
}
