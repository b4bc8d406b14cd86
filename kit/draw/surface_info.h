// Game kit: CSurfaceInfo, the pixels of a plane and its transparent colour.
// Pixels read and written through this interface are 0x00RRGGBB.
#pragma once

#include <cstdint>

#include "kit/base/kit_geometry.h"
#include "kit/platform/pixel_store.h"
#include "kit/platform/platform_backend.h"
#include "kit/platform/platform_pixels.h"

// Whether colour-keyed blits use run-length acceleration. On unless switched off; process-wide,
// taking effect on each plane's next colour-keyed blit. Pictures are the same either way; only
// the speed differs (a keyed blit of a sprite with RLE copies only its opaque runs, several times
// faster).
void SetColorKeyRleEnabled(bool enabled);
bool IsColorKeyRleEnabled();

class CSurfaceInfo {
 public:
  CSurfaceInfo() = default;
  CSurfaceInfo(const CSurfaceInfo&) = delete;
  CSurfaceInfo& operator=(const CSurfaceInfo&) = delete;

  bool HasImage() const { return !pixels_.IsEmpty(); }
  int32_t GetWidth() const { return pixels_.Width(); }
  int32_t GetHeight() const { return pixels_.Height(); }

  // Pixel access for tests and checks; outside the image, GetPixel gives 0 and SetPixel does
  // nothing.
  uint32_t GetPixel(int32_t x, int32_t y) const;
  void SetPixel(int32_t x, int32_t y, uint32_t rgb);

  uint32_t GetTransparentColor() const { return transparent_; }
  void SetTransparentColor(uint32_t rgb);

  // Takes `pixels` as the plane's pixels; an empty store leaves no image.
  void Adopt(CPixelStore pixels);
  // Lets the backend make the pixels a view of the window's own buffer, or leave them
  // (IPlatformBackend::LendWindowPixels); when the memory changes, so do the platform's views.
  WindowPixels BorrowWindowPixels(IPlatformBackend& backend, PlatformWindowId window,
                                  KitSize size);

  // The pixels, with a pending clear carried out first.
  CPixelStore& Pixels();
  const CPixelStore& Pixels() const;

  // The platform's views of the pixels, for the blits that the platform draws (a pending clear
  // carried out first); made on first use and kept while the pixels' memory stays. nullptr
  // without image, or when the platform cannot make them.
  CPixelViews* Views();

  // Makes every pixel black. The stores wait for the next use of the pixels, and a copy that
  // covers the whole image first (the base picture over the cleared back plane, every frame)
  // makes them unnecessary: DropPendingClear. Every other access sees a black image.
  void ClearLater();
  bool IsClearPending() const { return clearPending_; }
  // Forgets a pending clear, for a copy that is about to write every pixel.
  void DropPendingClear() { clearPending_ = false; }

  // Tells the surface that its pixels were written (by a blit, a fill or the display), so that
  // the platform's views made from their content are made anew.
  void PixelsChanged();

 private:
  // Both carried out by the first access that needs the pixels, const or not.
  mutable CPixelStore pixels_;
  mutable bool clearPending_ = false;
  uint32_t transparent_ = 0;
  PixelViewsPtr views_;  // over pixels_'s memory; declared after it, so it goes first
};
