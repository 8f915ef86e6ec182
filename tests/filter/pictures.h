#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/uikit/ui_image.h"

// Pictures for the filter's tests and benchmarks, as plain bytes.

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Premultiplied R,G,B,A bytes, top row first, rows of exactly width x 4 bytes.
struct Pixels {
  Pixels(std::size_t wide, std::size_t high) : width(wide), height(high), bytes(wide * high * 4) {}

  Rgba at(std::size_t x, std::size_t y) const {
    const std::uint8_t* p = &bytes[(y * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  void set(std::size_t x, std::size_t y, Rgba colour) {
    std::uint8_t* p = &bytes[(y * width + x) * 4];
    p[0] = colour.r, p[1] = colour.g, p[2] = colour.b, p[3] = colour.a;
  }

  std::size_t width;
  std::size_t height;
  std::vector<std::uint8_t> bytes;
};

// A picture of these pixels in the layout of bitmap info 16385.
std::shared_ptr<UIImage> makePicture(const Pixels& pixels, CGFloat scale = 1.0,
                                     UIImageOrientation orientation = UIImageOrientationUp);
// The bitmap of a picture in either layout, as R,G,B,A.
Pixels readPixels(const UIImage& picture);

Pixels flatPicture(std::size_t width, std::size_t height, Rgba colour);
// Every channel random, colour no larger than alpha.
Pixels randomPicture(std::size_t width, std::size_t height, std::uint32_t seed);

// A 512 x 512 lookup image of 8 x 8 tiles of 64 x 64: the pixel standing for (red, green, blue)
// (in column red x 63 of tile blue x 63, row green x 63) holds colour(red, green, blue), opaque.
using LookupColour = std::function<Rgba(double red, double green, double blue)>;
Pixels lookupImage(const LookupColour& colour);
Pixels identityLookup();
