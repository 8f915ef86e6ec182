#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/coregraphics/cg_image.h"
#include "platform/foundation/ns_bundle.h"
#include "platform/foundation/ns_log.h"
#include "platform/foundation/platform_environment.h"
#include "platform/uikit/ui_graphics_image_context.h"
#include "platform/uikit/ui_image.h"

namespace {

// The PNG at `path` as an 8194 (Cairo ARGB32) bitmap, or null when it cannot be read.
CGImageRef decodePng(const std::string& path) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    return nullptr;
  }
  // Whatever format the file decodes to, draw it into ARGB32.
  const int width = cairo_image_surface_get_width(png);
  const int height = cairo_image_surface_get_height(png);
  cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(argb);
  cairo_set_source_surface(cr, png, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(png);
  cairo_surface_flush(argb);

  const int stride = cairo_image_surface_get_stride(argb);
  const std::size_t size = static_cast<std::size_t>(stride) * height;
  // The bitmap owns a copy; the provider frees it when the last image goes.
  void* bytes = std::malloc(size);
  if (bytes == nullptr) {
    cairo_surface_destroy(argb);
    return nullptr;
  }
  std::memcpy(bytes, cairo_image_surface_get_data(argb), size);
  cairo_surface_destroy(argb);
  auto provider = CGDataProviderCreateWithData(
      nullptr, bytes, size,
      [](void*, const void* data, std::size_t) { std::free(const_cast<void*>(data)); });
  return CGImageCreate(static_cast<std::size_t>(width), static_cast<std::size_t>(height), 8, 32,
                       static_cast<std::size_t>(stride), CGColorSpaceCreateDeviceRGB(),
                       kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little, provider,
                       nullptr, true, kCGRenderingIntentDefault);
}

// Loads "name@2x.png" on screens of scale 2 or more and "name.png" otherwise, falling back to
// the other one when the preferred file is missing.
std::shared_ptr<UIImage> loadAsset(const std::string& name) {
  const bool dense = platform::mainScreenScale() >= 2;
  const struct {
    const char* suffix;
    CGFloat scale;
  } files[2] = {{dense ? "@2x" : "", dense ? 2.0 : 1.0}, {dense ? "" : "@2x", dense ? 1.0 : 2.0}};
  for (const auto& file : files) {
    const auto path =
        NSBundle::mainBundle()->pathForResource("assets/" + name + file.suffix + ".png");
    if (!path)
      continue;
    if (CGImageRef bitmap = decodePng(*path))
      return UIImage::imageWithCGImage(std::move(bitmap), file.scale, UIImageOrientationUp);
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<UIImage> UIImage::imageNamed(std::string_view name) {
  // Images are immutable and shared; a missing one is remembered too, so it is reported once.
  struct Cache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<UIImage>, std::less<>> images;
  };
  Cache& shared = platform::Environment::current().part<Cache>();
  std::lock_guard lock(shared.mutex);
  auto& cache = shared.images;
  if (auto cached = cache.find(name); cached != cache.end())
    return cached->second;
  const std::string key(name);
  std::shared_ptr<UIImage> image = name.empty() ? nullptr : loadAsset(key);
  if (!image)
    NSLog("Missing image asset '%s'.", key.c_str());
  cache.emplace(key, image);
  return image;
}
