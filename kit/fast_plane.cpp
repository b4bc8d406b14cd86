// Game kit: CFastPlane, a drawing plane over an SDL surface in the planes' pixel format.
#include "kit/fast_plane.h"

#include <vector>

#include "kit/blit_geometry.h"
#include "kit/data_file.h"
#include "kit/error_sink.h"
#include "kit/image_loader.h"
#include "kit/kit_exceptions.h"
#include "kit/plane_surface.h"

namespace {

SDL_Rect ToSdl(const KitRect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

constexpr int kDrawn = 0;
constexpr int kNothingDrawn = 1;

}  // namespace

CFastPlane::CFastPlane() = default;
CFastPlane::~CFastPlane() = default;

int CFastPlane::LoadImageFile(const std::string& fileName) {
  std::vector<uint8_t> bytes;
  // A file too large to be an image is refused before it is read (the reader says so).
  if (fileName.empty() || CDataFile::ReadWholeFile(fileName, bytes, kMaxImageFileBytes) != 0) {
    surface_.Adopt(nullptr);
    return 1;
  }
  if (LoadImageBytes(bytes.data(), bytes.size()) == 0) return 0;
  WriteKitError("cannot load the image " + CDataFile::Describe(fileName) + ": " +
                DescribeImageHeaderCheck(CheckImageHeader(bytes.data(), bytes.size())));
  return 1;
}

int CFastPlane::LoadImageBytes(const uint8_t* bytes, size_t size) {
  surface_.Adopt(DecodeImage(bytes, size));
  if (!surface_.HasImage()) return 1;
  surface_.SetTransparentColor(surface_.GetPixel(0, 0));
  return 0;
}

int CFastPlane::CreateBlank(int32_t width, int32_t height) {
  surface_.Adopt(CreatePlaneSurface(width, height));
  return surface_.HasImage() ? 0 : 1;
}

void CFastPlane::FillPlane(const KitRect* rect) {
  if (!surface_.HasImage()) return;
  const KitSize size{GetWidth(), GetHeight()};
  const KitRect whole{0, 0, size.width, size.height};
  const std::optional<KitRect> area = ClipToPlane(rect ? *rect : whole, size);
  if (!area) return;
  if (surface_.IsClearPending()) return;  // black already
  if (area->left == 0 && area->top == 0 && area->right == size.width &&
      area->bottom == size.height) {
    surface_.ClearLater();
  } else {
    FillPlanePixels(surface_.Surface(), ToSdl(*area), 0);
  }
  surface_.PixelsChanged();
}

int CFastPlane::BlitFrom(int kind, CSurfaceInfo* source, const BlitParams& params,
                         void* /*extra*/) {
  if (kind != kBlitCopy && kind != kBlitColorKey) {
    throw CSyntaxException("CFastPlane::BlitFrom: unknown blit kind " + std::to_string(kind));
  }
  if (params.Anchor != 0) {
    throw CSyntaxException("CFastPlane::BlitFrom: anchor " + std::to_string(params.Anchor) +
                           " is not supported");
  }
  if (source == nullptr || !source->HasImage() || !HasImage()) return kNothingDrawn;

  const std::optional<BlitPlacement> placement =
      PlaceBlit({source->GetWidth(), source->GetHeight()}, {GetWidth(), GetHeight()}, params);
  if (!placement) return kNothingDrawn;
  SDL_Rect from = ToSdl(placement->source);
  SDL_Rect to = ToSdl(placement->dest);

  bool failed;
  if (!params.DestSize && kind == kBlitCopy && source != &surface_) {
    // Both planes hold the planes' format and the placement lies inside both. A copy that
    // covers the whole plane makes a pending clear of it unnecessary.
    if (to.x == 0 && to.y == 0 && to.w == GetWidth() && to.h == GetHeight()) {
      surface_.DropPendingClear();
    }
    CopyPlanePixels(source->Surface(), from, surface_.Surface(), to.x, to.y);
    failed = false;
  } else if (!params.DestSize) {
    // A copy reads the plain pixels (even of a keyed plane); a colour-key copy a keyed view.
    SDL_Surface* pixels = source->Surface();
    if (kind == kBlitColorKey) {
      int32_t viewTop = 0;
      pixels = source->KeyedRows(from.y, from.h, viewTop);
      from.y -= viewTop;
    }
    failed = pixels == nullptr || SDL_BlitSurface(pixels, &from, surface_.Surface(), &to) != 0;
  } else {
    // Stretching changes a surface's blit settings for good, so it goes through a view of its own.
    SDL_Surface* view = CreatePlaneView(source->Surface());
    if (view != nullptr && kind == kBlitColorKey) {
      SDL_SetColorKey(view, SDL_TRUE, source->GetTransparentColor());
    }
    failed = view == nullptr || SDL_BlitScaled(view, &from, surface_.Surface(), &to) != 0;
    SDL_FreeSurface(view);
  }
  surface_.PixelsChanged();
  return failed ? kNothingDrawn : kDrawn;
}
