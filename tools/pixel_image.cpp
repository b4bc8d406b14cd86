// Art generator: an RGB picture in memory, and its making from Cairo surfaces.
#include "pixel_image.h"

#include <stdexcept>

namespace art {

namespace {

// Moves pictures between Cairo's 32-bit image surfaces and PixelImage, and copies one PixelImage
// into another. Surface pixels are read through PixelWord, after a flush, as one native-endian
// word with alpha in the top byte and blue in the lowest. KeyedOverBackground and KeyedByCoverage
// turn a transparent layer into an opaque picture in which the key colour marks the holes.
// AvoidKey keeps their drawn pixels from becoming holes by accident, and PasteKeyed skips the
// pixels that hold the key. SurfaceFromImage goes the other way, from picture to surface.
uint32_t PixelWord(cairo_surface_t* surface, int x, int y) {
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // The stride counts bytes and may include padding, so rows are stepped by it and only the step
  // inside a row is 4 bytes a pixel.
  return *reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride + 4 * x);
}

// A layer pixel that came out exactly as the key colour is moved off it by one step of blue.
Rgb AvoidKey(Rgb colour, Rgb key) {
  // Key (255, 0, 255) gives (255, 0, 254). A key without blue goes up to 1 instead, since 0 - 1
  // would wrap to 255 in a byte.
  if (colour == key) colour.b = static_cast<uint8_t>(key.b > 0 ? key.b - 1 : 1);
  return colour;
}

}  // namespace

PixelImage::PixelImage(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void PixelImage::Paste(const PixelImage& source, int x, int y) {
  for (int sy = 0; sy < source.Height(); ++sy) {
    for (int sx = 0; sx < source.Width(); ++sx) {
      const int tx = x + sx;
      const int ty = y + sy;
      // At does no range check: an x equal to width_ would land on the next row, so the cut has to
      // happen here.
      if (tx >= 0 && ty >= 0 && tx < width_ && ty < height_) At(tx, ty) = source.At(sx, sy);
    }
  }
}

void PixelImage::PasteKeyed(const PixelImage& source, int x, int y, Rgb key) {
  for (int sy = 0; sy < source.Height(); ++sy) {
    for (int sx = 0; sx < source.Width(); ++sx) {
      const int tx = x + sx;
      const int ty = y + sy;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      // The match is exact on all three channels, so a pixel one step away from the key is still
      // copied.
      if (source.At(sx, sy) != key) At(tx, ty) = source.At(sx, sy);
    }
  }
}

PixelImage PixelImage::Crop(int x, int y, int width, int height) const {
  // Unlike Paste, nothing is cut here: a rectangle that sticks out throws. One that ends exactly
  // on the right or bottom edge is accepted.
  if (x < 0 || y < 0 || x + width > width_ || y + height > height_) {
    throw std::runtime_error("crop outside the picture");
  }
  PixelImage result(width, height, Rgb{});
  for (int cy = 0; cy < height; ++cy) {
    for (int cx = 0; cx < width; ++cx) result.At(cx, cy) = At(x + cx, y + cy);
  }
  return result;
}

PixelImage FromSurface(cairo_surface_t* surface) {
  // Pending drawing must reach the pixel memory before it is read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  PixelImage image(width, height, Rgb{});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t word = PixelWord(surface, x, y);
      // The casts keep the low 8 bits: 0xFF336699 becomes r 0x33, g 0x66, b 0x99. Alpha is dropped
      // without undoing the premultiplication, so half-transparent white comes out as mid grey.
      image.At(x, y) = Rgb{static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 8),
                           static_cast<uint8_t>(word)};
    }
  }
  return image;
}

PixelImage KeyedOverBackground(cairo_surface_t* layer, const PixelImage& background, int x, int y,
                               Rgb key) {
  cairo_surface_flush(layer);
  const int width = cairo_image_surface_get_width(layer);
  const int height = cairo_image_surface_get_height(layer);
  // Starting from the key means that the uncovered pixels can simply be skipped below.
  PixelImage image(width, height, key);
  for (int ly = 0; ly < height; ++ly) {
    for (int lx = 0; lx < width; ++lx) {
      const uint32_t word = PixelWord(layer, lx, ly);
      const uint32_t alpha = word >> 24;
      // Leaving before the background is read lets empty margins of the layer hang over its edge.
      // Covered pixels must lie inside it, because At does not check.
      if (alpha == 0) continue;
      const Rgb under = background.At(x + lx, y + ly);
      // Premultiplied "over": result = layer + (1 - alpha) * background, rounded.
      auto channel = [&](uint32_t layerChannel, uint8_t backgroundChannel) {
        // With alpha 128, layer 100 and background 200: 25500 + 127 * 200 = 50900, which rounds to
        // 200. A premultiplied channel is at most alpha, so the result fits a byte.
        const uint32_t value = layerChannel * 255u + (255u - alpha) * backgroundChannel;
        return static_cast<uint8_t>((value + 127u) / 255u);
      };
      const Rgb colour{channel((word >> 16) & 0xFFu, under.r), channel((word >> 8) & 0xFFu, under.g),
                       channel(word & 0xFFu, under.b)};
      image.At(lx, ly) = AvoidKey(colour, key);
    }
  }
  return image;
}

PixelImage KeyedByCoverage(cairo_surface_t* layer, double threshold, Rgb key) {
  cairo_surface_flush(layer);
  const int width = cairo_image_surface_get_width(layer);
  const int height = cairo_image_surface_get_height(layer);
  // Brings the threshold to the 0..255 scale of alpha, rounded: 0.5 becomes 128.
  const uint32_t limit = static_cast<uint32_t>(threshold * 255.0 + 0.5);
  PixelImage image(width, height, key);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t word = PixelWord(layer, x, y);
      const uint32_t alpha = word >> 24;
      // The test for 0 is needed even when the limit is 0, because the code below divides by
      // alpha.
      if (alpha == 0 || alpha < limit) continue;
      // Undo the premultiplication: the edge keeps the colour of the shape itself.
      auto channel = [&](uint32_t premultiplied) {
        // Alpha 128 with a stored 64 gives (16320 + 64) / 128 = 128. Adding half of alpha rounds
        // to nearest; the clamp acts only if a channel is larger than its alpha.
        const uint32_t value = (premultiplied * 255u + alpha / 2u) / alpha;
        return static_cast<uint8_t>(value > 255u ? 255u : value);
      };
      const Rgb colour{channel((word >> 16) & 0xFFu), channel((word >> 8) & 0xFFu),
                       channel(word & 0xFFu)};
      image.At(x, y) = AvoidKey(colour, key);
    }
  }
  return image;
}

SurfaceHandle NewLayerSurface(int width, int height) {
  SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  // Cairo reports failure through an error surface and not a null pointer, so the status has to be
  // asked.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot make a Cairo surface");
  }
  return surface;
}

SurfaceHandle SurfaceFromImage(const PixelImage& image) {
  SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.Width(), image.Height()));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot make a Cairo surface");
  }
  cairo_surface_flush(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < image.Height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < image.Width(); ++x) {
      const Rgb c = image.At(x, y);
      // RGB24 ignores the top byte; 0xFF there makes the word read as opaque in ARGB32 terms too.
      row[x] = 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    }
  }
  // Tells Cairo that the pixels were changed directly, so that it does not go on using anything it
  // cached from before.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

}  // namespace art
