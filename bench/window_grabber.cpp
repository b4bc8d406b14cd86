// Benchmarks: screen pixels and their changes.
#include "bench/window_grabber.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>

// Reads a rectangle of the root window and measures how it differs from the reading before. Each
// Grab converts the image to one 32-bit value per pixel, compares it row by row with the stored
// reading, collects the changed pixels, their bounds and the tiles they touch, and then stores the
// new reading for the next call. A Grab that fails leaves the stored reading as it was.
CWindowGrabber::CWindowGrabber() { display_ = XOpenDisplay(nullptr); }

CWindowGrabber::~CWindowGrabber() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

bool CWindowGrabber::Grab(KitPoint origin, KitSize size, PixelChange& change) {
  change = PixelChange{};
  if (display_ == nullptr || size.width < 1 || size.height < 1) return false;
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), origin.x, origin.y,
                            static_cast<unsigned>(size.width), static_cast<unsigned>(size.height),
                            AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  // Without a former reading of exactly this area there is nothing to compare with: the rows are
  // still stored, but no change is reported.
  const bool sameArea = origin.x == origin_.x && origin.y == origin_.y &&
                        size.width == size_.width && size.height == size_.height &&
                        !last_.empty();
  std::vector<uint32_t> now(static_cast<size_t>(size.width) * static_cast<size_t>(size.height));
  // Rounded up so that a partial tile at the edge is counted: a width of 100 gives (100 + 15) / 16
  // = 7 tiles.
  const int32_t tilesAcross = (size.width + kChangeTile - 1) / kChangeTile;
  const int32_t tilesDown = (size.height + kChangeTile - 1) / kChangeTile;
  std::vector<bool> tileChanged(static_cast<size_t>(tilesAcross) * tilesDown, false);
  for (int32_t y = 0; y < size.height; ++y) {
    uint32_t* row = &now[static_cast<size_t>(y) * static_cast<size_t>(size.width)];
    if (image->bits_per_pixel == 32) {
      std::memcpy(row, image->data + static_cast<ptrdiff_t>(y) * image->bytes_per_line,
                  static_cast<size_t>(size.width) * 4);
      // Only the low 24 bits are compared, so a difference in the unused top byte does not count
      // as a change.
      for (int32_t x = 0; x < size.width; ++x) row[x] &= 0x00FFFFFFu;
    } else {
      for (int32_t x = 0; x < size.width; ++x) {
        row[x] = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0x00FFFFFFu;
      }
    }
    if (!sameArea) continue;
    const uint32_t* before = &last_[static_cast<size_t>(y) * static_cast<size_t>(size.width)];
    if (std::memcmp(row, before, static_cast<size_t>(size.width) * 4) == 0) continue;
    for (int32_t x = 0; x < size.width; ++x) {
      if (row[x] == before[x]) continue;
      // Right and bottom are exclusive. Rows are visited from the top down, so the first changed
      // pixel fixes the top and later ones can only move the bottom down.
      if (change.pixels == 0) {
        change.bounds = {x, y, x + 1, y + 1};
      } else {
        change.bounds.left = std::min(change.bounds.left, x);
        change.bounds.right = std::max(change.bounds.right, x + 1);
        change.bounds.bottom = y + 1;
      }
      ++change.pixels;
      tileChanged[static_cast<size_t>(y / kChangeTile) * tilesAcross + x / kChangeTile] = true;
    }
  }
  for (int32_t ty = 0; ty < tilesDown; ++ty) {
    for (int32_t tx = 0; tx < tilesAcross; ++tx) {
      if (!tileChanged[static_cast<size_t>(ty) * tilesAcross + tx]) continue;
      // Tiles at the right and bottom edges are cut to the area: at a width of 100 the seventh
      // tile is 100 - 96 = 4 pixels wide.
      const int32_t w = std::min(kChangeTile, size.width - tx * kChangeTile);
      const int32_t h = std::min(kChangeTile, size.height - ty * kChangeTile);
      change.tilePixels += static_cast<uint64_t>(w) * static_cast<uint64_t>(h);
    }
  }
  XDestroyImage(image);
  last_.swap(now);
  origin_ = origin;
  size_ = size;
  return true;
}
