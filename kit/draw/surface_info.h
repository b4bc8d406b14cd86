// Game kit: CSurfaceInfo, the pixels of a plane and its transparent colour.
// Pixels read and written through this interface are 0x00RRGGBB.
#pragma once

#include <cstdint>

#include "kit/base/kit_geometry.h"
#include "kit/platform/pixel_store.h"
#include "kit/platform/platform_backend.h"
#include "kit/platform/platform_pixels.h"

class CFrameRecorder;

// Whether colour-keyed blits use run-length acceleration. On unless switched off; process-wide,
// taking effect on each plane's next colour-keyed blit. Pictures are the same either way; only
// the speed differs (a keyed blit of a sprite with RLE copies only its opaque runs, several times
// faster).
void SetColorKeyRleEnabled(bool enabled);
bool IsColorKeyRleEnabled();

class CSurfaceInfo {
 public:
  CSurfaceInfo();
  // Drawing still listed that reads these pixels is carried out first.
  ~CSurfaceInfo();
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

  // The pixels, to read (const) or to write, with a pending clear carried out first (and, on a
  // plane that records its drawing, what it has listed). A write through them must be done
  // before the next fill or blit from or onto this plane, and be followed by PixelsChanged.
  CPixelStore& Pixels();
  const CPixelStore& Pixels() const;

  // The platform's views of the pixels, for the blits that the platform draws (a pending clear
  // carried out first); made on first use and kept while the pixels' memory stays. nullptr
  // without image, or when the platform cannot make them. Views() is for drawing onto the plane,
  // ReadViews() for drawing from it.
  CPixelViews* Views();
  CPixelViews* ReadViews();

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

  // Which pixels these are: a new number, unique in the process, whenever they may have been
  // written, so that a recorded blit from them can tell whether they are still the same.
  uint64_t Version() const { return version_; }

  // The recorder that lists the drawing onto this surface (the display's back plane), or nullptr:
  // drawing onto the surface at once. While one is attached, CFastPlane hands it the fills and
  // blits, and every other use of the pixels first has it carry out what it holds.
  CFrameRecorder* Recorder() const { return recorder_; }

 private:
  friend class CFrameRecorder;

  // For the recorder of this surface.
  void AttachRecorder(CFrameRecorder* recorder) { recorder_ = recorder; }
  CPixelStore& DrawingPixels() const;  // without the recorder's own checks
  CPixelViews* DrawingViews();
  // For a recorder that lists blits from this surface: it is told before the pixels change.
  void MarkPendingReader(CFrameRecorder* reader);
  void ReleasePendingReader(CFrameRecorder* reader);

  void BeforeRead() const;
  void BeforeWrite();
  void NewVersion();

  // Both carried out by the first access that needs the pixels, const or not.
  mutable CPixelStore pixels_;
  mutable bool clearPending_ = false;
  uint32_t transparent_ = 0;
  PixelViewsPtr views_;  // over pixels_'s memory; declared after it, so it goes first
  uint64_t version_ = 0;
  CFrameRecorder* recorder_ = nullptr;
  CFrameRecorder* pendingReader_ = nullptr;  // lists a blit from these pixels, not drawn yet
};
