// Game kit: the BMP decoder (see bmp_decoder.h).
#include "kit/draw/bmp_decoder.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "kit/draw/bmp_fields.h"
#include "kit/draw/bmp_layouts.h"

namespace {

constexpr uint32_t kInfoHeaderSize = 40;
// A header of this size holds no bit fields (an incompatible extension of the info header).
constexpr uint32_t kHeaderWithoutFields = 64;
constexpr uint32_t kHeaderWithAlphaField = 56;

constexpr uint32_t kCompressionBitFields = 3;

constexpr uint32_t kPaletteSize = 256;

// The first bytes of the file, as far as the last header field that is read; the bytes past the
// end of the file read as 0.
constexpr size_t kHeaderBytes = 70;

class CHeaderBytes {
 public:
  explicit CHeaderBytes(IBmpBytes& file) {
    const size_t held =
        file.Size() < kHeaderBytes ? static_cast<size_t>(file.Size()) : kHeaderBytes;
    const uint8_t* bytes = held > 0 ? file.Read(0, held) : nullptr;
    if (bytes != nullptr) std::copy(bytes, bytes + held, bytes_);
    held_ = bytes != nullptr ? held : 0;
  }

  size_t Held() const { return held_; }
  uint32_t Byte(size_t offset) const { return bytes_[offset]; }
  uint32_t Le16(size_t offset) const { return BmpLe16(bytes_ + offset); }
  uint32_t Le32(size_t offset) const { return BmpLe32(bytes_ + offset); }
  int64_t Le32Signed(size_t offset) const { return BmpLe32Signed(bytes_ + offset); }

 private:
  uint8_t bytes_[kHeaderBytes] = {};
  size_t held_ = 0;
};

struct BmpHeader {
  int32_t width = 0;
  int32_t height = 0;
  bool topDown = false;
  uint32_t bits = 0;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;
  uint32_t paletteEntrySize = 4;
  uint64_t paletteAt = 0;
  uint64_t pixelsAt = 0;
  uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha: bit fields only
};

std::optional<BmpHeader> ReadHeader(IBmpBytes& file) {
  const CHeaderBytes head(file);
  if (head.Held() < 18 || head.Byte(0) != 'B' || head.Byte(1) != 'M') return std::nullopt;
  BmpHeader header;
  const uint32_t infoSize = head.Le32(14);
  int64_t height;
  if (infoSize == kBmpCoreHeaderSize) {
    header.width = static_cast<int32_t>(head.Le16(18));
    height = head.Le16(20);
    header.bits = head.Le16(24);
    header.paletteEntrySize = 3;
  } else if (infoSize >= kInfoHeaderSize) {
    const uint32_t width = head.Le32(18);
    if (width > 0x7FFFFFFFu) return std::nullopt;
    header.width = static_cast<int32_t>(width);
    height = head.Le32Signed(22);  // negative: rows stored top-down
    header.bits = head.Le16(28);
    header.compression = head.Le32(30);
    header.colorsUsed = head.Le32(46);
    if (header.compression == kCompressionBitFields && infoSize != kHeaderWithoutFields) {
      // Right after the 40 bytes, inside a longer header or after a short one.
      header.masks[0] = head.Le32(54);
      header.masks[1] = head.Le32(58);
      header.masks[2] = head.Le32(62);
      if (infoSize >= kHeaderWithAlphaField) header.masks[3] = head.Le32(66);
    }
  } else {
    return std::nullopt;
  }
  header.topDown = height < 0;
  if (height < 0) height = -height;
  if (!IsPlaneSizeAllowed(header.width, height)) return std::nullopt;
  header.height = static_cast<int32_t>(height);
  header.paletteAt = uint64_t{14} + infoSize;
  header.pixelsAt = head.Le32(10);
  return header;
}

// The palette of an indexed image: the entries the file holds, black beyond them.
struct BmpPalette {
  uint32_t colors[kPaletteSize];
  uint32_t count;
};

// None when the entries that the file holds cannot be read.
std::optional<BmpPalette> ReadPalette(IBmpBytes& file, const BmpHeader& header) {
  BmpPalette palette;
  palette.count = header.colorsUsed == 0 ? kPaletteSize : std::min(header.colorsUsed, kPaletteSize);
  // The entries' bytes as far as the file holds them; a byte past its end reads as 0xFF.
  uint8_t bytes[kPaletteSize * 4];
  const uint64_t length = uint64_t{palette.count} * header.paletteEntrySize;
  const uint64_t held =
      header.paletteAt >= file.Size() ? 0 : std::min(length, file.Size() - header.paletteAt);
  if (held > 0) {
    const uint8_t* entries = file.Read(header.paletteAt, held);
    if (entries == nullptr) return std::nullopt;
    std::copy(entries, entries + held, bytes);
  }
  std::fill(bytes + held, bytes + length, 0xFF);
  for (uint32_t i = 0; i < kPaletteSize; ++i) {
    const uint8_t* entry = bytes + i * header.paletteEntrySize;
    palette.colors[i] = i >= palette.count ? 0
                                           : uint32_t{entry[0]} | uint32_t{entry[1]} << 8 |
                                                 uint32_t{entry[2]} << 16;
  }
  return palette;
}

// The rows of an uncompressed image, in the order of the file, read a piece of whole rows at a
// time: file row `r` is image row ImageRow(r).
class CFileRows {
 public:
  CFileRows(IBmpBytes& file, const BmpHeader& header)
      : file_(file),
        header_(header),
        stride_((uint64_t{static_cast<uint32_t>(header.width)} * header.bits + 31) / 32 * 4) {}

