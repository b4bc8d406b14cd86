// Game kit: the BMP decoder. Reads the bytes of a Windows BMP file straight into pixels in the
// planes' format (0x00RRGGBB), in one pass over the pixel rows, into pixel memory that nothing
// fills beforehand, a piece of the file at a time.
//
// What it reads:
// - the oldest header (12 bytes) and info headers of 40 bytes or more; the pixels start at the
//   file header's pixel offset, taken as it stands; rows bottom-up, or top-down when the height
//   is negative (run-length encoded rows are always bottom-up);
// - 1, 2, 4 and 8 bits through the palette, whose entries follow the info header: as many as
//   the colours-used count says (all 256 when it is 0), palette bytes past the end of the file
//   reading as 0xFF. Uncompressed, an index beyond those entries refuses the image;
// - run-length encoded palette indices (RLE8, RLE4) of 1 to 8 bits: an index beyond the entries
//   is black, pixels that the stream skips keep the colour of entry 0, runs beyond a row or above
//   the top are cut off, and the stream must end with its end code;
// - 16 bits as 5-5-5, 24 bits as blue, green, red, 32 bits with the top byte unused, or with bit
//   fields in one of the layouts of kit/draw/bmp_layouts.h. A channel of fewer than 8 bits
//   becomes v * 255 / max (rounded down), one of 10 bits drops its two lowest bits.
// Header fields past the end of the file read as 0. Everything else is refused: no pixels; so is
// a file of which a piece cannot be read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kit/platform/pixel_store.h"

// The most bytes the decoder asks for at once: a row of the widest plane at 32 bits.
constexpr size_t kBmpPieceBytes = 64 * 1024;

// The bytes of a BMP file, which the decoder reads in pieces: from memory, or from a file through
// a buffer of one piece, so that a large file is never copied whole.
class IBmpBytes {
 public:
  virtual ~IBmpBytes() = default;
  virtual uint64_t Size() const = 0;
  // The `length` bytes at `offset`, inside the file, `length` at most kBmpPieceBytes; valid
  // until the next call. nullptr when they cannot be read, which refuses the image.
  virtual const uint8_t* Read(uint64_t offset, size_t length) = 0;
};

CPixelStore DecodeBmp(IBmpBytes& file);
// The same from bytes in memory.
CPixelStore DecodeBmp(const uint8_t* bytes, size_t size);

// The file's bytes in memory, lent to the decoder.
class CBmpBytesInMemory final : public IBmpBytes {
 public:
  CBmpBytesInMemory(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}
  uint64_t Size() const override { return size_; }
  const uint8_t* Read(uint64_t offset, size_t) override { return bytes_ + offset; }

 private:
  const uint8_t* bytes_;
  size_t size_;
};
