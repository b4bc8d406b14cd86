// Game kit: CSurfaceInfo, the pixels of a plane and its transparent colour.
// Pixels read and written through this interface are 0x00RRGGBB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Surface;

// No plane is wider or higher than this, nor holds more pixels than kMaxPlanePixels
// (64 Mi pixels, 256 MiB): larger images and blank planes are refused, so that no image
// header, however absurd, makes the kit allocate more than that.
constexpr int32_t kMaxPlaneSide = 16384;
constexpr int64_t kMaxPlanePixels = int64_t{1} << 26;

// Whether a plane of `width` x `height` may exist: both at least 1 and within the limits above.
bool IsPlaneSizeAllowed(int64_t width, int64_t height);

// Whether colour-keyed blits use run-length acceleration (SDL_RLEACCEL). On unless switched off;
// process-wide, taking effect on each plane's next colour-keyed blit. Pictures are the same
// either way; only the speed differs (a keyed blit of a sprite with RLE copies only its opaque
// runs, several times faster).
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
  // The pixels, with a pending clear carried out first.
  SDL_Surface* Surface() const;

  // Makes every pixel black. The stores wait for the next use of the pixels, and a copy that
  // covers the whole image first (the base picture over the cleared back plane, every frame)
  // makes them unnecessary: DropPendingClear. Every other access sees a black image.
  void ClearLater();
  bool IsClearPending() const { return clearPending_; }
  // Forgets a pending clear, for a copy that is about to write every pixel.
  void DropPendingClear() { clearPending_ = false; }

  // The kit's colour-keyed view of the same pixels, with the transparent colour as its key; made
  // on first use and kept until the pixels or the transparent colour change. nullptr without image.
  SDL_Surface* KeyedSurface();
  // A keyed view for a blit of rows `top` to `top + height` (inside the image): with RLE and
  // fewer rows than the image, a view of those rows alone, because SDL walks an RLE view from its
  // first row on every blit (a frame low in a tall strip would cost as much as every row above
  // it) and encodes a whole view on its first blit; otherwise, and once a plane has
  // kMaxKeyedBands such views, the whole keyed view. `viewTop` is the image row at the top of
  // the view that comes back. Kept until the keyed view goes.
  SDL_Surface* KeyedRows(int32_t top, int32_t height, int32_t& viewTop);
  // Tells the surface that its pixels were written through Surface() (by a blit, a fill or the
  // display), so that the keyed view is made anew from them.
  void PixelsChanged();

 private:
  void DropKeyedView();

  SDL_Surface* surface_ = nullptr;
  mutable bool clearPending_ = false;  // carried out by the first access that needs the pixels
  uint32_t transparent_ = 0;
  // Over surface_'s pixels, with the key set; keyedRle_ tells whether it was made with RLE.
  SDL_Surface* keyed_ = nullptr;
  bool keyedRle_ = false;
  // Keyed RLE views of row bands (KeyedRows), over the same pixels.
  struct KeyedBand {
    int32_t top;
    int32_t height;
    SDL_Surface* view;
  };
  static constexpr size_t kMaxKeyedBands = 16;
  std::vector<KeyedBand> bands_;
};
