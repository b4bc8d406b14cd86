// Game kit: the BMP decoder (see bmp_decoder.h).
#include "kit/draw/bmp_decoder.h"

#include <algorithm>
#include <optional>

#include "kit/draw/bmp_layouts.h"

namespace {

constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
// A header of this size holds no bit fields (an incompatible extension of the info header).
constexpr uint32_t kHeaderWithoutFields = 64;
constexpr uint32_t kHeaderWithAlphaField = 56;

constexpr uint32_t kCompressionRle8 = 1;
constexpr uint32_t kCompressionRle4 = 2;
constexpr uint32_t kCompressionBitFields = 3;

constexpr uint32_t kPaletteSize = 256;

// The file's bytes; a field that reaches past their end reads as 0 there.
class CBmpBytes {
 public:
  CBmpBytes(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}

  uint64_t Size() const { return size_; }
  const uint8_t* At(uint64_t offset) const { return bytes_ + offset; }
  bool Has(uint64_t offset) const { return offset < size_; }
  uint32_t Byte(uint64_t offset) const { return Has(offset) ? bytes_[offset] : 0u; }
  uint32_t Le16(uint64_t offset) const { return Byte(offset) | Byte(offset + 1) << 8; }
  uint32_t Le32(uint64_t offset) const { return Le16(offset) | Le16(offset + 2) << 16; }

