#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/coregraphics/cg_bitmap_info.h"
#include "platform/coregraphics/cg_color_space.h"
#include "platform/coregraphics/cg_data_provider.h"
#include "platform/coregraphics/cg_geometry.h"

enum CGColorRenderingIntent : std::int32_t { kCGRenderingIntentDefault = 0 };

// An immutable bitmap: 8-bit premultiplied RGBA in one of the two layouts of cg_bitmap_info.h,
// first row in memory at the top, read through its data provider without a copy.
class CGImage {
 public:
  std::size_t width() const { return format_.width; }
  std::size_t height() const { return format_.height; }
  std::size_t bitsPerComponent() const { return 8; }
  std::size_t bitsPerPixel() const { return 32; }
  std::size_t bytesPerRow() const { return format_.bytesPerRow; }
  CGBitmapInfo bitmapInfo() const { return format_.bitmapInfo; }
  platform::PixelLayout layout() const { return format_.layout; }
  const CGColorSpaceRef& colorSpace() const { return format_.colorSpace; }
  const CGDataProviderRef& dataProvider() const { return provider_; }
  const std::uint8_t* data() const { return provider_->bytes(); }
  bool shouldInterpolate() const { return shouldInterpolate_; }

 private:
  friend std::shared_ptr<CGImage> CGImageCreate(std::size_t, std::size_t, std::size_t, std::size_t,
                                                std::size_t, CGColorSpaceRef, CGBitmapInfo,
                                                CGDataProviderRef, const CGFloat*, bool,
                                                CGColorRenderingIntent);
  CGImage(platform::BitmapFormat format, CGDataProviderRef provider, bool shouldInterpolate)
      : format_(std::move(format)),
        provider_(std::move(provider)),
        shouldInterpolate_(shouldInterpolate) {}

  platform::BitmapFormat format_;
  CGDataProviderRef provider_;
  bool shouldInterpolate_;
};

using CGImageRef = std::shared_ptr<CGImage>;

// Null, with a line in the system log, for what no bitmap here can be: a format other than the
// two layouts, a colour space other than RGB, a decode array, or a provider shorter than the
// rows it must hold.
CGImageRef CGImageCreate(std::size_t width, std::size_t height, std::size_t bitsPerComponent,
                         std::size_t bitsPerPixel, std::size_t bytesPerRow, CGColorSpaceRef space,
                         CGBitmapInfo bitmapInfo, CGDataProviderRef provider, const CGFloat* decode,
                         bool shouldInterpolate, CGColorRenderingIntent intent);

inline std::size_t CGImageGetWidth(const CGImageRef& image) {
  return image ? image->width() : 0;
}
inline std::size_t CGImageGetHeight(const CGImageRef& image) {
  return image ? image->height() : 0;
}
