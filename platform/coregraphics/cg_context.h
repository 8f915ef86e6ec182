#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/coregraphics/cg_bitmap_info.h"
#include "platform/coregraphics/cg_color_space.h"
#include "platform/coregraphics/cg_geometry.h"
#include "platform/coregraphics/cg_image.h"
#include "platform/coregraphics/pixel_memory.h"

enum CGBlendMode : std::int32_t { kCGBlendModeNormal = 0, kCGBlendModeCopy = 17 };

// A bitmap context: drawing into a pixel buffer, its own or the caller's. User space has y up
// with the origin at the bottom-left pixel corner; the buffer's first row is the top row. The
// transform only ever translates and scales, so rectangles stay aligned with the pixels.
//
// The buffer stays reachable (data, width, height, bytesPerRow, bitmapInfo) so that another
// renderer can draw into the same pixels.
class CGContext {
 public:
  CGContext(const CGContext&) = delete;
  CGContext& operator=(const CGContext&) = delete;

  std::uint8_t* data() const { return data_; }
  std::size_t width() const { return format_.width; }
  std::size_t height() const { return format_.height; }
  std::size_t bytesPerRow() const { return format_.bytesPerRow; }
  CGBitmapInfo bitmapInfo() const { return format_.bitmapInfo; }
  platform::PixelLayout layout() const { return format_.layout; }
  const CGColorSpaceRef& colorSpace() const { return format_.colorSpace; }
  const CGAffineTransform& ctm() const { return ctm_; }
  CGBlendMode blendMode() const { return blendMode_; }

  void translateCTM(CGFloat tx, CGFloat ty);
  void scaleCTM(CGFloat sx, CGFloat sy);
  void setBlendMode(CGBlendMode mode) { blendMode_ = mode; }
  // Pixels whose centres lie in the rectangle become transparent black.
  void clearRect(CGRect rect);
  // The image fills the rectangle, its top row at the rectangle's top (largest y). When the
  // rectangle maps onto the pixels one to one the rows are copied; otherwise the image is
  // resampled, bilinearly when it asks for interpolation.
  void drawImage(CGRect rect, const CGImage& image);
  // A copy of the pixels as an image of the same layout.
  CGImageRef makeImage() const;

 private:
  friend std::shared_ptr<CGContext> CGBitmapContextCreate(void*, std::size_t, std::size_t,
                                                          std::size_t, std::size_t, CGColorSpaceRef,
                                                          CGBitmapInfo);
  CGContext(platform::BitmapFormat format, std::uint8_t* data, platform::PixelMemory ownPixels)
      : format_(std::move(format)), data_(data), ownPixels_(std::move(ownPixels)) {}

  platform::BitmapFormat format_;
  std::uint8_t* data_;
  platform::PixelMemory ownPixels_;  // empty when drawing into the caller's buffer
  CGAffineTransform ctm_ = CGAffineTransformIdentity;
  CGBlendMode blendMode_ = kCGBlendModeNormal;
};

using CGContextRef = std::shared_ptr<CGContext>;

// With no data the context allocates its own cleared buffer; a bytesPerRow of 0 means width x 4.
// Null, with a line in the system log, for a format other than the two layouts of
// cg_bitmap_info.h or for dimensions no bitmap can have.
CGContextRef CGBitmapContextCreate(void* data, std::size_t width, std::size_t height,
                                   std::size_t bitsPerComponent, std::size_t bytesPerRow,
                                   CGColorSpaceRef space, CGBitmapInfo bitmapInfo);
CGImageRef CGBitmapContextCreateImage(const CGContextRef& context);

// Like the phone's, these log "invalid context" and do nothing when given no context.
void CGContextTranslateCTM(const CGContextRef& context, CGFloat tx, CGFloat ty);
void CGContextScaleCTM(const CGContextRef& context, CGFloat sx, CGFloat sy);
CGAffineTransform CGContextGetCTM(const CGContextRef& context);
void CGContextSetBlendMode(const CGContextRef& context, CGBlendMode mode);
void CGContextClearRect(const CGContextRef& context, CGRect rect);
void CGContextDrawImage(const CGContextRef& context, CGRect rect, const CGImageRef& image);
