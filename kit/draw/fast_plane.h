// Game kit: CFastPlane, a drawing plane: an image in memory that can be loaded from a file,
// cleared, and be the source or target of a blit. All planes share one 32-bit pixel format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/base/kit_geometry.h"
#include "kit/draw/blit_params.h"
#include "kit/draw/surface_info.h"

class CFastPlane {
 public:
  CFastPlane();
  ~CFastPlane();
  CFastPlane(const CFastPlane&) = delete;
  CFastPlane& operator=(const CFastPlane&) = delete;

  // Loads an image file (resolved like a settings file's name; Windows BMP of any common kind). On
  // success the plane holds the image at its own size and its transparent colour is the colour of
  // pixel (0, 0); on failure (missing, unreadable, empty name, not an image, beyond the plane
  // limits of pixel_store.h, a file larger than kMaxImageFileBytes, which is never read) it holds
  // no image, and one line on the kit's error sink names the file and the reason (an empty name
  // names no file and says nothing). 0 on success.
  int LoadImageFile(const std::string& fileName);

  // Loads an image from bytes already in memory, as LoadImageFile does after reading the file.
  int LoadImageBytes(const uint8_t* bytes, size_t size);

  // Makes the plane a black image of `width` x `height`; no image, and nonzero, when either is 0
  // or less or the size is beyond the plane limits of pixel_store.h. 0 on success.
  int CreateBlank(int32_t width, int32_t height);

  // Makes `rect` black (nullptr: the whole plane). Nothing when the plane holds no image.
  void FillPlane(const KitRect* rect);

  // Draws `source` onto this plane: kind kBlitCopy or kBlitColorKey (others, and an anchor other
  // than 0, raise CSyntaxException). 0 when something was drawn, nonzero when nothing was (no
  // source, no image on either side, or nothing left after cutting to the source and the target).
  // `extra` is not used.
  int BlitFrom(int kind, CSurfaceInfo* source, const BlitParams& params, void* extra);

  CSurfaceInfo* SurfaceOf() { return &surface_; }
  const CSurfaceInfo* SurfaceOf() const { return &surface_; }

  bool HasImage() const { return surface_.HasImage(); }
  int32_t GetWidth() const { return surface_.GetWidth(); }
  int32_t GetHeight() const { return surface_.GetHeight(); }

 private:
  // Takes the decoded `pixels` as the image (none: no image). 0 when there is one.
  int AdoptImage(CPixelStore pixels);

  CSurfaceInfo surface_;
};
