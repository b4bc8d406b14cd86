// Game kit: CPixelStore, pixels in memory in the one format of every plane: width x height
// pixels of 32 bits, 0x00RRGGBB (the top byte unused), rows Pitch() bytes apart.
//
// The kit's own form of pixels, in which they cross the seam to the platform: the planes draw into
// pixel stores, and the platform decodes images into them, shows them, and lends the window's own
// buffer as one. A store owns its pixels or views pixels that someone else keeps.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kit/base/kit_geometry.h"

// No plane is wider or higher than this, nor holds more pixels than kMaxPlanePixels
// (64 Mi pixels, 256 MiB): larger images and blank planes are refused, so that no image
// header, however absurd, makes the kit allocate more than that.
constexpr int32_t kMaxPlaneSide = 16384;
constexpr int64_t kMaxPlanePixels = int64_t{1} << 26;

// Whether a plane of `width` x `height` may exist: both at least 1 and within the limits above.
bool IsPlaneSizeAllowed(int64_t width, int64_t height);

class CPixelStore {
 public:
  // How pixels that a library made are given back to it.
  using Release = void (*)(void* owner);

  CPixelStore() = default;  // no pixels
  ~CPixelStore();
  CPixelStore(CPixelStore&& other) noexcept;
  CPixelStore& operator=(CPixelStore&& other) noexcept;
  CPixelStore(const CPixelStore&) = delete;
  CPixelStore& operator=(const CPixelStore&) = delete;

  // Black pixels of its own, or no pixels when the size is not allowed for a plane
  // (IsPlaneSizeAllowed) or memory runs out.
  static CPixelStore Blank(int32_t width, int32_t height);
  // Pixels of its own whose content is undefined, for a writer that sets every pixel (an image
  // decoder); no pixels as for Blank.
  static CPixelStore Unfilled(int32_t width, int32_t height);
  // Pixels that `owner` holds (an image a library decoded), given back with `release(owner)`
  // when the store lets them go.
  static CPixelStore Owned(void* pixels, int32_t width, int32_t height, int32_t pitch,
                           Release release, void* owner);
  // A view of pixels that someone else owns and keeps while the store is used (the window's own
  // buffer); letting it go leaves them alone.
  static CPixelStore Lent(void* pixels, int32_t width, int32_t height, int32_t pitch);

  bool IsEmpty() const { return pixels_ == nullptr; }
  bool IsLent() const { return lent_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int32_t Pitch() const { return pitch_; }  // bytes from one row to the next
  // Whether the rows follow each other without a gap.
  bool IsContiguous() const { return pitch_ == width_ * 4; }

  uint8_t* Data() { return pixels_; }
  const uint8_t* Data() const { return pixels_; }
  // Row `y` (inside the store).
  uint32_t* Row(int32_t y) { return reinterpret_cast<uint32_t*>(pixels_ + RowOffset(y)); }
  const uint32_t* Row(int32_t y) const {
    return reinterpret_cast<const uint32_t*>(pixels_ + RowOffset(y));
  }

 private:
  CPixelStore(uint8_t* pixels, int32_t width, int32_t height, int32_t pitch, Release release,
              void* owner, bool lent);
  ptrdiff_t RowOffset(int32_t y) const { return static_cast<ptrdiff_t>(y) * pitch_; }
  void Free();

  uint8_t* pixels_ = nullptr;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t pitch_ = 0;
  Release release_ = nullptr;  // with owner_: how the pixels go; none for lent pixels
  void* owner_ = nullptr;
  bool lent_ = false;
};

// Copies the `from` rectangle of `source` to `to` in `target` with the C library's memcpy, row by
// row (one call when the rows are contiguous on both sides). SDL's own copy streams its stores
// past the cache, so the next layer and the present would read the pixels back from memory. The
// rectangle must lie inside both stores, which must not share pixels.
void CopyPixels(const CPixelStore& source, const KitRect& from, CPixelStore& target, KitPoint to);

// Sets every pixel of `area` (inside the store) to `pixel`, with stores that stay in the cache,
// for the same reason.
void FillPixels(CPixelStore& target, const KitRect& area, uint32_t pixel);

// Clears the unused top byte of every pixel, so that pixels compare equal by their colour alone
// (the colour-key test compares all 32 bits).
void ClearUnusedBytes(CPixelStore& pixels);
