// Game kit: CFastPlane, a drawing plane over a pixel store in the planes' pixel format.
#include "kit/draw/fast_plane.h"

#include <optional>
#include <utility>

#include "kit/base/error_sink.h"
#include "kit/base/kit_exceptions.h"
#include "kit/draw/blit_geometry.h"
#include "kit/draw/draw_entry.h"
#include "kit/draw/frame_recorder.h"
#include "kit/draw/image_loader.h"
#include "kit/draw/plane_rects.h"
#include "kit/platform/platform_pixels.h"
#include "kit/settings/data_file.h"

namespace {

constexpr int kDrawn = 0;
constexpr int kNothingDrawn = 1;

}  // namespace

CFastPlane::CFastPlane() = default;
CFastPlane::~CFastPlane() = default;

int CFastPlane::LoadImageFile(const std::string& fileName) {
  CDataFileReader file;
  // A file too large to be an image is refused before it is read (the reader says so).
  if (fileName.empty() || file.Open(fileName, kMaxImageFileBytes) != 0) {
    surface_.Adopt(CPixelStore());
    return 1;
  }
  ImageHeaderCheck check = ImageHeaderCheck::kAccepted;
  if (AdoptImage(DecodeImageFile(file, check)) == 0) return 0;
  // A piece that could not be read has been told of by the reader.
  if (!file.HasFailed()) {
    WriteKitError("cannot load the image " + CDataFile::Describe(fileName) + ": " +
                  DescribeImageHeaderCheck(check));
  }
  return 1;
}

int CFastPlane::LoadImageBytes(const uint8_t* bytes, size_t size) {
  return AdoptImage(DecodeImage(bytes, size));
}

int CFastPlane::AdoptImage(CPixelStore pixels) {
  surface_.Adopt(std::move(pixels));
  if (!surface_.HasImage()) return 1;
  surface_.SetTransparentColor(surface_.GetPixel(0, 0));
  return 0;
}

int CFastPlane::CreateBlank(int32_t width, int32_t height) {
  surface_.Adopt(CPixelStore::Blank(width, height));
  return surface_.HasImage() ? 0 : 1;
}

void CFastPlane::FillPlane(const KitRect* rect) {
  if (!surface_.HasImage()) return;
  const KitSize size{GetWidth(), GetHeight()};
  const KitRect whole{0, 0, size.width, size.height};
  const std::optional<KitRect> area = ClipToPlane(rect ? *rect : whole, size);
  if (!area) return;
  if (CFrameRecorder* recorder = surface_.Recorder()) {
    DrawEntry fill;
    fill.kind = DrawKind::Fill;
    fill.to = *area;
    recorder->Add(fill);
    return;
  }
  if (surface_.IsClearPending()) return;  // black already
  if (SameRect(*area, whole)) {
    surface_.ClearLater();
  } else {
    FillPixels(surface_.Pixels(), *area, 0);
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
  const KitRect& from = placement->source;
  const KitRect& to = placement->dest;

  // Unscaled blits from another plane, the usual ones: listed when this plane records its
  // drawing. A blit from a plane that records (the back plane) is drawn at once, from its pixels
  // as its listed drawing leaves them.
  if (!params.DestSize && source != &surface_ && source->Recorder() == nullptr) {
    DrawEntry entry;
    entry.kind = kind == kBlitCopy ? DrawKind::Copy : DrawKind::ColorKey;
    entry.source = source;
    entry.sourceVersion = source->Version();
    entry.from = from;
    entry.to = to;
    if (kind == kBlitColorKey) {
      entry.colour = source->GetTransparentColor();
      if (source->ReadViews() == nullptr) return kNothingDrawn;
    }
    if (CFrameRecorder* recorder = surface_.Recorder()) {
      recorder->Add(entry);
      return kDrawn;
    }
    // A copy that covers the whole plane makes a pending clear of it unnecessary.
    if (kind == kBlitCopy && SameRect(to, KitRect{0, 0, GetWidth(), GetHeight()})) {
      surface_.DropPendingClear();
    }
    CPixelStore& pixels = surface_.Pixels();
    CPixelViews* views = kind == kBlitColorKey ? surface_.Views() : nullptr;
    const bool drawn = DrawEntryOnto(entry, pixels, views, to);
    surface_.PixelsChanged();
    return drawn ? kDrawn : kNothingDrawn;
  }

  // Copies within one plane and stretched blits: the platform draws them, at once.
  CPixelViews* sourceViews = source->ReadViews();
  CPixelViews* targetViews = surface_.Views();
  std::optional<uint32_t> key;
  if (kind == kBlitColorKey) key = source->GetTransparentColor();
  bool drawn;
  if (sourceViews == nullptr || targetViews == nullptr) {
    drawn = false;
  } else if (!params.DestSize) {
    drawn = BlitPixels(*sourceViews, from, *targetViews, KitPoint{to.left, to.top}, key,
                       IsColorKeyRleEnabled());
  } else {
    drawn = StretchPixels(*sourceViews, from, *targetViews, to, key);
  }
  surface_.PixelsChanged();
  return drawn ? kDrawn : kNothingDrawn;
}
