// Art generator: painting a colour through a mask computed pixel by pixel.
#include "computed_mask.h"

#include <algorithm>
#include <stdexcept>

namespace art {

// Samples a coverage function at each pixel centre into a temporary 8-bit mask, then paints one
// colour through it; SmoothStep gives callers soft edges for such functions.
void PaintComputedMask(cairo_t* cr, int x, int y, int width, int height,
                       const std::function<double(double, double)>& alphaAt, Colour colour) {
  if (width <= 0 || height <= 0) return;
  SurfaceHandle mask(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
  if (cairo_surface_status(mask.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot make a mask surface");
  }
  cairo_surface_flush(mask.get());
  unsigned char* data = cairo_image_surface_get_data(mask.get());
  const int stride = cairo_image_surface_get_stride(mask.get());
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const double alpha = std::clamp(alphaAt(x + column + 0.5, y + row + 0.5), 0.0, 1.0);
      // Adding 0.5 rounds to the nearest step: 0.5 becomes 128.
      data[static_cast<size_t>(row) * stride + column] = static_cast<unsigned char>(alpha * 255.0 + 0.5);
    }
  }
  cairo_surface_mark_dirty(mask.get());
  SetColour(cr, colour);
  cairo_mask_surface(cr, mask.get(), x, y);
}

// The edges must differ, since their distance is the divisor. With edges 0 and 14, a value of 7
// gives 0.5 and 3.5 gives 0.15625.
double SmoothStep(double edge0, double edge1, double value) {
  const double t = std::clamp((value - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

}  // namespace art
