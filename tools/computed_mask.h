// Art generator: painting a colour through a mask computed pixel by pixel (soft shadows and
// shading bands that follow a curve).
#pragma once

#include <cairo.h>

#include <functional>

#include "cairo_helpers.h"

namespace art {

// Paints `colour` over the rectangle (x, y, width, height) of user space, which must be whole
// pixels of the target, with the coverage alphaAt(px, py) at each pixel centre (values outside
// 0..1 are clamped). The current clip applies.
void PaintComputedMask(cairo_t* cr, int x, int y, int width, int height,
                       const std::function<double(double, double)>& alphaAt, Colour colour);

// 0 below `edge0`, 1 above `edge1`, a smooth step between.
double SmoothStep(double edge0, double edge1, double value);

}  // namespace art
