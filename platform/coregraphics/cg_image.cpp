/*
 * Checks the arguments of CGImageCreate in a fixed order and keeps only the first problem it
 * finds. When there is a problem it logs it and returns null; otherwise it wraps the checked
 * format and the provider in a shared image.
 */
#include "platform/coregraphics/cg_image.h"

#include "platform/foundation/ns_log.h"

CGImageRef CGImageCreate(std::size_t width, std::size_t height, std::size_t bitsPerComponent,
                         std::size_t bitsPerPixel, std::size_t bytesPerRow, CGColorSpaceRef space,
                         CGBitmapInfo bitmapInfo, CGDataProviderRef provider, const CGFloat* decode,
                         bool shouldInterpolate, CGColorRenderingIntent /*intent*/) {
  const char* problem = nullptr;
  // bitmapFormat reports a rejected combination through problem, and format is dereferenced below
  // only when problem has stayed null.
  auto format = platform::bitmapFormat(width, height, bitsPerComponent, bitsPerPixel, bytesPerRow,
                                       std::move(space), bitmapInfo, problem);
  if (problem == nullptr && decode != nullptr) {
    problem = "decode arrays are not supported";
  }
  // Every row but the last may be padded; the last needs only its pixels.
  if (problem == nullptr &&
      (!provider || provider->size() < bytesPerRow * (height - 1) + width * 4)) {
    // With width 10, height 3 and 48 bytes per row, the provider needs 48 * 2 + 10 * 4 = 136
    // bytes.
    problem = "the data provider holds fewer bytes than the rows need";
  }
  if (problem != nullptr) {
    NSLog("CGImageCreate: cannot make a %zu x %zu image: %s", width, height, problem);
    return nullptr;
  }
  // The constructor is private and reached through the friend declaration, so every image comes
  // out of these checks.
  return std::shared_ptr<CGImage>(
      new CGImage(std::move(*format), std::move(provider), shouldInterpolate));
}