  // Whether the file holds every row.
  bool AreHeld() const {
    const uint64_t bytes = stride_ * static_cast<uint64_t>(header_.height);
    return header_.pixelsAt <= file_.Size() && bytes <= file_.Size() - header_.pixelsAt;
  }

  // Calls `decodeRow(bytes, imageRow)` for every row; false when a piece cannot be read or
  // `decodeRow` gives false. A row fits in a piece: the widest plane at 32 bits is one piece.
  template <typename RowDecoder>
  bool ForEach(RowDecoder decodeRow) {
    const int32_t height = header_.height;
    const int32_t rowsPerPiece = static_cast<int32_t>(kBmpPieceBytes / stride_);
    for (int32_t first = 0; first < height; first += rowsPerPiece) {
      const int32_t rows = std::min(rowsPerPiece, height - first);
      const uint8_t* piece = file_.Read(header_.pixelsAt + static_cast<uint64_t>(first) * stride_,
                                        static_cast<size_t>(stride_) * static_cast<size_t>(rows));
      if (piece == nullptr) return false;
      for (int32_t r = first; r < first + rows; ++r, piece += stride_) {
        if (!decodeRow(piece, header_.topDown ? r : height - 1 - r)) return false;
      }
    }
    return true;
  }

 private:
  IBmpBytes& file_;
  const BmpHeader& header_;
  uint64_t stride_;
};

// Palette indices of `bits` per pixel, the leftmost in the top bits of a byte; false at an index
// beyond the palette's entries.
bool DecodeIndexedRow(const uint8_t* in, uint32_t* out, int32_t width, uint32_t bits,
                      const BmpPalette& palette) {
  const uint32_t perByte = 8 / bits;
  const uint32_t mask = (1u << bits) - 1u;
  for (int32_t x = 0; x < width; ++x) {
    uint32_t index;
    if (bits == 8) {
      index = in[x];
    } else {
      const uint32_t slot = static_cast<uint32_t>(x) % perByte;
      index = in[static_cast<uint32_t>(x) / perByte] >> (8 - bits - slot * bits) & mask;
    }
    if (index >= palette.count) return false;
    out[x] = palette.colors[index];
  }
  return true;
}

// Blue, green, red bytes: the common 24-bit file. Four pixels at a time from three 32-bit words.
void DecodeBgr24Row(const uint8_t* in, uint32_t* out, int32_t width) {
  int32_t x = 0;
  for (; x + 4 <= width; x += 4, in += 12) {
    const uint32_t first = BmpLe32(in);
    const uint32_t second = BmpLe32(in + 4);
    const uint32_t third = BmpLe32(in + 8);
    out[x] = first & 0xFFFFFFu;
    out[x + 1] = first >> 24 | (second & 0xFFFFu) << 8;
    out[x + 2] = second >> 16 | (third & 0xFFu) << 16;
    out[x + 3] = third >> 8;
  }
  for (; x < width; ++x, in += 3) {
    out[x] = uint32_t{in[0]} | uint32_t{in[1]} << 8 | uint32_t{in[2]} << 16;
  }
}

// Any true-colour layout, through a table per channel.
class CPackedPixels {
 public:
  CPackedPixels(const BmpLayout& layout, uint32_t bits) : layout_(layout), bytes_(bits / 8) {
    const BmpChannel* channels[3] = {&layout.red, &layout.green, &layout.blue};
    for (int c = 0; c < 3; ++c) {
      masks_[c] = (1u << channels[c]->bits) - 1u;
      for (uint32_t v = 0; v <= masks_[c]; ++v) {
        const bool splitGreen = c == 1 && layout.splitGreen;
        tables_[c][v] = static_cast<uint8_t>(BmpChannelValue(v, *channels[c], splitGreen));
      }
    }
  }

