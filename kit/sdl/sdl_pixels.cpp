// Game kit, SDL backend: the planes' pixel work that SDL does (see kit/platform/platform_pixels.h):
// colour-keyed and stretched blits over SDL surfaces that view the planes' pixel stores.
#include "kit/sdl/sdl_pixels.h"

#include <vector>

#include "kit/platform/platform_pixels.h"

SDL_Surface* CreateSurfaceOver(void* pixels, int32_t width, int32_t height, int32_t pitch) {
  return SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, kPlanePixelFormat);
}

SDL_Surface* CreateSurfaceOver(CPixelStore& pixels) {
  return CreateSurfaceOver(pixels.Data(), pixels.Width(), pixels.Height(), pixels.Pitch());
}

CPixelStore LendSurfacePixels(SDL_Surface* surface) {
  return CPixelStore::Lent(surface->pixels, surface->w, surface->h, surface->pitch);
}

namespace {

SDL_Surface* ViewOf(SDL_Surface* surface) {
  return CreateSurfaceOver(surface->pixels, surface->w, surface->h, surface->pitch);
}

}  // namespace

// One plane's views: a plain surface over its pixels (the target of every blit onto the plane, and
// the source of a copy onto itself), and colour-keyed views of the same pixels. The plain surface
// stays as long as the pixels' memory: SDL keeps what it works out for a blit from a source to a
// target (and, for an RLE source, its encoding) only while the target surface stays the same.
class CPixelViews {
 public:
  explicit CPixelViews(SDL_Surface* plain) : plain_(plain) {}
  ~CPixelViews() {
    ForgetKeyed();
    SDL_FreeSurface(plain_);
  }
  CPixelViews(const CPixelViews&) = delete;
  CPixelViews& operator=(const CPixelViews&) = delete;

  SDL_Surface* Plain() { return plain_; }

  // A keyed view for a blit of rows `top` to `top + height` (inside the image): with RLE and
  // fewer rows than the image, a view of those rows alone, because SDL walks an RLE view from its
  // first row on every blit (a frame low in a tall strip would cost as much as every row above
  // it) and encodes a whole view on its first blit; otherwise, and once a plane has
  // kMaxKeyedBands such views, the whole keyed view. `viewTop` is the image row at the top of
  // the view that comes back. nullptr when SDL cannot make one.
  SDL_Surface* KeyedRows(uint32_t key, bool rle, int32_t top, int32_t height, int32_t& viewTop) {
    viewTop = 0;
    SDL_Surface* whole = KeyedWhole(key, rle);
    // A band from the first row would blit no faster through a view of its own (SDL stops after
    // the rows it needs), but the whole view is encoded whole on its first blit, so a tall strip
    // gets band views from every row, the first one included.
    if (whole == nullptr || !rle || (top == 0 && height >= plain_->h)) return whole;
    for (const KeyedBand& band : bands_) {
      if (band.top == top && band.height == height) {
        viewTop = top;
        return band.view;
      }
    }
    if (bands_.size() >= kMaxKeyedBands) return whole;
    auto* firstRow =
        static_cast<uint8_t*>(plain_->pixels) + static_cast<ptrdiff_t>(top) * plain_->pitch;
    SDL_Surface* view = CreateSurfaceOver(firstRow, plain_->w, height, plain_->pitch);
    if (view == nullptr) return whole;
    SDL_SetColorKey(view, SDL_TRUE | SDL_RLEACCEL, key);
    bands_.push_back({top, height, view});
    viewTop = top;
    return view;
  }

  // Drops the keyed views: SDL encodes a view on its first blit and then keeps the encoding, so
  // every change of the pixels drops them.
  void ForgetKeyed() {
    for (const KeyedBand& band : bands_) SDL_FreeSurface(band.view);
    bands_.clear();
    if (keyed_ != nullptr) SDL_FreeSurface(keyed_);
    keyed_ = nullptr;
  }

 private:
  // The keyed view of the whole image, made on first use and kept until the pixels, the key or
  // the choice of RLE change.
  SDL_Surface* KeyedWhole(uint32_t key, bool rle) {
    if (keyed_ != nullptr && (keyedRle_ != rle || keyedKey_ != key)) ForgetKeyed();
    if (keyed_ == nullptr) {
      keyed_ = ViewOf(plain_);
      if (keyed_ == nullptr) return nullptr;
      // The one place that decides on RLE.
      SDL_SetColorKey(keyed_, rle ? (SDL_TRUE | SDL_RLEACCEL) : SDL_TRUE, key);
      keyedRle_ = rle;
      keyedKey_ = key;
    }
    return keyed_;
  }

  struct KeyedBand {
    int32_t top;
    int32_t height;
    SDL_Surface* view;
  };
  static constexpr size_t kMaxKeyedBands = 16;

  SDL_Surface* plain_;
  SDL_Surface* keyed_ = nullptr;  // with keyedKey_ as its key; keyedRle_: made with RLE
  bool keyedRle_ = false;
  uint32_t keyedKey_ = 0;
  std::vector<KeyedBand> bands_;  // keyed RLE views of row bands, over the same pixels
};

void PixelViewsDeleter::operator()(CPixelViews* views) const { delete views; }

PixelViewsPtr MakePixelViews(CPixelStore& pixels) {
  SDL_Surface* plain = CreateSurfaceOver(pixels);
  if (plain == nullptr) return nullptr;
  return PixelViewsPtr(new CPixelViews(plain));
}

void ForgetEncodedViews(CPixelViews& views) { views.ForgetKeyed(); }

bool BlitPixels(CPixelViews& source, const KitRect& from, CPixelViews& target, KitPoint to,
                std::optional<uint32_t> key, bool rle, const KitRect* clip) {
  SDL_Rect rect = ToSdlRect(from);
  SDL_Rect at{to.x, to.y, rect.w, rect.h};
  // A copy reads the plain pixels (even of a keyed plane); a colour-key copy a keyed view.
  SDL_Surface* pixels = source.Plain();
  if (key) {
    int32_t viewTop = 0;
    pixels = source.KeyedRows(*key, rle, rect.y, rect.h, viewTop);
    rect.y -= viewTop;
  }
  if (pixels == nullptr) return false;
  // SDL cuts the source by what the target's clip rectangle cuts off the destination.
  SDL_Surface* onto = target.Plain();
  if (clip != nullptr) {
    const SDL_Rect inside = ToSdlRect(*clip);
    SDL_SetClipRect(onto, &inside);
  }
  const bool drawn = SDL_BlitSurface(pixels, &rect, onto, &at) == 0;
  if (clip != nullptr) SDL_SetClipRect(onto, nullptr);
  return drawn;
}

bool StretchPixels(CPixelViews& source, const KitRect& from, CPixelViews& target,
                   const KitRect& to, std::optional<uint32_t> key) {
  // Stretching changes a surface's blit settings for good, so it goes through a view of its own.
  SDL_Surface* view = ViewOf(source.Plain());
  if (view != nullptr && key) SDL_SetColorKey(view, SDL_TRUE, *key);
  SDL_Rect rect = ToSdlRect(from);
  SDL_Rect at = ToSdlRect(to);
  const bool drawn = view != nullptr && SDL_BlitScaled(view, &rect, target.Plain(), &at) == 0;
  SDL_FreeSurface(view);
  return drawn;
}
