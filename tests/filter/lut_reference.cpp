/*
 * Computes on the CPU the colour lookup the filter's program performs, for comparison with GPU
 * output. Each pixel is unpremultiplied, and its blue picks two neighbouring 64 x 64 tiles of the
 * 512 x 512 lookup image. Red and green give a bilinear sample inside each tile, and the two
 * samples are blended by blue's fraction. The result is mixed with the original by strength,
 * premultiplied again and rounded to bytes.
 */
#include "tests/filter/lut_reference.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Colour = std::array<float, 3>;

// GL's linear filter with clamp to edge, at texture coordinates (s, t), t = 0 the top row.
Colour sampleLinear(const Pixels& image, float s, float t) {
  // Texel i has its centre at (i + 0.5) / width, so subtracting 0.5 gives index space. For width
  // 4, s = 0.5 gives u = 1.5, which lies halfway between texels 1 and 2.
  const float u = s * static_cast<float>(image.width) - 0.5f;
  const float v = t * static_cast<float>(image.height) - 0.5f;
  const float u0 = std::floor(u), v0 = std::floor(v);
  const float fu = u - u0, fv = v - v0;
  // Clamping to the edge maps index -1 to 0 and index count to count - 1, as GL_CLAMP_TO_EDGE
  // does.
  const auto clampTo = [](float index, std::size_t count) {
    return static_cast<std::size_t>(std::clamp(index, 0.0f, static_cast<float>(count - 1)));
  };
  const std::size_t x0 = clampTo(u0, image.width), x1 = clampTo(u0 + 1, image.width);
  const std::size_t y0 = clampTo(v0, image.height), y1 = clampTo(v0 + 1, image.height);
  const std::uint8_t* row0 = &image.bytes[y0 * image.width * 4];
  const std::uint8_t* row1 = &image.bytes[y1 * image.width * 4];
  Colour colour;
  for (std::size_t c = 0; c < 3; ++c) {
    // Interpolates along x in both rows, then between the rows along y.
    const float top = row0[x0 * 4 + c] + (row0[x1 * 4 + c] - row0[x0 * 4 + c]) * fu;
    const float bottom = row1[x0 * 4 + c] + (row1[x1 * 4 + c] - row1[x0 * 4 + c]) * fu;
    colour[c] = (top + (bottom - top) * fv) / 255.0f;
  }
  return colour;
}

std::uint8_t toByte(float value) {
  // lround rounds halves away from zero, so 0.5 gives 127.5 and becomes 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Pixels lookupReference(const Pixels& picture, const Pixels& lookup, float strength) {
  Pixels result(picture.width, picture.height);
  // A tile is 0.125 of the texture. Leaving out one texel makes red or green running from 0 to 1
  // move from the centre of a tile's first texel (halfTexel) to the centre of its last, 63 / 512
  // further on.
  constexpr float tileSpan = 0.125f - 1.0f / 512.0f;
  constexpr float halfTexel = 0.5f / 512.0f;
  for (std::size_t y = 0; y < picture.height; ++y) {
    for (std::size_t x = 0; x < picture.width; ++x) {
      const Rgba in = picture.at(x, y);
      // The lookup maps straight colour: divided by alpha here, multiplied by it at the end.
      const float alpha = in.a / 255.0f;
      const auto straight = [&](std::uint8_t channel) {
        // A transparent pixel counts as black. The cap at 1 covers channels larger than alpha.
        return in.a == 0 ? 0.0f : std::min(channel / 255.0f / alpha, 1.0f);
      };
      const float r = straight(in.r), g = straight(in.g), b = straight(in.b);
      // Blue 0.5 gives 31.5, so tiles 31 and 32 are used. Tile 31 is at row 3, column 7, and tile
      // 32 at row 4, column 0, with weight 0.5.
      const float blue = b * 63.0f;
      const float tile1 = std::floor(blue), tile2 = std::ceil(blue);
      const float row1 = std::floor(tile1 / 8.0f), row2 = std::floor(tile2 / 8.0f);
      const float column1 = tile1 - row1 * 8.0f, column2 = tile2 - row2 * 8.0f;
      const Colour near = sampleLinear(lookup, column1 * 0.125f + halfTexel + tileSpan * r,
                                       row1 * 0.125f + halfTexel + tileSpan * g);
      const Colour far = sampleLinear(lookup, column2 * 0.125f + halfTexel + tileSpan * r,
                                      row2 * 0.125f + halfTexel + tileSpan * g);
      const float weight = blue - tile1;
      const float own[3] = {r, g, b};
      std::uint8_t out[3];
      for (std::size_t c = 0; c < 3; ++c) {
        const float mapped = near[c] + (far[c] - near[c]) * weight;
        // Mixes from the straight colour toward the mapped one by strength, then multiplies by
        // alpha again.
        out[c] = toByte((own[c] + (mapped - own[c]) * strength) * alpha);
      }
      result.set(x, y, {out[0], out[1], out[2], in.a});
    }
  }
  return result;
}
