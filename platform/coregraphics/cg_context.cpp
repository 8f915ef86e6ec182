/*
 * Draws into a bitmap context: it clears rectangles, composites images and copies the pixels out
 * as an image. Each drawing call maps its rectangle through the current transform to pixel edges,
 * counting rows from the top, and then picks the pixels whose centres fall between those edges. An
 * image that maps one to one is composited row by row; any other image is resampled pixel by
 * pixel. The free functions check for a null context, log the calling function's name and do
 * nothing.
 */
#include "platform/coregraphics/cg_context.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/coregraphics/pixel_compositing.h"
#include "platform/foundation/ns_log.h"

namespace {

struct PixelSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool empty() const { return begin >= end; }
};

// The pixels, out of `limit`, whose centres lie between two edges.
PixelSpan coveredPixels(double edge, double otherEdge, std::size_t limit) {
  const double bound = static_cast<double>(limit);
  // Subtracting 0.5 and rounding up finds the first pixel whose centre is at or past an edge,
  // which makes the range half-open. For edges 0.4 and 2.6, first = ceil(-0.1) = 0 and last =
  // ceil(2.1) = 3, so pixels 0, 1 and 2 are covered. Clamping to [0, limit] keeps edges that lie
  // off the buffer inside it.
  const double first = std::clamp(std::ceil(std::min(edge, otherEdge) - 0.5), 0.0, bound);
  const double last = std::clamp(std::ceil(std::max(edge, otherEdge) - 0.5), 0.0, bound);
  return {static_cast<std::size_t>(first), static_cast<std::size_t>(last)};
}

// A user-space rectangle's edges on the pixel grid: columns from the left, rows from the top.
struct DeviceEdges {
  double left, right, top, bottom;
  bool finite() const {
    return std::isfinite(left) && std::isfinite(right) && std::isfinite(top) &&
           std::isfinite(bottom);
  }
};

// Only a, d, tx and ty are used, because translate and scale leave b and c at zero. Device y is
// subtracted from the height to count rows from the top, so top comes from the rectangle's largest
// y. With a negative scale, left can exceed right or top can exceed bottom.
DeviceEdges deviceEdges(const CGAffineTransform& ctm, std::size_t height, const CGRect& rect) {
  const double rows = static_cast<double>(height);
  return {ctm.a * CGRectGetMinX(rect) + ctm.tx, ctm.a * CGRectGetMaxX(rect) + ctm.tx,
          rows - (ctm.d * CGRectGetMaxY(rect) + ctm.ty),
          rows - (ctm.d * CGRectGetMinY(rect) + ctm.ty)};
}

const std::uint8_t* pixelAt(const CGImage& image, std::size_t x, std::size_t y) {
  return image.data() + y * image.bytesPerRow() + x * 4;
}

std::size_t clampIndex(double index, std::size_t count) {
  return static_cast<std::size_t>(std::clamp(index, 0.0, static_cast<double>(count - 1)));
}

// The image's colour at (u, v), in pixels from its top-left corner; edges extend outwards.
void sample(const CGImage& image, double u, double v, std::uint8_t* out) {
  if (!image.shouldInterpolate()) {
    std::memcpy(out,
                pixelAt(image, clampIndex(std::floor(u), image.width()),
                        clampIndex(std::floor(v), image.height())),
                4);
    return;
  }
  // Shifting by half a pixel puts pixel centres on whole numbers, so fx and fy weigh the two
  // nearest centres. For example, u = 1.0 gives x = 0.5 and fx = 0.5, an even blend of columns 0
  // and 1.
  const double x = u - 0.5, y = v - 0.5;
  const double x0 = std::floor(x), y0 = std::floor(y);
  const double fx = x - x0, fy = y - y0;
  const std::size_t left = clampIndex(x0, image.width()), right = clampIndex(x0 + 1, image.width());
  const std::size_t top = clampIndex(y0, image.height());
  const std::size_t bottom = clampIndex(y0 + 1, image.height());
  const std::uint8_t* p00 = pixelAt(image, left, top);
  const std::uint8_t* p10 = pixelAt(image, right, top);
  const std::uint8_t* p01 = pixelAt(image, left, bottom);
  const std::uint8_t* p11 = pixelAt(image, right, bottom);
  for (int c = 0; c < 4; ++c) {
    const double upper = p00[c] + (p10[c] - p00[c]) * fx;
    const double lower = p01[c] + (p11[c] - p01[c]) * fx;
    out[c] = static_cast<std::uint8_t>(std::lround(upper + (lower - upper) * fy));
  }
}

