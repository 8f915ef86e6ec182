#pragma once

#include <cairo.h>

#include <cstdint>

namespace assets {

struct Colour {
  double red = 0;
  double green = 0;
  double blue = 0;
};

// Hue in degrees, saturation and lightness from 0 to 1.
Colour hsl(double hue, double saturation, double lightness);
Colour mix(const Colour& from, const Colour& to, double amount);

void setSource(cairo_t* cr, const Colour& colour, double alpha = 1);
void addStop(cairo_pattern_t* pattern, double offset, const Colour& colour, double alpha = 1);

// Relative luminance (WCAG) of an 8-bit sRGB pixel.
double relativeLuminance(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// A small deterministic generator, so that the pictures are the same on every build.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // Uniform in [low, high).
  double between(double low, double high);

 private:
  std::uint64_t state_;
};

}  // namespace assets
