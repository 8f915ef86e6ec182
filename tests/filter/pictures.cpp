/*
 * Builds test pictures and reads them back. makePicture wraps a private copy of the bytes in a
 * premultiplied RGBA CGImage, whose provider frees the copy when released. readPixels returns any
 * picture's bitmap as R,G,B,A, swapping channels for the BGRA layout. The generators fill flat,
 * random premultiplied, and 8 x 8 tiled lookup images.
 */
#include "tests/filter/pictures.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

#include "platform/coregraphics/cg_image.h"

std::shared_ptr<UIImage> makePicture(const Pixels& pixels, CGFloat scale,
                                     UIImageOrientation orientation) {
  // The provider owns this copy and its release callback deletes it, so the picture does not
  // depend on the Pixels argument staying alive.
  auto* copy = new std::vector<std::uint8_t>(pixels.bytes);
  auto provider = CGDataProviderCreateWithData(
      copy, copy->data(), copy->size(), [](void* owner, const void*, std::size_t) {
        delete static_cast<std::vector<std::uint8_t>*>(owner);
      });
  // 8 bits per channel, 32 per pixel, rows of width x 4 bytes, big-endian RGBA with premultiplied
  // alpha last.
  auto bitmap = CGImageCreate(pixels.width, pixels.height, 8, 32, pixels.width * 4,
                              CGColorSpaceCreateDeviceRGB(),
                              kCGBitmapByteOrder32Big | kCGImageAlphaPremultipliedLast,
                              std::move(provider), nullptr, true, kCGRenderingIntentDefault);
  return UIImage::imageWithCGImage(std::move(bitmap), scale, orientation);
}

Pixels readPixels(const UIImage& picture) {
  const CGImage& bitmap = *picture.CGImage();
  Pixels pixels(bitmap.width(), bitmap.height());
  // BGRA stores blue first, so bytes 0 and 2 swap places to give R,G,B,A.
  const bool swapRedAndBlue = bitmap.layout() == platform::PixelLayout::BGRA;
  for (std::size_t y = 0; y < pixels.height; ++y) {
    // Rows are stepped by bytesPerRow rather than width x 4, so a bitmap with padded rows is still
    // read correctly.
    const std::uint8_t* p = bitmap.data() + y * bitmap.bytesPerRow();
    for (std::size_t x = 0; x < pixels.width; ++x, p += 4) {
      pixels.set(x, y,
                 swapRedAndBlue ? Rgba{p[2], p[1], p[0], p[3]} : Rgba{p[0], p[1], p[2], p[3]});
    }
  }
  return pixels;
}

Pixels flatPicture(std::size_t width, std::size_t height, Rgba colour) {
  Pixels pixels(width, height);
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      pixels.set(x, y, colour);
    }
  }
  return pixels;
}

Pixels randomPicture(std::size_t width, std::size_t height, std::uint32_t seed) {
  std::mt19937 random(seed);
  Pixels pixels(width, height);
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      const auto alpha = static_cast<std::uint8_t>(random() % 256);
      // Each channel lies in 0..alpha, which keeps the colour validly premultiplied. Alpha 0
      // forces every channel to 0, since anything % 1 is 0.
      const auto channel = [&] { return static_cast<std::uint8_t>(random() % (alpha + 1u)); };
      const std::uint8_t r = channel(), g = channel(), b = channel();
      pixels.set(x, y, {r, g, b, alpha});
    }
  }
  return pixels;
}

Pixels lookupImage(const LookupColour& colour) {
  Pixels pixels(512, 512);
  for (std::size_t y = 0; y < 512; ++y) {
    for (std::size_t x = 0; x < 512; ++x) {
      // The tile index is 8 per tile row plus the tile column. At x = 130, y = 70 this gives tile
      // 10, so red is 2 / 63, green 6 / 63 and blue 10 / 63.
      const double tile = static_cast<double>(8 * (y / 64) + x / 64);
      pixels.set(
          x, y,
          colour(static_cast<double>(x % 64) / 63, static_cast<double>(y % 64) / 63, tile / 63));
    }
  }
  return pixels;
}

Pixels identityLookup() {
  return lookupImage([](double red, double green, double blue) {
    const auto byte = [](double value) {
      // Rounds to the nearest byte: 1 / 63 x 255 = 4.05 becomes 4.
      return static_cast<std::uint8_t>(std::lround(value * 255));
    };
    return Rgba{byte(red), byte(green), byte(blue), 255};
  });
}