bool isWhole(double value) {
  return value == std::floor(value);
}

}  // namespace

void CGContext::translateCTM(CGFloat tx, CGFloat ty) {
  // Prepending the translation applies it in user space before the existing transform: under a
  // scale of 2, translating by (3, 0) adds 6 to tx.
  ctm_ = CGAffineTransformConcat(CGAffineTransformMakeTranslation(tx, ty), ctm_);
}

void CGContext::scaleCTM(CGFloat sx, CGFloat sy) {
  ctm_ = CGAffineTransformConcat(CGAffineTransformMakeScale(sx, sy), ctm_);
}

void CGContext::clearRect(CGRect rect) {
  const DeviceEdges edges = deviceEdges(ctm_, height(), rect);
  if (!edges.finite()) {
    return;
  }
  const PixelSpan columns = coveredPixels(edges.left, edges.right, width());
  const PixelSpan rows = coveredPixels(edges.top, edges.bottom, height());
  if (columns.empty()) {
    return;
  }
  for (std::size_t row = rows.begin; row < rows.end; ++row) {
    // Zeroing all four bytes gives transparent black in both layouts.
    std::memset(data_ + row * bytesPerRow() + columns.begin * 4, 0,
                (columns.end - columns.begin) * 4);
  }
}

void CGContext::drawImage(CGRect rect, const CGImage& image) {
  const DeviceEdges edges = deviceEdges(ctm_, height(), rect);
  if (!edges.finite()) {
    return;
  }
  const PixelSpan columns = coveredPixels(edges.left, edges.right, width());
  const PixelSpan rows = coveredPixels(edges.top, edges.bottom, height());
  if (columns.empty() || rows.empty()) {
    return;
  }
  // Every blend mode other than copy is drawn as source-over.
  const auto compositing = blendMode_ == kCGBlendModeCopy ? platform::Compositing::Copy
                                                          : platform::Compositing::SourceOver;
  // Pixels per image pixel; negative when the image lands mirrored.
  const double scaleX = (edges.right - edges.left) / static_cast<double>(image.width());
  const double scaleY = (edges.bottom - edges.top) / static_cast<double>(image.height());

  // The one-to-one path needs an unmirrored width and whole-pixel edges, so that image columns
  // line up with destination columns. Only the vertical direction may be flipped.
  if (scaleX == 1 && std::abs(scaleY) == 1 && isWhole(edges.left) && isWhole(edges.top)) {
    // This skips image columns that lie left of the buffer: a left edge at -3 with columns
    // starting at 0 starts reading at image column 3.
    const auto firstColumn =
        static_cast<std::size_t>(static_cast<double>(columns.begin) - edges.left);
    for (std::size_t row = rows.begin; row < rows.end; ++row) {
      // When the image is mirrored, top lies below bottom and the image's first row lands on row
      // top - 1; with top 10, destination row 9 reads image row 0.
      const double imageRow = scaleY > 0 ? static_cast<double>(row) - edges.top
                                         : edges.top - 1 - static_cast<double>(row);
      platform::compositeRow(data_ + row * bytesPerRow() + columns.begin * 4, layout(),
                             pixelAt(image, firstColumn, static_cast<std::size_t>(imageRow)),
                             image.layout(), columns.end - columns.begin, compositing);
    }
    return;
  }

  // The sampled pixel comes back in the image's byte order. Swapping bytes 0 and 2 turns it from
  // RGBA to BGRA or back, with alpha staying in byte 3, before it is composited.
  const bool swapRedAndBlue = image.layout() != layout();
  for (std::size_t row = rows.begin; row < rows.end; ++row) {
    // This maps each destination row centre back to image rows. Dividing by a negative scale keeps
    // v positive: row 9 with top 10 and scale -1 gives 0.5.
    const double v = (static_cast<double>(row) + 0.5 - edges.top) / scaleY;
    std::uint8_t* destination = data_ + row * bytesPerRow() + columns.begin * 4;
    for (std::size_t column = columns.begin; column < columns.end; ++column, destination += 4) {
      std::uint8_t pixel[4];
      sample(image, (static_cast<double>(column) + 0.5 - edges.left) / scaleX, v, pixel);
      if (swapRedAndBlue) {
        std::swap(pixel[0], pixel[2]);
      }
      platform::compositePixel(destination, pixel, compositing);
    }
  }
}

