// Benchmarks: CWindowGrabber, the pixels that the X server shows in a part of the screen, read
// over a connection of the bench's own, and how they differ from the last reading. What it reads
// is what the program's presents have put there, whichever way the kit drew and sent them.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

#include "kit/base/kit_geometry.h"

// Side of the square tiles in which changes are also counted: the tiles that hold a change
// cover about what a list of changed rectangles would cover.
constexpr int32_t kChangeTile = 16;

struct PixelChange {
  uint64_t pixels = 0;       // that differ from the last reading
  KitRect bounds;            // around them; empty when none differ
  uint64_t tilePixels = 0;   // the area of the tiles that hold at least one of them
};

class CWindowGrabber {
 public:
  CWindowGrabber();
  ~CWindowGrabber();
  CWindowGrabber(const CWindowGrabber&) = delete;
  CWindowGrabber& operator=(const CWindowGrabber&) = delete;

  bool IsUp() const { return display_ != nullptr; }

  // Reads the screen's `size` pixels from `origin` and compares them with the last reading of
  // the same area (a first reading, or one of another area, differs nowhere). False when the
  // area could not be read.
  bool Grab(KitPoint origin, KitSize size, PixelChange& change);

 private:
  Display* display_ = nullptr;
  KitPoint origin_;
  KitSize size_;
  std::vector<uint32_t> last_;
};
