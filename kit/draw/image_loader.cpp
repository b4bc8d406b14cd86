// Game kit: the image loader (see image_loader.h).
#include "kit/draw/image_loader.h"

#include <algorithm>
#include <memory>
#include <new>

#include "kit/draw/bmp_decoder.h"
#include "kit/draw/bmp_fields.h"

namespace {

// Offsets in a BMP file: the 14-byte file header, then the info header.
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kPixelOffsetAt = 10;
constexpr size_t kInfoSizeAt = 14;
constexpr size_t kShortestInfoHeader = 16;
constexpr size_t kFullInfoHeader = 40;

// The header check reads no byte past these.
constexpr size_t kBmpHeadBytes = 54;

}  // namespace

ImageHeaderCheck CheckImageHeader(const uint8_t* bytes, size_t size) {
  return CheckImageHeader(bytes, size, size);
}

ImageHeaderCheck CheckImageHeader(const uint8_t* bytes, size_t size, uint64_t fileSize) {
  if (bytes == nullptr || size < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
    return ImageHeaderCheck::kNotAnImage;
  }
  if (size < kFileHeaderSize + 4) return ImageHeaderCheck::kBadHeader;
  const uint32_t infoSize = BmpLe32(bytes + kInfoSizeAt);
  if (infoSize != kBmpCoreHeaderSize && infoSize < kShortestInfoHeader) {
    return ImageHeaderCheck::kBadHeader;
  }
  // Every field read below must be in the file (a longer header only adds fields after them).
  const size_t fieldsEnd =
      kFileHeaderSize + (infoSize < kFullInfoHeader ? infoSize : kFullInfoHeader);
  if (size < fieldsEnd) return ImageHeaderCheck::kBadHeader;

  const uint8_t* info = bytes + kInfoSizeAt;
  int64_t width, height;
  uint32_t bitCount, compression = 0;
  if (infoSize == kBmpCoreHeaderSize) {
    width = BmpLe16(info + 4);
    height = BmpLe16(info + 6);
    bitCount = BmpLe16(info + 10);
  } else {
    width = BmpLe32Signed(info + 4);
    height = BmpLe32Signed(info + 8);  // negative: rows stored top-down
    bitCount = BmpLe16(info + 14);
    if (infoSize >= 20) compression = BmpLe32(info + 16);
  }
  if (height < 0) height = -height;
  if (width <= 0 || height == 0) return ImageHeaderCheck::kBadSize;
  if (!IsPlaneSizeAllowed(width, height)) return ImageHeaderCheck::kTooLarge;
  if (!IsKnownBmpBitCount(bitCount)) return ImageHeaderCheck::kBadHeader;
  if (fileSize > kMaxImageFileBytes) return ImageHeaderCheck::kTooLarge;

  if (compression == kBmpCompressionRle8 || compression == kBmpCompressionRle4) {
    return ImageHeaderCheck::kAccepted;
  }
  // Rows are padded to 4 bytes. Without a pixel offset the rows follow the headers.
  const int64_t rowBytes = (width * bitCount + 31) / 32 * 4;
  const int64_t pixelOffset = BmpLe32(bytes + kPixelOffsetAt) != 0
                                  ? int64_t{BmpLe32(bytes + kPixelOffsetAt)}
                                  : static_cast<int64_t>(kFileHeaderSize + infoSize);
  const int64_t held = static_cast<int64_t>(fileSize);
  if (pixelOffset > held || rowBytes * height > held - pixelOffset) {
    return ImageHeaderCheck::kTruncated;
  }
  return ImageHeaderCheck::kAccepted;
}

const char* DescribeImageHeaderCheck(ImageHeaderCheck check) {
  switch (check) {
    case ImageHeaderCheck::kAccepted:
      return "the BMP decoder could not read it";  // refused by the decoder after the check
    case ImageHeaderCheck::kNotAnImage:
      return "it is not a Windows BMP file";
    case ImageHeaderCheck::kBadHeader:
      return "its BMP header is cut short or of a kind that is not read";
    case ImageHeaderCheck::kBadSize:
      return "its BMP header gives it no width or no height";
    case ImageHeaderCheck::kTooLarge:
      return "it is larger than any plane (16384 pixels a side, 64 Mi pixels, 512 MiB a file)";
    case ImageHeaderCheck::kTruncated:
      return "the file ends before the pixel rows that its header declares";
  }
  return "it cannot be read as an image";
}

CPixelStore DecodeImage(const uint8_t* bytes, size_t size) {
  if (CheckImageHeader(bytes, size) != ImageHeaderCheck::kAccepted) return CPixelStore();
  return DecodeBmp(bytes, size);
}

namespace {

// A file's bytes for the decoder, read a piece at a time into a buffer of one piece.
class CBmpBytesInFile final : public IBmpBytes {
 public:
  explicit CBmpBytesInFile(CDataFileReader& file) : file_(file) {}
  uint64_t Size() const override { return file_.Size(); }
  const uint8_t* Read(uint64_t offset, size_t length) override {
    if (piece_ == nullptr) piece_.reset(new (std::nothrow) uint8_t[kBmpPieceBytes]);
    if (piece_ == nullptr || length > kBmpPieceBytes) return nullptr;
    return file_.ReadAt(offset, piece_.get(), length) ? piece_.get() : nullptr;
  }

 private:
  CDataFileReader& file_;
  std::unique_ptr<uint8_t[]> piece_;  // never filled but by reading
};

}  // namespace

CPixelStore DecodeImageFile(CDataFileReader& file, ImageHeaderCheck& check) {
  CBmpBytesInFile bytes(file);
  const size_t headerBytes = static_cast<size_t>(std::min<uint64_t>(file.Size(), kBmpHeadBytes));
  const uint8_t* header = headerBytes > 0 ? bytes.Read(0, headerBytes) : nullptr;
  check = CheckImageHeader(header, headerBytes, file.Size());
  if (check != ImageHeaderCheck::kAccepted) return CPixelStore();
  return DecodeBmp(bytes);
}
