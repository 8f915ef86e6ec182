#include "tools/asset_generator/picture.h"

#include <cmath>
#include <stdexcept>

namespace assets {

Surface render(const Picture& picture, int scale) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                             static_cast<int>(std::lround(picture.width * scale)),
                                             static_cast<int>(std::lround(picture.height * scale))),
                  cairo_surface_destroy);
  cairo_t* cr = cairo_create(surface.get());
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
  cairo_scale(cr, static_cast<double>(width) / cairo_image_surface_get_width(source),
              static_cast<double>(height) / cairo_image_surface_get_height(source));
  cairo_set_source_surface(cr, source, 0, 0);
  // GOOD averages the covered pixels when reducing; PAD keeps the edges from fading.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface.get());
  return surface;
}

void writePng(cairo_surface_t* surface, const std::string& path) {
  if (const auto status = cairo_surface_write_to_png(surface, path.c_str());
      status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
  }
}

}  // namespace assets