  void DecodeRow(const uint8_t* in, uint32_t* out, int32_t width) const {
    for (int32_t x = 0; x < width; ++x, in += bytes_) {
      uint32_t pixel = 0;
      for (uint32_t i = 0; i < bytes_; ++i) pixel |= uint32_t{in[i]} << (8 * i);
      out[x] = uint32_t{tables_[0][pixel >> layout_.red.shift & masks_[0]]} << 16 |
               uint32_t{tables_[1][pixel >> layout_.green.shift & masks_[1]]} << 8 |
               uint32_t{tables_[2][pixel >> layout_.blue.shift & masks_[2]]};
    }
  }

 private:
  BmpLayout layout_;
  uint32_t bytes_;
  uint32_t masks_[3];
  uint8_t tables_[3][1024];  // channels of up to 10 bits
};

// The bytes of a run-length stream, from `at` to the end of the file, a piece at a time.
class CStreamBytes {
 public:
  CStreamBytes(IBmpBytes& file, uint64_t at) : file_(file), at_(at) {}

  // False at the end of the file, or when a piece cannot be read.
  bool Next(uint32_t& byte) {
    if (at_ >= file_.Size()) return false;
    if (at_ >= pieceEnd_) {
      const uint64_t left = file_.Size() - at_;
      const size_t length = left < kBmpPieceBytes ? static_cast<size_t>(left) : kBmpPieceBytes;
      piece_ = file_.Read(at_, length);
      if (piece_ == nullptr) return false;
      pieceStart_ = at_;
      pieceEnd_ = at_ + length;
    }
    byte = piece_[at_ - pieceStart_];
    ++at_;
    return true;
  }

 private:
  IBmpBytes& file_;
  uint64_t at_;
  const uint8_t* piece_ = nullptr;
  uint64_t pieceStart_ = 0;
  uint64_t pieceEnd_ = 0;
};

// A run-length encoded stream (RLE8, or RLE4 with `nibbles`), bottom row first. The stream
// walks the image as rows of the image's width padded to 4 bytes, one after the other from the
// top row down, the way an 8-bit image lies in memory: a run that goes past the end of its row
// goes on, after the padding, in the row below it; pixels outside all rows are dropped.
class CRunLengthDecoder {
 public:
  CRunLengthDecoder(IBmpBytes& file, uint64_t at, const BmpPalette& palette, CPixelStore& pixels,
                    bool nibbles)
      : stream_(file, at),
        palette_(palette),
        pixels_(pixels),
        nibbles_(nibbles),
        pitch_((int64_t{pixels.Width()} + 3) / 4 * 4) {}

  // False when the stream ends before its end code.
  bool Decode() {
    for (;;) {
      uint32_t count, value;
      if (!stream_.Next(count) || !stream_.Next(value)) return false;
      if (count > 0) {
        Run(count, value);
        continue;
      }
      switch (value) {
        case 0:  // end of the row
          x_ = 0;
          ++row_;
          break;
        case 1:  // end of the image
          return true;
        case 2: {  // move right and up
          uint32_t right, up;
          if (!stream_.Next(right) || !stream_.Next(up)) return false;
          x_ += right;
          row_ += up;
          break;
        }
        default:
          if (!Absolute(value)) return false;
          break;
      }
    }
  }

 private:
  void Put(uint32_t index) {
    // Row 0 is the bottom row, the last one from the top; both counts stay far below 2^62.
    const int64_t height = pixels_.Height();
    const int64_t offset = (height - 1 - row_) * pitch_ + x_;
    ++x_;
    if (offset < 0 || offset >= height * pitch_) return;
    const int64_t x = offset % pitch_;
    if (x >= pixels_.Width()) return;
    pixels_.Row(static_cast<int32_t>(offset / pitch_))[x] = palette_.colors[index];
  }

  // `count` pixels of `value`: one index, or two nibbles by turns.
  void Run(uint32_t count, uint32_t value) {
    for (uint32_t i = 0; i < count; ++i) {
      Put(!nibbles_ ? value : (i % 2 == 0 ? value >> 4 : value & 0x0Fu));
    }
  }

