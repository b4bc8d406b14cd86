// Game kit: the image loader (see image_loader.h).
#include "kit/draw/image_loader.h"

#include <climits>

#include "kit/draw/bmp_decoder.h"

namespace {

// Offsets in a BMP file: the 14-byte file header, then the info header.
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kPixelOffsetAt = 10;
constexpr size_t kInfoSizeAt = 14;
constexpr size_t kCoreHeaderSize = 12;  // the oldest header: 16-bit width and height
constexpr size_t kShortestInfoHeader = 16;
constexpr size_t kFullInfoHeader = 40;

constexpr uint32_t kCompressionRle8 = 1;
constexpr uint32_t kCompressionRle4 = 2;

uint32_t Le16(const uint8_t* p) { return uint32_t{p[0]} | uint32_t{p[1]} << 8; }
uint32_t Le32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
// A little-endian signed 32-bit field, converted through uint32_t without overflow.
int64_t Le32Signed(const uint8_t* p) {
  const uint32_t u = Le32(p);
  return u <= 0x7FFFFFFFu ? int64_t{u} : int64_t{u} - (int64_t{1} << 32);
}

bool IsKnownBitCount(uint32_t bits) {
  return bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 ||
         bits == 32;
}

}  // namespace

ImageHeaderCheck CheckImageHeader(const uint8_t* bytes, size_t size) {
  if (bytes == nullptr || size < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
    return ImageHeaderCheck::kNotAnImage;
  }
  if (size < kFileHeaderSize + 4) return ImageHeaderCheck::kBadHeader;
  const uint32_t infoSize = Le32(bytes + kInfoSizeAt);
  if (infoSize != kCoreHeaderSize && infoSize < kShortestInfoHeader) {
    return ImageHeaderCheck::kBadHeader;
  }
  // Every field read below must be in the file (a longer header only adds fields after them).
  const size_t fieldsEnd =
      kFileHeaderSize + (infoSize < kFullInfoHeader ? infoSize : kFullInfoHeader);
  if (size < fieldsEnd) return ImageHeaderCheck::kBadHeader;

  const uint8_t* info = bytes + kInfoSizeAt;
  int64_t width, height;
  uint32_t bitCount, compression = 0;
  if (infoSize == kCoreHeaderSize) {
    width = Le16(info + 4);
    height = Le16(info + 6);
    bitCount = Le16(info + 10);
  } else {
    width = Le32Signed(info + 4);
    height = Le32Signed(info + 8);  // negative: rows stored top-down
    bitCount = Le16(info + 14);
    if (infoSize >= 20) compression = Le32(info + 16);
  }
  if (height < 0) height = -height;
  if (width <= 0 || height == 0) return ImageHeaderCheck::kBadSize;
  if (!IsPlaneSizeAllowed(width, height)) return ImageHeaderCheck::kTooLarge;
  if (!IsKnownBitCount(bitCount)) return ImageHeaderCheck::kBadHeader;
  if (size > INT_MAX) return ImageHeaderCheck::kTooLarge;  // the decoder reads int-sized buffers

  if (compression == kCompressionRle8 || compression == kCompressionRle4) {
    return ImageHeaderCheck::kAccepted;
  }
  // Rows are padded to 4 bytes. Without a pixel offset the rows follow the headers.
  const int64_t rowBytes = (width * bitCount + 31) / 32 * 4;
  const int64_t pixelOffset = Le32(bytes + kPixelOffsetAt) != 0
                                  ? int64_t{Le32(bytes + kPixelOffsetAt)}
                                  : static_cast<int64_t>(kFileHeaderSize + infoSize);
  const int64_t fileSize = static_cast<int64_t>(size);
  if (pixelOffset > fileSize || rowBytes * height > fileSize - pixelOffset) {
    return ImageHeaderCheck::kTruncated;
  }
  return ImageHeaderCheck::kAccepted;
}

CPixelStore DecodeImage(const uint8_t* bytes, size_t size) {
  if (CheckImageHeader(bytes, size) != ImageHeaderCheck::kAccepted) return CPixelStore();
  return DecodeBmp(bytes, size);
}
