/*
 * Turns a Picture into pixels, and pixels into PNG files. render draws a Picture on a fresh ARGB32
 * surface scaled from points to pixels, and reduce resamples such a surface to a smaller size.
 * writePng converts Cairo's premultiplied pixels to straight RGBA and writes them with libpng's
 * simplified API. Surfaces pass between these functions as Surface handles that destroy
 * themselves.
 */
#include "tools/asset_generator/picture.h"

#include <png.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace assets {

Surface render(const Picture& picture, int scale) {
  // The pixel size is the point size times the scale, rounded: 375 x 812 points at scale 2 become
  // 750 x 1624 pixels.
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                             static_cast<int>(std::lround(picture.width * scale)),
                                             static_cast<int>(std::lround(picture.height * scale))),
                  cairo_surface_destroy);
  cairo_t* cr = cairo_create(surface.get());
  // With this scale in place, draw callbacks work in points and never see the scale.
  cairo_scale(cr, scale, scale);
  picture.draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface.get());
  return surface;
}

Surface reduce(cairo_surface_t* source, int width, int height) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                  cairo_surface_destroy);
  cairo_t* cr = cairo_create(surface.get());
  // The factors map the whole source onto the target; 375 pixels into 125 gives a third on each
  // axis.
  cairo_scale(cr, static_cast<double>(width) / cairo_image_surface_get_width(source),
              static_cast<double>(height) / cairo_image_surface_get_height(source));
  cairo_set_source_surface(cr, source, 0, 0);
  // GOOD averages the covered pixels when reducing; PAD keeps the edges from fading.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  // SOURCE stores the filtered pixels, alpha included, instead of blending them over the blank
  // target.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface.get());
  return surface;
}

void writePng(cairo_surface_t* surface, const std::string& path) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);

  // Cairo keeps premultiplied native-endian ARGB; PNG wants straight RGBA bytes.
  std::vector<unsigned char> rows(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    // Read as one native 32-bit word, a pixel has alpha in its top byte and blue in its bottom
    // byte on either byte order.
    const auto* source = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    unsigned char* target = rows.data() + static_cast<size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = source[x];
      const unsigned alpha = pixel >> 24;
      const auto straight = [alpha](unsigned value) {
        // Alpha is divided out with rounding: alpha 128 and premultiplied red 64 give (64 × 255 +
        // 64) / 128 = 128. Fully transparent pixels become 0.
        return static_cast<unsigned char>(alpha == 0 ? 0 : (value * 255 + alpha / 2) / alpha);
      };
      target[x * 4 + 0] = straight((pixel >> 16) & 0xff);
      target[x * 4 + 1] = straight((pixel >> 8) & 0xff);
      target[x * 4 + 2] = straight(pixel & 0xff);
      target[x * 4 + 3] = static_cast<unsigned char>(alpha);
    }
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // Fast compression: the pictures are drawn on every fresh build, and size matters little.
  image.flags = PNG_IMAGE_FLAG_FAST;
  // A row stride of 0 tells libpng the rows are packed, width × 4 bytes each as built above,
  // whereas the Cairo stride can be wider.
  if (!png_image_write_to_file(&image, path.c_str(), 0, rows.data(), 0, nullptr)) {
    throw std::runtime_error("cannot write " + path + ": " + image.message);
  }
}

}  // namespace assets
