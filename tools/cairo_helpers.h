// Art generator: small drawing helpers over Cairo (colours, shapes, gradient stops).
#pragma once

#include <cairo.h>

#include <cstdint>

#include "cairo_handles.h"

namespace art {

// A colour with channels from 0 to 1.
struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;
};

// 0xRRGGBB as a colour.
constexpr Colour Hex(uint32_t rgb) {
  return Colour{((rgb >> 16) & 0xFFu) / 255.0, ((rgb >> 8) & 0xFFu) / 255.0, (rgb & 0xFFu) / 255.0};
}

// The colour a fraction `t` of the way from `a` to `b`.
Colour Mix(Colour a, Colour b, double t);
// The colour with every channel multiplied by `factor` (below 1 darker), kept within 0..1.
Colour Scale(Colour c, double factor);

void SetColour(cairo_t* cr, Colour c, double alpha = 1.0);
void AddStop(cairo_pattern_t* pattern, double offset, Colour c, double alpha = 1.0);

// Path helpers; each starts a new sub-path.
void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// A quadratic Bézier segment from the current point through control (qx, qy) to (x, y).
void QuadraticTo(cairo_t* cr, double qx, double qy, double x, double y);

// Fills the current path with `fill`, then strokes it with `outline` at `width`; clears it.
void FillAndOutline(cairo_t* cr, Colour fill, Colour outline, double width);

}  // namespace art
