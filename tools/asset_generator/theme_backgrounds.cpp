/*
 * Builds the theme backgrounds, each drawn in three layers plus a scrim dark enough for white
 * text. themeFor derives a Theme's palette, gradient angle and pattern from its number. drawTheme
 * paints the base gradient, one of ten patterns and then the scrim. themeBackground renders the
 * theme once without a scrim and lets readableShare test the middle band against rising scrim
 * strengths. It returns a Picture that draws the theme with the first strength that passes.
 */
#include "tools/asset_generator/theme_backgrounds.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/asset_generator/colour.h"

namespace assets {

namespace {

constexpr double kPi = std::numbers::pi;

enum class Pattern { bokeh, rings, stripes, waves, mountains, mosaic, dots, aurora, rays, tiles };
// This must match the enum's ten values, since themeFor casts index % kPatternCount to Pattern.
constexpr int kPatternCount = 10;

struct Theme {
  int number;
  Pattern pattern;
  Colour light;   // one end of the base gradient
  Colour deep;    // the other end
  Colour accent;  // shapes
  Colour shade;   // the darkening behind the text
  double angle;   // of the base gradient, in radians
};

// Hues step round the wheel in strides of 23/62 of a turn, so that themes with neighbouring
// hues are far apart in the sequence and get different patterns and gradient directions. Dark
// yellows turn olive and brown, so the wheel skips them.
Theme themeFor(int number) {
  const int index = number - 1;
  Random random(static_cast<std::uint64_t>(number) * 7919u);
  // Example: number 2 has index 1, giving 23 × 325 / 62 ≈ 120.6, which becomes 155.6 after the
  // skip below. Hues above 40 move up 35, so none land between 40 and 75, and the largest is about
  // 354.8.
  double hue = (index * 23 % kThemeCount) * 325.0 / kThemeCount;
  if (hue > 40) {
    hue += 35;
  }
  // The partner hue lies 25 to 60 degrees higher for odd numbers and lower for even ones.
  const double partner = hue + random.between(25, 60) * (index % 2 == 0 ? 1 : -1);
  const double saturation = random.between(0.5, 0.8);
  Theme theme{};
  theme.number = number;
  theme.pattern = static_cast<Pattern>(index % kPatternCount);
  theme.light = hsl(hue, saturation, random.between(0.30, 0.42));
  theme.deep = hsl(partner, saturation, random.between(0.08, 0.18));
  theme.accent = hsl(hue + random.between(150, 210), random.between(0.55, 0.85), 0.62);
  theme.shade = hsl(partner, saturation * 0.6, 0.06);
  // One of eight 45-degree steps plus 20 degrees: index 0 gives 20 degrees, and index 1 gives 47 %
  // 8 = 7 steps, or 335 degrees.
  theme.angle = (index * 47 % 8 * 45 + 20) * kPi / 180;
  return theme;
}

void fillBase(cairo_t* cr, const Theme& theme, double width, double height) {
  // The gradient runs through the centre along the angle, half a diagonal each way, so the full
  // light-to-deep range spans the screen whatever the angle.
  const double reach = std::hypot(width, height) / 2;
  const double dx = std::cos(theme.angle) * reach;
  const double dy = std::sin(theme.angle) * reach;
  cairo_pattern_t* gradient =
      cairo_pattern_create_linear(width / 2 - dx, height / 2 - dy, width / 2 + dx, height / 2 + dy);
  addStop(gradient, 0, theme.light);
  addStop(gradient, 1, theme.deep);
  cairo_set_source(cr, gradient);
  cairo_paint(cr);
  cairo_pattern_destroy(gradient);
}

void softCircle(cairo_t* cr, double x, double y, double radius, const Colour& colour,
                double alpha) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  addStop(glow, 0, colour, alpha);
  // The glow keeps 60 % of its alpha out to 70 % of the radius, then fades to nothing at the rim.
  addStop(glow, 0.7, colour, alpha * 0.6);
  addStop(glow, 1, colour, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, x, y, radius, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

void drawBokeh(cairo_t* cr, const Theme& theme, Random& random, double width, double height) {
  for (int i = 0; i < 16; ++i) {
    const Colour colour = i % 3 == 0 ? Colour{1, 1, 1} : theme.accent;
    softCircle(cr, random.between(0, width), random.between(0, height), random.between(18, 95),
               colour, random.between(0.10, 0.30));
  }
}

void drawRings(cairo_t* cr, const Theme& theme, Random& random, double width, double height) {
  const double x = random.between(0, 1) < 0.5 ? 0 : width;
  const double y = random.between(0.1, 0.9) * height;
  // The centre lies on the left or right edge. Radii grow by 38 up to 874 points while alpha falls
  // from 0.311 to 0.113, and every third ring is thicker.
  for (int ring = 1; ring < 24; ++ring) {
    setSource(cr, theme.accent, 0.32 - ring * 0.009);
    cairo_set_line_width(cr, ring % 3 == 0 ? 5 : 2);
    cairo_arc(cr, x, y, ring * 38.0, 0, 2 * kPi);
    cairo_stroke(cr);
  }
}

void drawStripes(cairo_t* cr, const Theme& theme, Random& random, double width, double height) {
  const double band = random.between(22, 40);
  cairo_save(cr);
  cairo_translate(cr, width / 2, height / 2);
  cairo_rotate(cr, random.between(0.5, 1.1) * (theme.number % 2 == 0 ? 1 : -1));
  const double reach = std::hypot(width, height);
  for (double x = -reach; x < reach; x += band * 2) {
    setSource(cr, theme.accent, 0.10);
    cairo_rectangle(cr, x, -reach, band, 2 * reach);
    cairo_fill(cr);
    setSource(cr, Colour{1, 1, 1}, 0.05);
    cairo_rectangle(cr, x + band * 1.4, -reach, 2, 2 * reach);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void drawWaves(cairo_t* cr, const Theme& theme, Random& random, double width, double height) {
  for (int layer = 0; layer < 5; ++layer) {
    // The five bands run from 55 % to 91 % of the height, each filled down to the bottom. Later
    // bands cover earlier ones and mix towards deep with weights 0 to 0.8.
    const double base = height * (0.55 + layer * 0.09);
    const double amplitude = random.between(12, 30);
    const double phase = random.between(0, 2 * kPi);
    const double length = random.between(180, 320);
    cairo_move_to(cr, 0, height);
    for (double x = 0; x <= width; x += 5) {
      cairo_line_to(cr, x, base + amplitude * std::sin(phase + x / length * 2 * kPi));
    }
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
    setSource(cr, mix(theme.accent, theme.deep, layer / 5.0), 0.35);
    cairo_fill(cr);
  }
  // A mirrored, fainter set at the top.
  for (int layer = 0; layer < 2; ++layer) {
    // The top waves use no random numbers: amplitude 14, a period of about 880 points, at 12 % and
    // 7 % of the height.
    const double base = height * (0.12 - layer * 0.05);
    cairo_move_to(cr, 0, 0);
    for (double x = 0; x <= width; x += 5) {
      cairo_line_to(cr, x, base + 14 * std::sin(layer + x / 140));
    }
    cairo_line_to(cr, width, 0);
    cairo_close_path(cr);
    setSource(cr, theme.accent, 0.18);
    cairo_fill(cr);
  }
}

void drawMountains(cairo_t* cr, const Theme& theme, Random& random, double width, double height) {
  // The stars stay in the top 45 %, above the highest peak any range can reach at this height.
  for (int star = 0; star < 70; ++star) {
    setSource(cr, Colour{1, 1, 1}, random.between(0.3, 0.9));
    cairo_arc(cr, random.between(0, width), random.between(0, height * 0.45),
              random.between(0.6, 1.8), 0, 2 * kPi);
    cairo_fill(cr);
  }
  softCircle(cr, width * random.between(0.2, 0.8), height * 0.16, 46, theme.accent, 0.55);
  for (int range = 0; range < 3; ++range) {
    const double base = height * (0.66 + range * 0.1);
    cairo_move_to(cr, 0, height);
    double x = 0;
    cairo_line_to(cr, 0, base);
    // Each step adds a peak 30–110 points above the base and a saddle up to 25 above it. The last
    // step may pass the right edge before the path closes at the bottom corner.
    while (x < width) {
      const double step = random.between(50, 110);
      cairo_line_to(cr, x + step / 2, base - random.between(30, 110));
      x += step;
      cairo_line_to(cr, x, base - random.between(0, 25));
    }
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
    setSource(cr, mix(theme.accent, theme.shade, 0.55 + range * 0.15), 0.9);
    cairo_fill(cr);
  }
}

void drawMosaic(cairo_t* cr, const Theme& theme, Random& random, double width, double height) {
  constexpr int kColumns = 6;
  constexpr int kRows = 13;
  double xs[kRows + 1][kColumns + 1];
  double ys[kRows + 1][kColumns + 1];
  for (int row = 0; row <= kRows; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      // Only interior vertices move, so the outer tiles meet the screen edges. Cells are about
      // 62.5 points wide, and two neighbours moving at most 36 points apart never swap order.
      const bool inside = row > 0 && row < kRows && column > 0 && column < kColumns;
      xs[row][column] = width * column / kColumns + (inside ? random.between(-18, 18) : 0);
      ys[row][column] = height * row / kRows + (inside ? random.between(-18, 18) : 0);
    }
  }
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Each cell splits along its top-left to bottom-right diagonal into two triangles, each with
      // its own tint and alpha.
      for (int half = 0; half < 2; ++half) {
        cairo_move_to(cr, xs[row][column], ys[row][column]);
        if (half == 0) {
          cairo_line_to(cr, xs[row][column + 1], ys[row][column + 1]);
        } else {
          cairo_line_to(cr, xs[row + 1][column], ys[row + 1][column]);
        }
        cairo_line_to(cr, xs[row + 1][column + 1], ys[row + 1][column + 1]);
        cairo_close_path(cr);
        const bool lighter = random.between(0, 1) < 0.5;
        setSource(cr, lighter ? theme.accent : theme.shade, random.between(0.04, 0.2));
        cairo_fill(cr);
      }
    }
  }
}

void drawDots(cairo_t* cr, const Theme& theme, Random& random, double width, double height) {
  const double pitch = random.between(16, 24);
  const double cx = random.between(0, width);
  // The focus lies on the top or bottom edge, so no dot is farther from it than the diagonal, and
  // closeness stays between 0 and 1.
  const double cy = random.between(0, 1) < 0.5 ? 0 : height;
  const double reach = std::hypot(width, height);
  for (double y = pitch / 2; y < height; y += pitch) {
    for (double x = pitch / 2; x < width; x += pitch) {
      const double closeness = 1 - std::hypot(x - cx, y - cy) / reach;
      setSource(cr, theme.accent, 0.12 + 0.3 * closeness);
      // The largest radius is 0.42 pitch, so dots span at most 0.84 of the pitch and never touch.
      cairo_arc(cr, x, y, pitch * 0.42 * closeness * closeness, 0, 2 * kPi);
      cairo_fill(cr);
    }
  }
}

void drawAurora(cairo_t* cr, const Theme& theme, Random& random, double width, double height) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int ribbon = 0; ribbon < 4; ++ribbon) {
    const Colour colour = ribbon % 2 == 0 ? theme.accent : mix(theme.accent, Colour{1, 1, 1}, 0.4);
    const double y = height * random.between(0.05, 0.95);
    // Three strokes 90, 60 and 30 points wide at 7 % alpha, each with new control points, build up
    // where they overlap.
    for (int pass = 0; pass < 3; ++pass) {
      cairo_move_to(cr, -40, y);
      cairo_curve_to(cr, width * 0.3, y + random.between(-260, 260), width * 0.7,
                     y + random.between(-260, 260), width + 40, y + random.between(-150, 150));
      setSource(cr, colour, 0.07);
      cairo_set_line_width(cr, 90.0 - pass * 30);
      cairo_stroke(cr);
    }
  }
}

