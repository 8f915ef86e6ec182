#include <cmath>
#include <cstdio>
#include <limits>

#include "filter/lut_filter.h"
#include "filter/texture_parameters.h"
#include "platform/coregraphics/cg_context.h"
#include "platform/coregraphics/pixel_memory.h"
#include "platform/uikit/ui_graphics_image_context.h"

namespace {

float clampedStrength(float strength) {
  if (strength <= 0) {
    return 0;
  }
  if (strength > 1 || std::isnan(strength)) {
    return 1;
  }
  return strength;
}

}  // namespace

std::shared_ptr<UIImage> LUTFilter::processImage(const std::shared_ptr<UIImage>& lookupImage,
                                                 float strength) {
  volume_ = clampedStrength(strength);
  if (!lookupImage) {
    return image_;
  }
  const auto size = framebufferSize(image_.get());
  if (!size) {
    return nullptr;  // refused, with its line, when the framebuffer was to be made
  }

  glActiveTexture(GL_TEXTURE0);
  const GLuint pictureTexture = loadTexture(image_, Flip::On);
  glBindTexture(GL_TEXTURE_2D, pictureTexture);
  glUniform1i(glGetUniformLocation(programHandle_, "inputImageTexture"), 0);

  glActiveTexture(GL_TEXTURE1);
  const GLuint lookupTexture = loadTexture(lookupImage, Flip::Off);
  glBindTexture(GL_TEXTURE_2D, lookupTexture);
  glUniform1i(glGetUniformLocation(programHandle_, "inputImageTexture2"), 1);

  glUniform1f(glGetUniformLocation(programHandle_, "volume"), volume_);

  // The quad covers every pixel, so the framebuffer needs no clearing.
  glBindFramebuffer(GL_FRAMEBUFFER, offscreenFrameBuffer_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

  return imageFromFrameBuffer(size->width, size->height);
}

GLuint LUTFilter::loadTexture(const std::shared_ptr<UIImage>& image, Flip flip) {
  const CGImageRef bitmap = image ? image->CGImage() : nullptr;
  if (!bitmap) {
    std::puts("Failed to load image");
    return 0;
  }
  // A bitmap's dimensions fit GL's sizes and its byte count fits memory, so these cannot wrap.
  const std::size_t width = CGImageGetWidth(bitmap);
  const std::size_t height = CGImageGetHeight(bitmap);
  const platform::PixelMemory buffer(width * height * 4);
  if (!buffer) {
    std::fprintf(stderr, "LUTFilter: no memory to upload a %zu x %zu picture\n", width, height);
    return 0;
  }

  auto context = CGBitmapContextCreate(buffer.data(), width, height, 8, width * 4,
                                       CGColorSpaceCreateDeviceRGB(),
                                       kCGBitmapByteOrder32Big | kCGImageAlphaPremultipliedLast);
  if (context) {
    const auto w = static_cast<CGFloat>(width), h = static_cast<CGFloat>(height);
    if (flip == Flip::On) {
      CGContextTranslateCTM(context, 0, h);
      CGContextScaleCTM(context, 1, -1);
    }
    CGContextClearRect(context, CGRectMake(0, 0, w, h));
    CGContextDrawImage(context, CGRectMake(0, 0, w, h), bitmap);
  }

  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  setLinearClampToEdge();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(width), static_cast<GLsizei>(height),
               0, GL_RGBA, GL_UNSIGNED_BYTE, buffer.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

std::shared_ptr<UIImage> LUTFilter::imageFromFrameBuffer(std::int64_t width, std::int64_t height) {
  constexpr std::int64_t largestSide = std::numeric_limits<GLsizei>::max();
  constexpr std::int64_t largestArea = std::numeric_limits<std::int64_t>::max() / 4;
  if (width < 1 || height < 1 || width > largestSide || height > largestSide ||
      width * height > largestArea) {
    std::fprintf(stderr,
                 "LUTFilter: cannot make a picture of %lld x %lld pixels: it needs at least one "
                 "pixel each way and no more than GL can address\n",
                 static_cast<long long>(width), static_cast<long long>(height));
    return nullptr;
  }
  const auto bytes = static_cast<std::size_t>(width * height * 4);
  // Cleared, so that a framebuffer that could not be read leaves transparent black rather
  // than stale memory.
  const platform::PixelMemory buffer(bytes);
  if (!buffer) {
    std::fprintf(stderr, "LUTFilter: no memory to read back %lld x %lld pixels\n",
                 static_cast<long long>(width), static_cast<long long>(height));
    return nullptr;
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA,
               GL_UNSIGNED_BYTE, buffer.data());

  const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  // The buffer outlives the provider; the provider only lends it.
  auto provider = CGDataProviderCreateWithData(nullptr, buffer.data(), bytes,
                                               [](void*, const void*, std::size_t) {});
  auto upsideDown = CGImageCreate(w, h, 8, 32, w * 4, CGColorSpaceCreateDeviceRGB(),
                                  kCGBitmapByteOrder32Big | kCGImageAlphaPremultipliedLast,
                                  provider, nullptr, true, kCGRenderingIntentDefault);

  // The image context's origin is at the top left, so this draw turns the rows upright.
  const auto size = CGSizeMake(static_cast<CGFloat>(width), static_cast<CGFloat>(height));
  UIGraphicsBeginImageContext(size);
  const CGContextRef context = UIGraphicsGetCurrentContext();
  CGContextSetBlendMode(context, kCGBlendModeCopy);
  CGContextDrawImage(context, CGRectMake(0, 0, size.width, size.height), upsideDown);
  auto result = UIGraphicsGetImageFromCurrentImageContext();
  UIGraphicsEndImageContext();
  return result;
}
