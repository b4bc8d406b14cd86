// Art generator: small drawing helpers over Cairo (colours, shapes, gradient stops).
#include "cairo_helpers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {

// Wraps Cairo calls so that drawing code can work with Colour values and ready-made shapes. The
// shape helpers only add to the context's current path; nothing is painted until a fill or stroke
// such as FillAndOutline consumes it.
ContextHandle NewContext(cairo_surface_t* surface) {
  ContextHandle context(cairo_create(surface));
  if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot make a Cairo context");
  }
  return context;
}

// `t` is not clamped, so values outside 0..1 extrapolate.
Colour Mix(Colour a, Colour b, double t) {
  return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(Colour c, double factor) {
  auto clamp = [](double v) { return std::min(1.0, std::max(0.0, v)); };
  return Colour{clamp(c.r * factor), clamp(c.g * factor), clamp(c.b * factor)};
}

void SetColour(cairo_t* cr, Colour c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void AddStop(cairo_pattern_t* pattern, double offset, Colour c, double alpha) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, alpha);
}

void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius) {
  // Caps the radius at half the shorter side: a 10 by 4 box asked for 5 gets 2.
  const double r = std::min(radius, std::min(width, height) / 2.0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + width - r, y + r, r, -M_PI / 2.0, 0.0);
  cairo_arc(cr, x + width - r, y + height - r, r, 0.0, M_PI / 2.0);
  cairo_arc(cr, x + r, y + height - r, r, M_PI / 2.0, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Restoring the matrix before any stroke keeps the outline evenly thick; the path keeps its
  // stretched shape. Both radii must be non-zero.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void QuadraticTo(cairo_t* cr, double qx, double qy, double x, double y) {
  double x0 = 0;
  double y0 = 0;
  cairo_get_current_point(cr, &x0, &y0);
  // Raises the curve to a cubic: (0, 0) through (3, 3) to (6, 0) gets controls (2, 2) and (4, 2).
  cairo_curve_to(cr, x0 + 2.0 / 3.0 * (qx - x0), y0 + 2.0 / 3.0 * (qy - y0),
                 x + 2.0 / 3.0 * (qx - x), y + 2.0 / 3.0 * (qy - y), x, y);
}

void FillAndOutline(cairo_t* cr, Colour fill, Colour outline, double width) {
  SetColour(cr, fill);
  // Preserving the path leaves it for the stroke, whose inner half covers the fill's edge.
  cairo_fill_preserve(cr);
  SetColour(cr, outline);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace art