 private:
  const uint8_t* bytes_;
  uint64_t size_;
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

std::optional<BmpHeader> ReadHeader(const CBmpBytes& file) {
  if (file.Size() < 18 || file.Byte(0) != 'B' || file.Byte(1) != 'M') return std::nullopt;
  BmpHeader header;
  const uint32_t infoSize = file.Le32(14);
  int64_t height;
  if (infoSize == kCoreHeaderSize) {
    header.width = static_cast<int32_t>(file.Le16(18));
    height = file.Le16(20);
    header.bits = file.Le16(24);
    header.paletteEntrySize = 3;
  } else if (infoSize >= kInfoHeaderSize) {
    const uint32_t width = file.Le32(18);
    if (width > 0x7FFFFFFFu) return std::nullopt;
    header.width = static_cast<int32_t>(width);
    const uint32_t rawHeight = file.Le32(22);  // negative: rows stored top-down
    height =
        rawHeight <= 0x7FFFFFFFu ? int64_t{rawHeight} : int64_t{rawHeight} - (int64_t{1} << 32);
    header.bits = file.Le16(28);
    header.compression = file.Le32(30);
    header.colorsUsed = file.Le32(46);
    if (header.compression == kCompressionBitFields && infoSize != kHeaderWithoutFields) {
      // Right after the 40 bytes, inside a longer header or after a short one.
      header.masks[0] = file.Le32(54);
      header.masks[1] = file.Le32(58);
      header.masks[2] = file.Le32(62);
      if (infoSize >= kHeaderWithAlphaField) header.masks[3] = file.Le32(66);
    }
  } else {
    return std::nullopt;
  }
  header.topDown = height < 0;
  if (height < 0) height = -height;
  if (!IsPlaneSizeAllowed(header.width, height)) return std::nullopt;
  header.height = static_cast<int32_t>(height);
  header.paletteAt = uint64_t{14} + infoSize;
  header.pixelsAt = file.Le32(10);
  return header;
}

// The palette of an indexed image: the entries the file holds, black beyond them.
struct BmpPalette {
  uint32_t colors[kPaletteSize];
  uint32_t count;
};

BmpPalette ReadPalette(const CBmpBytes& file, const BmpHeader& header) {
  BmpPalette palette;
  palette.count = header.colorsUsed == 0 ? kPaletteSize : std::min(header.colorsUsed, kPaletteSize);
  // A palette byte past the end of the file reads as 0xFF.
  const auto byteAt = [&file](uint64_t offset) {
    return file.Has(offset) ? file.Byte(offset) : 0xFFu;
  };
  for (uint32_t i = 0; i < kPaletteSize; ++i) {
    if (i >= palette.count) {
      palette.colors[i] = 0;
      continue;
    }
    const uint64_t entry = header.paletteAt + uint64_t{i} * header.paletteEntrySize;
    palette.colors[i] = byteAt(entry) | byteAt(entry + 1) << 8 | byteAt(entry + 2) << 16;
  }
  return palette;
}

// Where the rows of an uncompressed image lie: file row `r` is image row ImageRow(r).
struct BmpRows {
  const uint8_t* first;
  uint64_t stride;
  int32_t height;
  bool topDown;
  int32_t ImageRow(int32_t r) const { return topDown ? r : height - 1 - r; }
  const uint8_t* FileRow(int32_t r) const { return first + static_cast<uint64_t>(r) * stride; }
};

std::optional<BmpRows> FindRows(const CBmpBytes& file, const BmpHeader& header) {
  const uint64_t stride =
      (uint64_t{static_cast<uint32_t>(header.width)} * header.bits + 31) / 32 * 4;
  const uint64_t bytes = stride * static_cast<uint64_t>(header.height);
  if (header.pixelsAt > file.Size() || bytes > file.Size() - header.pixelsAt) return std::nullopt;
  return BmpRows{file.At(header.pixelsAt), stride, header.height, header.topDown};
}

bool DecodeIndexedRows(const BmpRows& rows, const BmpPalette& palette, uint32_t bits,
                       CPixelStore& pixels) {
  const int32_t width = pixels.Width();
  const uint32_t perByte = 8 / bits;
  const uint32_t mask = (1u << bits) - 1u;
  for (int32_t r = 0; r < rows.height; ++r) {
    const uint8_t* in = rows.FileRow(r);
    uint32_t* out = pixels.Row(rows.ImageRow(r));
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
  }
  return true;
}

void DecodeBgr24Rows(const BmpRows& rows, CPixelStore& pixels) {
  const int32_t width = pixels.Width();
  for (int32_t r = 0; r < rows.height; ++r) {
    const uint8_t* in = rows.FileRow(r);
    uint32_t* out = pixels.Row(rows.ImageRow(r));
    for (int32_t x = 0; x < width; ++x, in += 3) {
      out[x] = uint32_t{in[0]} | uint32_t{in[1]} << 8 | uint32_t{in[2]} << 16;
    }
  }
}

uint32_t LoadLe(const uint8_t* in, uint32_t bytes) {
  uint32_t value = 0;
  for (uint32_t i = 0; i < bytes; ++i) value |= uint32_t{in[i]} << (8 * i);
  return value;
}

// Any true-colour layout, through a table per channel.
void DecodePackedRows(const BmpRows& rows, const BmpLayout& layout, uint32_t bits,
                      CPixelStore& pixels) {
  const BmpChannel* channels[3] = {&layout.red, &layout.green, &layout.blue};
  uint8_t tables[3][1024];
  uint32_t masks[3];
  for (int c = 0; c < 3; ++c) {
    const BmpChannel& channel = *channels[c];
    masks[c] = (1u << channel.bits) - 1u;
    for (uint32_t v = 0; v <= masks[c]; ++v) {
      tables[c][v] = static_cast<uint8_t>(BmpChannelValue(v, channel, c == 1 && layout.splitGreen));
    }
  }
  const uint32_t bytes = bits / 8;
  const int32_t width = pixels.Width();
  for (int32_t r = 0; r < rows.height; ++r) {
    const uint8_t* in = rows.FileRow(r);
    uint32_t* out = pixels.Row(rows.ImageRow(r));
    for (int32_t x = 0; x < width; ++x, in += bytes) {
      const uint32_t pixel = LoadLe(in, bytes);
      out[x] = uint32_t{tables[0][pixel >> layout.red.shift & masks[0]]} << 16 |
               uint32_t{tables[1][pixel >> layout.green.shift & masks[1]]} << 8 |
               uint32_t{tables[2][pixel >> layout.blue.shift & masks[2]]};
    }
  }
}

// A run-length encoded stream (RLE8, or RLE4 with `nibbles`), bottom row first. The stream
// walks the image as rows of the image's width padded to 4 bytes, one after the other from the
// top row down, the way an 8-bit image lies in memory: a run that goes past the end of its row
// goes on, after the padding, in the row below it; pixels outside all rows are dropped.
class CRunLengthDecoder {
 public:
  CRunLengthDecoder(const CBmpBytes& file, uint64_t at, const BmpPalette& palette,
                    CPixelStore& pixels, bool nibbles)
      : file_(file),
        at_(at),
        palette_(palette),
        pixels_(pixels),
        nibbles_(nibbles),
        pitch_((int64_t{pixels.Width()} + 3) / 4 * 4) {}

