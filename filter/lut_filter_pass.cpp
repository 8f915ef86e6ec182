#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "filter/lut_filter.h"
#include "filter/read_back_memory.h"
#include "platform/coregraphics/cg_context.h"

namespace {

// The side of the lookup image that the program's texture coordinates address.
constexpr std::size_t kLookupSide = 512;

float clampedStrength(float strength) {
  if (strength <= 0) {
    return 0;
  }
  if (strength > 1 || std::isnan(strength)) {
    return 1;
  }
  return strength;
}

// One line on stderr when GL has raised an error since it was last asked; true when clear.
bool stillClear(const char* step) {
  const GLenum error = glGetError();
  if (error == GL_NO_ERROR) {
    return true;
  }
  std::fprintf(stderr, "LUTFilter: %s failed with GL error 0x%04x; no picture\n", step, error);
  return false;
}

bool hasBGRATextures() {
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions != nullptr && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888");
}

// One line on stderr when a bitmap is larger than GL's textures; true when it fits.
bool fitsATexture(const std::shared_ptr<UIImage>& image, const char* what) {
  const CGImageRef bitmap = image ? image->CGImage() : nullptr;
  if (!bitmap) {
    return true;  // uploads nothing; loadTexture says so
  }
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  const auto limit = static_cast<std::size_t>(largest);
  if (bitmap->width() <= limit && bitmap->height() <= limit) {
    return true;
  }
  std::fprintf(stderr,
               "LUTFilter: cannot upload %s of %zu x %zu pixels: OpenGL ES here takes at most %d "
               "pixels each way; no picture\n",
               what, bitmap->width(), bitmap->height(), largest);
  return false;
}

}  // namespace

std::shared_ptr<UIImage> LUTFilter::processImage(const std::shared_ptr<UIImage>& lookupImage,
                                                 float strength) {
  volume_ = clampedStrength(strength);
  if (!lookupImage) {
    return image_;
  }
  if (!framebuffer_) {
    return nullptr;  // refused, with its line, when the framebuffer was to be made
  }
  if (!fitsATexture(image_, "a picture") || !fitsATexture(lookupImage, "a lookup image")) {
    return nullptr;
  }
  if (const CGImageRef lookup = lookupImage->CGImage();
      lookup && (lookup->width() != kLookupSide || lookup->height() != kLookupSide)) {
    std::fprintf(stderr,
                 "LUTFilter: the lookup image is %zu x %zu pixels, not %zu x %zu: its colours "
                 "will not map as meant\n",
                 lookup->width(), lookup->height(), kLookupSide, kLookupSide);
  }
  if (!stillClear("setting up the filter")) {
    return nullptr;
  }

  glActiveTexture(GL_TEXTURE0);
  const auto pictureTexture = loadTexture(image_, TextureStore::Use::Picture);
  if (!pictureTexture) {
    return nullptr;
  }
  glBindTexture(GL_TEXTURE_2D, *pictureTexture);
  glUniform1i(glGetUniformLocation(programHandle_, "inputImageTexture"), 0);

  glActiveTexture(GL_TEXTURE1);
  const auto lookupTexture = loadTexture(lookupImage, TextureStore::Use::Lookup);
  if (!lookupTexture) {
    return nullptr;
  }
  glBindTexture(GL_TEXTURE_2D, *lookupTexture);
  glUniform1i(glGetUniformLocation(programHandle_, "inputImageTexture2"), 1);

  glUniform1f(glGetUniformLocation(programHandle_, "volume"), volume_);

  // The quad covers every pixel, so the framebuffer needs no clearing.
  glBindFramebuffer(GL_FRAMEBUFFER, offscreenFrameBuffer_);
  if (const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
      status != GL_FRAMEBUFFER_COMPLETE) {
    std::fprintf(stderr, "LUTFilter: the framebuffer is not complete (status %u); no picture\n",
                 status);
    return nullptr;
  }
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  if (!stillClear("drawing")) {
    return nullptr;
  }
  return imageFromFrameBuffer(framebuffer_->width, framebuffer_->height);
}

std::optional<GLuint> LUTFilter::loadTexture(const std::shared_ptr<UIImage>& image,
                                             TextureStore::Use use) {
  const CGImageRef bitmap = image ? image->CGImage() : nullptr;
  if (!bitmap) {
    std::puts("Failed to load image");
    return 0;
  }
  const std::size_t width = bitmap->width();
  const std::size_t height = bitmap->height();
  const bool tight = bitmap->bytesPerRow() == width * 4;
  const bool rgba = bitmap->layout() == platform::PixelLayout::RGBA;

  // Rows as GL takes them, top row first: the bitmap's own memory when its layout allows,
  // else a copy in R,G,B,A.
  const void* pixels = bitmap->data();
  GLenum format = GL_RGBA;
  CGContextRef staging;
  if (tight && !rgba && hasBGRATextures()) {
    format = GL_BGRA_EXT;
  } else if (!tight || !rgba) {
    staging =
        CGBitmapContextCreate(nullptr, width, height, 8, width * 4, CGColorSpaceCreateDeviceRGB(),
                              kCGBitmapByteOrder32Big | kCGImageAlphaPremultipliedLast);
    if (!staging) {
      std::fprintf(stderr, "LUTFilter: no memory to upload a %zu x %zu bitmap; no picture\n", width,
                   height);
      return std::nullopt;
    }
    CGContextSetBlendMode(staging, kCGBlendModeCopy);
    CGContextDrawImage(staging,
                       CGRectMake(0, 0, static_cast<CGFloat>(width), static_cast<CGFloat>(height)),
                       bitmap);
    pixels = staging->data();
  }

  // The sizes were checked against GL's largest texture.
  const auto uploaded = TextureStore::ofThisThread().upload(
      use, static_cast<GLsizei>(width), static_cast<GLsizei>(height), format, pixels);
  if (uploaded.error != GL_NO_ERROR) {
    std::fprintf(stderr,
                 "LUTFilter: uploading a %zu x %zu bitmap failed with GL error 0x%04x; no "
                 "picture\n",
                 width, height, uploaded.error);
    return std::nullopt;
  }
  return uploaded.name;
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
  const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  const std::size_t bytes = w * h * 4;
  std::uint8_t* pixels = ReadBackMemory::take(bytes);
  if (pixels == nullptr) {
    std::fprintf(stderr, "LUTFilter: no memory to read back %lld x %lld pixels\n",
                 static_cast<long long>(width), static_cast<long long>(height));
    return nullptr;
  }
  // From here the provider owns the memory and gives it back when the last image goes.
  auto provider = CGDataProviderCreateWithData(nullptr, pixels, bytes, ReadBackMemory::give);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA,
               GL_UNSIGNED_BYTE, pixels);
  if (!stillClear("reading the picture back")) {
    return nullptr;
  }
  // The picture went up top row first, so window row 0 holds its top row: the rows read back
  // are already in the order of a bitmap.
  auto bitmap = CGImageCreate(w, h, 8, 32, w * 4, CGColorSpaceCreateDeviceRGB(),
                              kCGBitmapByteOrder32Big | kCGImageAlphaPremultipliedLast,
                              std::move(provider), nullptr, true, kCGRenderingIntentDefault);
  return UIImage::imageWithCGImage(std::move(bitmap), 1.0);
}