CGImageRef CGContext::makeImage() const {
  // Whole rows are copied, including any padding past width * 4, so the image keeps the context's
  // bytesPerRow.
  const std::size_t size = bytesPerRow() * height();
  platform::PixelMemory copy(size);
  if (!copy) {
    NSLog("CGBitmapContextCreateImage: no memory for %zu bytes", size);
    return nullptr;
  }
  std::memcpy(copy.data(), data_, size);
  // The provider takes ownership of the copy, and its release callback frees that memory once the
  // provider's last holder is gone.
  auto provider = CGDataProviderCreateWithData(
      nullptr, copy.take(), size, [](void*, const void* data, std::size_t bytes) {
        platform::PixelMemory::release(const_cast<void*>(data), bytes);
      });
  return CGImageCreate(width(), height(), 8, 32, bytesPerRow(), colorSpace(), bitmapInfo(),
                       std::move(provider), nullptr, true, kCGRenderingIntentDefault);
}

CGContextRef CGBitmapContextCreate(void* data, std::size_t width, std::size_t height,
                                   std::size_t bitsPerComponent, std::size_t bytesPerRow,
                                   CGColorSpaceRef space, CGBitmapInfo bitmapInfo) {
  // The default applies only when width fits a signed 32-bit value; otherwise bytesPerRow stays 0
  // and bitmapFormat refuses the width.
  if (bytesPerRow == 0 &&
      width <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    bytesPerRow = width * 4;
  }
  const char* problem = nullptr;
  // Bits per pixel are taken as four components' worth, so only a bitsPerComponent of 8 can pass.
  auto format = platform::bitmapFormat(width, height, bitsPerComponent, bitsPerComponent * 4,
                                       bytesPerRow, std::move(space), bitmapInfo, problem);
  platform::PixelMemory ownPixels;
  // Memory is allocated only when the caller gave no buffer and the format passed, so bytesPerRow
  // * height is already known not to overflow.
  if (problem == nullptr && data == nullptr) {
    ownPixels = platform::PixelMemory(bytesPerRow * height);
    if (!ownPixels) {
      problem = "no memory for its pixels";
    }
  }
  if (problem != nullptr) {
    NSLog("CGBitmapContextCreate: cannot make a %zu x %zu context: %s", width, height, problem);
    return nullptr;
  }
  auto* pixels = data != nullptr ? static_cast<std::uint8_t*>(data) : ownPixels.data();
  return std::shared_ptr<CGContext>(
      new CGContext(std::move(*format), pixels, std::move(ownPixels)));
}

CGImageRef CGBitmapContextCreateImage(const CGContextRef& context) {
  return context ? context->makeImage() : nullptr;
}

namespace {

// The log line names the caller, for example "CGContextClearRect: invalid context 0x0".
bool valid(const CGContextRef& context, const char* operation) {
  if (!context) {
    NSLog("%s: invalid context 0x0", operation);
  }
  return context != nullptr;
}

}  // namespace

void CGContextTranslateCTM(const CGContextRef& context, CGFloat tx, CGFloat ty) {
  if (valid(context, __func__)) {
    context->translateCTM(tx, ty);
  }
}

void CGContextScaleCTM(const CGContextRef& context, CGFloat sx, CGFloat sy) {
  if (valid(context, __func__)) {
    context->scaleCTM(sx, sy);
  }
}

CGAffineTransform CGContextGetCTM(const CGContextRef& context) {
  return valid(context, __func__) ? context->ctm() : CGAffineTransformIdentity;
}

void CGContextSetBlendMode(const CGContextRef& context, CGBlendMode mode) {
  if (valid(context, __func__)) {
    context->setBlendMode(mode);
  }
}

void CGContextClearRect(const CGContextRef& context, CGRect rect) {
  if (valid(context, __func__)) {
    context->clearRect(rect);
  }
}

void CGContextDrawImage(const CGContextRef& context, CGRect rect, const CGImageRef& image) {
  // A null image is skipped without a log line.
  if (valid(context, __func__) && image) {
    context->drawImage(rect, *image);
  }
}
