#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

namespace assets {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// A named picture of a size in points, drawn in points.
struct Picture {
  std::string name;
  double width = 0;
  double height = 0;
  std::function<void(cairo_t*)> draw;
};

// The picture at a scale: width x height points become (width x scale) x (height x scale) pixels.
Surface render(const Picture& picture, int scale);

// The surface reduced (averaging the pixels it covers) to width x height pixels.
Surface reduce(cairo_surface_t* source, int width, int height);

// Writes a PNG; reports failure with an exception naming the file.
void writePng(cairo_surface_t* surface, const std::string& path);

}  // namespace assets
