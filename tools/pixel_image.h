// Art generator: an RGB picture in memory, and its making from Cairo surfaces.
#pragma once

#include "cairo_handles.h"

#include <cstdint>
#include <vector>

namespace art {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
  bool operator!=(const Rgb& other) const { return !(*this == other); }
};

class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height, Rgb fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgb& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // Copies `source` with its top-left corner at (x, y); parts outside are cut.
  void Paste(const PixelImage& source, int x, int y);
  // Copies `source` at (x, y), leaving this picture's pixel wherever the source has `key`.
  void PasteKeyed(const PixelImage& source, int x, int y, Rgb key);
  // The rectangle (x, y, width, height) as a picture of its own; must lie inside.
  PixelImage Crop(int x, int y, int width, int height) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
};

// The colour channels of an image surface (CAIRO_FORMAT_RGB24, or ARGB32 taken as opaque).
PixelImage FromSurface(cairo_surface_t* surface);

// A layer for colour-key drawing over a known background. `layer` (ARGB32) was drawn at
// (x, y) of `background`: where it covers nothing the result holds `key`; everywhere else it
// holds the layer composited over that background, so anti-aliased edges blend with the
// picture they will be drawn on and never with the key colour.
PixelImage KeyedOverBackground(cairo_surface_t* layer, const PixelImage& background, int x, int y,
                               Rgb key);

// A layer for colour-key drawing over anything (cursors): pixels covered at least `threshold`
// (0..1) keep the layer's own colour, fully opaque; the others hold `key`.
PixelImage KeyedByCoverage(cairo_surface_t* layer, double threshold, Rgb key);

// A new ARGB32 surface of the given size, cleared to transparent.
SurfaceHandle NewLayerSurface(int width, int height);
// A new RGB24 surface holding `image`.
SurfaceHandle SurfaceFromImage(const PixelImage& image);

}  // namespace art
