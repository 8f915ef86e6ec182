#pragma once

#include <cairo.h>

#include "platform/host/headless_host.h"

class UIWindow;

// What both hosts do with a window's pixels.
namespace platform {

// An ARGB32 surface of the window's size in pixels at `scale`.
cairo_surface_t* createWindowSurface(const UIWindow& window, double scale);
// Lays out and draws the whole window over a cleared surface.
void drawWindow(UIWindow& window, cairo_surface_t* surface, double scale);
Pixel readPixel(cairo_surface_t* surface, int x, int y);

}  // namespace platform
