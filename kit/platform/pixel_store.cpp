// Game kit: CPixelStore, pixels in memory, and the plain copies and fills over them.
#include "kit/platform/pixel_store.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Makes, moves and frees pixel memory, and copies and fills rectangles in it. The factories that
// yield pixels go through one private constructor, which records a release function and its owner.
// Free calls that function and resets the store, and both the destructor and move assignment rely
// on it. CopyPixels and FillPixels check no bounds, so callers must pass rectangles that lie
// inside the stores.
constexpr int kBytesPerPixel = 4;
// Rows of a blank store start on a cache line, as SDL's own surfaces do for its vector code.
constexpr size_t kAlignment = 64;

void FreeAligned(void* owner) { std::free(owner); }

}  // namespace

bool IsPlaneSizeAllowed(int64_t width, int64_t height) {
  // The side limits are tested first, so the product stays at or below 2^28. 16384 x 4096 is
  // exactly 2^26 pixels and passes; 16384 x 4097 does not.
  return width >= 1 && height >= 1 && width <= kMaxPlaneSide && height <= kMaxPlaneSide &&
         width * height <= kMaxPlanePixels;
}

CPixelStore::CPixelStore(uint8_t* pixels, int32_t width, int32_t height, int32_t pitch,
                         Release release, void* owner, bool lent)
    : pixels_(pixels),
      width_(width),
      height_(height),
      pitch_(pitch),
      release_(release),
      owner_(owner),
      lent_(lent) {}

CPixelStore::~CPixelStore() { Free(); }

// The members' default initialisers run first, so the Free inside the assignment finds nothing to
// release.
CPixelStore::CPixelStore(CPixelStore&& other) noexcept { *this = std::move(other); }

CPixelStore& CPixelStore::operator=(CPixelStore&& other) noexcept {
  // Without this test a self-move would free the pixels it is about to keep.
  if (this != &other) {
    Free();
    pixels_ = std::exchange(other.pixels_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pitch_ = std::exchange(other.pitch_, 0);
    release_ = std::exchange(other.release_, nullptr);
    owner_ = std::exchange(other.owner_, nullptr);
    lent_ = std::exchange(other.lent_, false);
  }
  return *this;
}

void CPixelStore::Free() {
  // Lent and empty stores have no release function. Clearing it below keeps a second Free from
  // releasing the same owner twice.
  if (release_ != nullptr) release_(owner_);
  pixels_ = nullptr;
  width_ = height_ = pitch_ = 0;
  release_ = nullptr;
  owner_ = nullptr;
  lent_ = false;
}

CPixelStore CPixelStore::Blank(int32_t width, int32_t height) {
  CPixelStore blank = Unfilled(width, height);
  if (!blank.IsEmpty()) {
    std::memset(blank.Data(), 0, static_cast<size_t>(blank.Pitch()) * static_cast<size_t>(height));
  }
  return blank;
}

CPixelStore CPixelStore::Unfilled(int32_t width, int32_t height) {
  if (!IsPlaneSizeAllowed(width, height)) return CPixelStore();
  // The size check comes first: with a width of at most 16384 the pitch is at most 65536 and
  // cannot overflow.
  const int32_t pitch = width * kBytesPerPixel;
  const size_t bytes = static_cast<size_t>(pitch) * static_cast<size_t>(height);
  // aligned_alloc expects a multiple of the alignment: 3 x 5 pixels take 60 bytes, rounded up to
  // 64.
  const size_t rounded = (bytes + kAlignment - 1) / kAlignment * kAlignment;
  void* memory = std::aligned_alloc(kAlignment, rounded);
  if (memory == nullptr) return CPixelStore();
  return CPixelStore(static_cast<uint8_t*>(memory), width, height, pitch, FreeAligned, memory,
                     false);
}

CPixelStore CPixelStore::Owned(void* pixels, int32_t width, int32_t height, int32_t pitch,
                               Release release, void* owner) {
  return CPixelStore(static_cast<uint8_t*>(pixels), width, height, pitch, release, owner, false);
}

CPixelStore CPixelStore::Lent(void* pixels, int32_t width, int32_t height, int32_t pitch) {
  return CPixelStore(static_cast<uint8_t*>(pixels), width, height, pitch, nullptr, nullptr, true);
}

void CopyPixels(const CPixelStore& source, const KitRect& from, CPixelStore& target, KitPoint to) {
  const int32_t width = from.right - from.left;
  const int32_t height = from.bottom - from.top;
  const size_t rowBytes = static_cast<size_t>(width) * kBytesPerPixel;
  const bool wholeRows = from.left == 0 && to.x == 0 && width == source.Width() &&
                         width == target.Width() && source.IsContiguous() &&
                         target.IsContiguous();
  // One memcpy would also overwrite anything beside the rectangle or between rows, so both stores
  // must be exactly as wide as it and gapless.
  if (wholeRows) {
    std::memcpy(target.Row(to.y), source.Row(from.top), rowBytes * static_cast<size_t>(height));
    return;
  }
  for (int32_t row = 0; row < height; ++row) {
    // Row gives a pixel pointer, so the left offsets count pixels while rowBytes counts bytes.
    std::memcpy(target.Row(to.y + row) + to.x, source.Row(from.top + row) + from.left, rowBytes);
  }
}

void FillPixels(CPixelStore& target, const KitRect& area, uint32_t pixel) {
  const int32_t width = area.right - area.left;
  const int32_t height = area.bottom - area.top;
  // memset repeats a single byte, which suits a zero pixel; other values go through fill_n.
  if (pixel == 0) {
    const size_t rowBytes = static_cast<size_t>(width) * kBytesPerPixel;
    if (area.left == 0 && width == target.Width() && target.IsContiguous()) {
      std::memset(target.Row(area.top), 0, rowBytes * static_cast<size_t>(height));
      return;
    }
    for (int32_t y = area.top; y < area.bottom; ++y) {
      std::memset(target.Row(y) + area.left, 0, rowBytes);
    }
    return;
  }
  for (int32_t y = area.top; y < area.bottom; ++y) {
    std::fill_n(target.Row(y) + area.left, static_cast<size_t>(width), pixel);
  }
}

void ClearUnusedBytes(CPixelStore& pixels) {
  for (int32_t y = 0; y < pixels.Height(); ++y) {
    uint32_t* row = pixels.Row(y);
    // 0xFF102030 becomes 0x00102030. Padding between rows stays untouched.
    for (int32_t x = 0; x < pixels.Width(); ++x) row[x] &= 0x00FFFFFFu;
  }
}