  // False when the stream ends before its end code.
  bool Decode() {
    for (;;) {
      uint32_t count, value;
      if (!Next(count) || !Next(value)) return false;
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
          if (!Next(right) || !Next(up)) return false;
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
  bool Next(uint32_t& byte) {
    if (!file_.Has(at_)) return false;
    byte = file_.Byte(at_++);
    return true;
  }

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
        if (!Next(byte)) return false;
        Put(byte);
      } else if (i % 2 == 0) {
        if (!Next(byte)) return false;
        Put(byte >> 4);
      } else {
        Put(byte & 0x0Fu);
      }
    }
    uint32_t padding;
    return bytes % 2 == 0 || Next(padding);
  }

  const CBmpBytes& file_;
  uint64_t at_;
  const BmpPalette& palette_;
  CPixelStore& pixels_;
  bool nibbles_;
  int64_t pitch_;
  int64_t x_ = 0;
  int64_t row_ = 0;  // counted from the bottom
};

CPixelStore DecodeIndexed(const CBmpBytes& file, const BmpHeader& header) {
  const bool rle8 = header.compression == kCompressionRle8;
  const bool rle4 = header.compression == kCompressionRle4;
  std::optional<BmpRows> rows;
  if (!rle8 && !rle4) {
    rows = FindRows(file, header);
    if (!rows) return CPixelStore();
  }
  CPixelStore pixels = CPixelStore::Unfilled(header.width, header.height);
  if (pixels.IsEmpty()) return pixels;
  const BmpPalette palette = ReadPalette(file, header);
  if (rows) {
    if (!DecodeIndexedRows(*rows, palette, header.bits, pixels)) return CPixelStore();
    return pixels;
  }
  // What the stream leaves out has the colour of entry 0.
  FillPixels(pixels, KitRect{0, 0, header.width, header.height}, palette.colors[0]);
  CRunLengthDecoder stream(file, header.pixelsAt, palette, pixels, rle4);
  if (!stream.Decode()) return CPixelStore();
  return pixels;
}

CPixelStore DecodeTrueColour(const CBmpBytes& file, const BmpHeader& header,
                             const BmpLayout& layout) {
  const std::optional<BmpRows> rows = FindRows(file, header);
  if (!rows) return CPixelStore();
  CPixelStore pixels = CPixelStore::Unfilled(header.width, header.height);
  if (pixels.IsEmpty()) return pixels;
  const bool blueGreenRed = layout.red.shift == 16 && layout.green.shift == 8 &&
                            layout.blue.shift == 0 && layout.red.bits == 8;
  if (header.bits == 24 && blueGreenRed) {
    DecodeBgr24Rows(*rows, pixels);
  } else {
    DecodePackedRows(*rows, layout, header.bits, pixels);
  }
  return pixels;
}

bool IsKnownBitCount(uint32_t bits) {
  return bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

CPixelStore DecodeBmp(const uint8_t* bytes, size_t size) {
  if (bytes == nullptr) return CPixelStore();
  const CBmpBytes file(bytes, size);
  const std::optional<BmpHeader> header = ReadHeader(file);
  if (!header || !IsKnownBitCount(header->bits)) return CPixelStore();
  const uint32_t bits = header->bits;
  switch (header->compression) {
    case 0:
      if (bits <= 8) return DecodeIndexed(file, *header);
      return DecodeTrueColour(file, *header, PlainBmpLayout(bits));
    case kCompressionRle8:
    case kCompressionRle4:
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