  // `count` indices as they stand, padded to an even number of bytes.
  bool Absolute(uint32_t count) {
    const uint32_t bytes = nibbles_ ? (count + 1) / 2 : count;
    uint32_t byte = 0;
    for (uint32_t i = 0; i < count; ++i) {
      if (!nibbles_) {
        if (!stream_.Next(byte)) return false;
        Put(byte);
      } else if (i % 2 == 0) {
        if (!stream_.Next(byte)) return false;
        Put(byte >> 4);
      } else {
        Put(byte & 0x0Fu);
      }
    }
    uint32_t padding;
    return bytes % 2 == 0 || stream_.Next(padding);
  }

  CStreamBytes stream_;
  const BmpPalette& palette_;
  CPixelStore& pixels_;
  bool nibbles_;
  int64_t pitch_;
  int64_t x_ = 0;
  int64_t row_ = 0;  // counted from the bottom
};

CPixelStore DecodeIndexed(IBmpBytes& file, const BmpHeader& header) {
  const bool runLength =
      header.compression == kBmpCompressionRle8 || header.compression == kBmpCompressionRle4;
  CFileRows rows(file, header);
  if (!runLength && !rows.AreHeld()) return CPixelStore();
  CPixelStore pixels = CPixelStore::Unfilled(header.width, header.height);
  if (pixels.IsEmpty()) return pixels;
  const std::optional<BmpPalette> read = ReadPalette(file, header);
  if (!read) return CPixelStore();
  const BmpPalette& palette = *read;
  if (!runLength) {
    const bool decoded = rows.ForEach([&](const uint8_t* in, int32_t y) {
      return DecodeIndexedRow(in, pixels.Row(y), header.width, header.bits, palette);
    });
    return decoded ? std::move(pixels) : CPixelStore();
  }
  // What the stream leaves out has the colour of entry 0.
  FillPixels(pixels, KitRect{0, 0, header.width, header.height}, palette.colors[0]);
  CRunLengthDecoder stream(file, header.pixelsAt, palette, pixels,
                           header.compression == kBmpCompressionRle4);
  return stream.Decode() ? std::move(pixels) : CPixelStore();
}

CPixelStore DecodeTrueColour(IBmpBytes& file, const BmpHeader& header, const BmpLayout& layout) {
  CFileRows rows(file, header);
  if (!rows.AreHeld()) return CPixelStore();
  CPixelStore pixels = CPixelStore::Unfilled(header.width, header.height);
  if (pixels.IsEmpty()) return pixels;
  const bool blueGreenRed = header.bits == 24 && layout.red.shift == 16 &&
                            layout.green.shift == 8 && layout.blue.shift == 0;
  bool decoded;
  if (blueGreenRed) {
    decoded = rows.ForEach([&](const uint8_t* in, int32_t y) {
      DecodeBgr24Row(in, pixels.Row(y), header.width);
      return true;
    });
  } else {
    const CPackedPixels packed(layout, header.bits);
    decoded = rows.ForEach([&](const uint8_t* in, int32_t y) {
      packed.DecodeRow(in, pixels.Row(y), header.width);
      return true;
    });
  }
  return decoded ? std::move(pixels) : CPixelStore();
}

}  // namespace

CPixelStore DecodeBmp(IBmpBytes& file) {
  const std::optional<BmpHeader> header = ReadHeader(file);
  if (!header || !IsKnownBmpBitCount(header->bits)) return CPixelStore();
  const uint32_t bits = header->bits;
  switch (header->compression) {
    case 0:
      if (bits <= 8) return DecodeIndexed(file, *header);
      return DecodeTrueColour(file, *header, PlainBmpLayout(bits));
    case kBmpCompressionRle8:
    case kBmpCompressionRle4:
      // Run-length streams hold palette indices.
      if (bits <= 8) return DecodeIndexed(file, *header);
      return CPixelStore();
    case kCompressionBitFields: {
      if (bits < 8 || (bits == 8 && IsPaletteBitFields(header->masks))) {
        if (!IsPaletteBitFields(header->masks)) return CPixelStore();
        return DecodeIndexed(file, *header);
      }
      const std::optional<BmpLayout> layout = BitFieldLayout(bits, header->masks);
      if (!layout) return CPixelStore();
      return DecodeTrueColour(file, *header, *layout);
    }
    default:
      if (bits <= 8) return DecodeIndexed(file, *header);
      return DecodeTrueColour(file, *header, UnfieldedBmpLayout(bits));
  }
}

CPixelStore DecodeBmp(const uint8_t* bytes, size_t size) {
  if (bytes == nullptr) return CPixelStore();
  CBmpBytesInMemory file(bytes, size);
  return DecodeBmp(file);
}
