/*
 * Colour helpers for the asset generator: HSL to RGB, linear mixing, passing colours to cairo, and
 * the WCAG relative luminance of a pixel. Random is a seeded generator whose output depends only
 * on the seed and the number of calls.
 */
#include "tools/asset_generator/colour.h"

#include <cmath>

namespace assets {

Colour hsl(double hue, double saturation, double lightness) {
  const double chroma = (1 - std::abs(2 * lightness - 1)) * saturation;
  // The hue is first wrapped into [0, 360), so -6 becomes 354, then split into six 60-degree
  // sectors. For hsl(262, 0.55, 0.22): chroma is 0.308, sector 4.37, second 0.113 and base 0.066,
  // giving about (0.18, 0.07, 0.37).
  const double sector = std::fmod(std::fmod(hue, 360) + 360, 360) / 60;
  const double second = chroma * (1 - std::abs(std::fmod(sector, 2) - 1));
  const double base = lightness - chroma / 2;
  const int index = static_cast<int>(sector) % 6;
  const double table[6][3] = {{chroma, second, 0}, {second, chroma, 0}, {0, chroma, second},
                              {0, second, chroma}, {second, 0, chroma}, {chroma, 0, second}};
  return {table[index][0] + base, table[index][1] + base, table[index][2] + base};
}

Colour mix(const Colour& from, const Colour& to, double amount) {
  // An amount of 0 gives from and 1 gives to; the amount is not clamped.
  return {from.red + (to.red - from.red) * amount, from.green + (to.green - from.green) * amount,
          from.blue + (to.blue - from.blue) * amount};
}

void setSource(cairo_t* cr, const Colour& colour, double alpha) {
  cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, alpha);
}

void addStop(cairo_pattern_t* pattern, double offset, const Colour& colour, double alpha) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, colour.red, colour.green, colour.blue, alpha);
}

double relativeLuminance(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  const auto linear = [](std::uint8_t value) {
    const double channel = value / 255.0;
    // Each 8-bit channel is scaled to 0..1 and has its sRGB gamma undone before weighting, so
    // white gives 1 and black gives 0.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

std::uint64_t Random::next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

double Random::between(double low, double high) {
  // The top 53 bits times 2 to the -53 give a fraction in [0, 1), which then scales the span from
  // low.
  return low + (high - low) * static_cast<double>(next() >> 11) * 0x1.0p-53;
}

}  // namespace assets
