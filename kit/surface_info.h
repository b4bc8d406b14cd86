// Game kit: CSurfaceInfo, the pixels of a plane and its transparent colour.
// Pixels read and written through this interface are 0x00RRGGBB.
#pragma once

#include <cstdint>

struct SDL_Surface;

// No plane is wider or higher than this, nor holds more pixels than kMaxPlanePixels
// (64 Mi pixels, 256 MiB): larger images and blank planes are refused, so that no image
// header, however absurd, makes the kit allocate more than that.
constexpr int32_t kMaxPlaneSide = 16384;
constexpr int64_t kMaxPlanePixels = int64_t{1} << 26;

// Whether a plane of `width` x `height` may exist: both at least 1 and within the limits above.
bool IsPlaneSizeAllowed(int64_t width, int64_t height);

// Whether colour-keyed blits use run-length acceleration (SDL_RLEACCEL). Off unless switched on;
// process-wide, taking effect on each plane's next colour-keyed blit. Pictures are the same
// either way; only the speed differs.
void SetColorKeyRleEnabled(bool enabled);
bool IsColorKeyRleEnabled();

class CSurfaceInfo {
 public:
  CSurfaceInfo() = default;
  ~CSurfaceInfo();
  CSurfaceInfo(const CSurfaceInfo&) = delete;
  CSurfaceInfo& operator=(const CSurfaceInfo&) = delete;

  bool HasImage() const { return surface_ != nullptr; }
  int32_t GetWidth() const;
  int32_t GetHeight() const;

  // Pixel access for tests and checks; outside the image, GetPixel gives 0 and SetPixel does
  // nothing.
  uint32_t GetPixel(int32_t x, int32_t y) const;
  void SetPixel(int32_t x, int32_t y, uint32_t rgb);

  uint32_t GetTransparentColor() const { return transparent_; }
  void SetTransparentColor(uint32_t rgb);

  // The kit's own access to the pixel store. Takes ownership; nullptr leaves no image. A surface
  // of another pixel format is converted to the planes' one (and dropped when it cannot be).
  void Adopt(SDL_Surface* surface);
  SDL_Surface* Surface() const { return surface_; }

  // The kit's colour-keyed view of the same pixels, with the transparent colour as its key; made
  // on first use and kept until the pixels or the transparent colour change. nullptr without image.
  SDL_Surface* KeyedSurface();
  // Tells the surface that its pixels were written through Surface() (by a blit, a fill or the
  // display), so that the keyed view is made anew from them.
  void PixelsChanged();

 private:
  void DropKeyedView();

  SDL_Surface* surface_ = nullptr;
  uint32_t transparent_ = 0;
  // Over surface_'s pixels, with the key set; keyedRle_ tells whether it was made with RLE.
  SDL_Surface* keyed_ = nullptr;
  bool keyedRle_ = false;
};
