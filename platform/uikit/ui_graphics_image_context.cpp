/*
 * Keeps a per-thread stack of bitmap drawing contexts and the process-wide main screen scale.
 * Begin turns the point size into whole pixels at the chosen scale and builds a premultiplied
 * 32-bit bitmap, flipped so that points count down from the top. It pushes the bitmap together
 * with its scale. A failed build still pushes an entry with a null context, so Get answers null
 * and End pops it. The image getter copies the top entry at its scale.
 */
#include "platform/uikit/ui_graphics_image_context.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/foundation/ns_log.h"
#include "platform/foundation/platform_environment.h"

namespace {

struct ImageContext {
  CGContextRef context;  // null when the context could not be made
  CGFloat scale = 1.0;
};

// Because the stack is thread_local, each thread's Begin and End calls pair only with its own.
thread_local std::vector<ImageContext> imageContexts;

struct ScreenScale {
  std::atomic<double> scale{1.0};
};

std::atomic<double>& screenScale() {
  return platform::Environment::current().part<ScreenScale>().scale;
}

// Pixels for a length in points, or 0 when there are none or too many to address.
std::size_t pixelsFor(CGFloat points, CGFloat scale) {
  // The size is rounded up: 100.3 points at scale 2 gives ceil(200.6) = 201 pixels. A result below
  // 1 or beyond the int32 range gives 0.
  const double pixels = std::ceil(points * scale);
  if (!std::isfinite(pixels) || pixels < 1 ||
      pixels > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return 0;
  }
  return static_cast<std::size_t>(pixels);
}

CGContextRef makeImageContext(CGSize size, bool opaque, CGFloat scale) {
  const std::size_t width = pixelsFor(size.width, scale);
  const std::size_t height = pixelsFor(size.height, scale);
  // The test !(scale > 0) also rejects a NaN or negative scale.
  if (width == 0 || height == 0 || !(scale > 0)) {
    return nullptr;
  }
  auto context =
      CGBitmapContextCreate(nullptr, width, height, 8, 0, CGColorSpaceCreateDeviceRGB(),
                            kCGBitmapByteOrder32Little | kCGImageAlphaPremultipliedFirst);
  if (!context) {
    return nullptr;
  }
  if (opaque) {
    // With 32-bit little-endian, alpha-first pixels, the alpha byte comes last in memory, so this
    // fill is alpha 255 over zero colour.
    constexpr std::uint8_t opaqueBlack[4] = {0, 0, 0, 255};
    for (std::size_t row = 0; row < height; ++row) {
      std::uint8_t* pixel = context->data() + row * context->bytesPerRow();
      for (std::size_t column = 0; column < width; ++column, pixel += 4) {
        std::memcpy(pixel, opaqueBlack, 4);
      }
    }
  }
  context->translateCTM(0, static_cast<CGFloat>(height));
  // Point y maps to pixel height − y·scale: at a height of 200 pixels and scale 2, y = 30 lands at
  // 140.
  context->scaleCTM(scale, -scale);
  return context;
}

}  // namespace

void UIGraphicsBeginImageContext(CGSize size) {
  UIGraphicsBeginImageContextWithOptions(size, false, 1.0);
}

void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale) {
  if (scale == 0) {
    scale = platform::mainScreenScale();
  }
  auto context = makeImageContext(size, opaque, scale);
  if (!context) {
    NSLog("UIGraphicsBeginImageContext: cannot make an image context of %g x %g points at scale %g",
          size.width, size.height, scale);
  }
  imageContexts.push_back({std::move(context), scale});
}

CGContextRef UIGraphicsGetCurrentContext() {
  return imageContexts.empty() ? nullptr : imageContexts.back().context;
}

std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext() {
  if (imageContexts.empty() || !imageContexts.back().context) {
    return nullptr;
  }
  const ImageContext& current = imageContexts.back();
  return UIImage::imageWithCGImage(CGBitmapContextCreateImage(current.context), current.scale);
}

void UIGraphicsEndImageContext() {
  if (!imageContexts.empty()) {
    imageContexts.pop_back();
  }
}

namespace platform {

double mainScreenScale() {
  return screenScale().load();
}

void setMainScreenScale(double scale) {
  screenScale().store(scale);
}

}  // namespace platform