void drawRays(cairo_t* cr, const Theme& theme, Random& random, double width, double height) {
  const double x = width * random.between(0.1, 0.9);
  // The origin sits 40 points beyond the top or bottom edge, and a reach of 1.2 diagonals carries
  // every wedge past the far corners.
  const double y = random.between(0, 1) < 0.5 ? -40 : height + 40;
  const int count = 18 + static_cast<int>(random.between(0, 10));
  const double reach = std::hypot(width, height) * 1.2;
  // Stepping by two fills every other wedge of the count, which is at least 18.
  for (int ray = 0; ray < count; ray += 2) {
    const double from = ray * 2 * kPi / count;
    const double to = (ray + 1) * 2 * kPi / count;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + reach * std::cos(from), y + reach * std::sin(from));
    cairo_line_to(cr, x + reach * std::cos(to), y + reach * std::sin(to));
    cairo_close_path(cr);
    setSource(cr, theme.accent, 0.12);
    cairo_fill(cr);
  }
  softCircle(cr, x, y, 160, theme.accent, 0.5);
}

void drawTiles(cairo_t* cr, const Theme& theme, Random& random, double width, double height) {
  for (int tile = 0; tile < 12; ++tile) {
    const double size = random.between(60, 190);
    cairo_save(cr);
    cairo_translate(cr, random.between(0, width), random.between(0, height));
    cairo_rotate(cr, kPi / 4 + random.between(-0.2, 0.2));
    cairo_rectangle(cr, -size / 2, -size / 2, size, size);
    setSource(cr, tile % 2 == 0 ? theme.accent : theme.light, 0.12);
    cairo_fill_preserve(cr);
    setSource(cr, Colour{1, 1, 1}, 0.18);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

void drawPattern(cairo_t* cr, const Theme& theme, double width, double height) {
  // A separate Random, seeded differently from themeFor's. Because it is made afresh on every
  // call, the measuring pass and the final drawing start from the same seed.
  Random random(static_cast<std::uint64_t>(theme.number) * 104729u + 3);
  switch (theme.pattern) {
    case Pattern::bokeh:
      return drawBokeh(cr, theme, random, width, height);
    case Pattern::rings:
      return drawRings(cr, theme, random, width, height);
    case Pattern::stripes:
      return drawStripes(cr, theme, random, width, height);
    case Pattern::waves:
      return drawWaves(cr, theme, random, width, height);
    case Pattern::mountains:
      return drawMountains(cr, theme, random, width, height);
    case Pattern::mosaic:
      return drawMosaic(cr, theme, random, width, height);
    case Pattern::dots:
      return drawDots(cr, theme, random, width, height);
    case Pattern::aurora:
      return drawAurora(cr, theme, random, width, height);
    case Pattern::rays:
      return drawRays(cr, theme, random, width, height);
    case Pattern::tiles:
      return drawTiles(cr, theme, random, width, height);
  }
}

// Darkens the middle of the screen, where the quote sits, fading out towards top and bottom.
void drawScrim(cairo_t* cr, const Colour& shade, double strength, double width, double height) {
  // A strength of 0 or less draws nothing, as the bare measuring pass needs.
  if (strength <= 0) {
    return;
  }
  cairo_pattern_t* scrim = cairo_pattern_create_linear(0, 0, 0, height);
  addStop(scrim, 0.08, shade, 0);
  addStop(scrim, 0.24, shade, strength);
  addStop(scrim, 0.76, shade, strength);
  addStop(scrim, 0.92, shade, 0);
  cairo_set_source(cr, scrim);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_fill(cr);
  cairo_pattern_destroy(scrim);
}

void drawTheme(cairo_t* cr, const Theme& theme, double scrim) {
  fillBase(cr, theme, kThemeWidth, kThemeHeight);
  drawPattern(cr, theme, kThemeWidth, kThemeHeight);
  drawScrim(cr, theme.shade, scrim, kThemeWidth, kThemeHeight);
}

// Of the pixels in the middle 80 % of the width and 50 % of the height, the share whose relative
// luminance is at most 0.30 (3:1 against white) once the scrim of that strength covers them.
double readableShare(cairo_surface_t* surface, const Colour& shade, double strength) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Blends the opaque scrim over an opaque pixel. With strength 0.5, a channel of 200 under a
  // shade channel of 0.1 becomes 200 × 0.5 + 25.5 × 0.5 ≈ 113.
  const auto cover = [&](std::uint32_t channel, double shadeChannel) {
    return static_cast<std::uint8_t>(
        std::lround(channel * (1 - strength) + shadeChannel * 255 * strength));
  };
  long readable = 0;
  long total = 0;
  // At 375 x 812 this covers rows 203 to 608 and columns 37 to 337, 122,206 pixels in all.
  for (int y = height / 4; y < height - height / 4; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = width / 10; x < width - width / 10; ++x) {
      const std::uint32_t pixel = row[x];  // opaque, so premultiplication changes nothing
      readable += relativeLuminance(cover((pixel >> 16) & 0xff, shade.red),
                                    cover((pixel >> 8) & 0xff, shade.green),
                                    cover(pixel & 0xff, shade.blue)) <= 0.30;
      ++total;
    }
  }
  return static_cast<double>(readable) / static_cast<double>(total);
}

}  // namespace

Picture themeBackground(int number) {
  const Theme theme = themeFor(number);
  // The lightest scrim that leaves 97 % of the band readable: a margin over the 95 % asked for.
  // The band lies wholly under the scrim's full strength, so one drawing without it will do.
  const Picture bare{"", kThemeWidth, kThemeHeight, [&](cairo_t* cr) { drawTheme(cr, theme, 0); }};
  const auto surface = render(bare, 1);
  double scrim = 0;
  // Strengths rise from 0 in steps of 0.05, so the result is the first passing step, or the cap
  // near 0.9.
  while (scrim < 0.9 && readableShare(surface.get(), theme.shade, scrim) < 0.97) {
    scrim += 0.05;
  }
  return {"BG" + std::to_string(number), kThemeWidth, kThemeHeight,
          [theme, scrim](cairo_t* cr) { drawTheme(cr, theme, scrim); }};
}

}  // namespace assets
