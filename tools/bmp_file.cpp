// Art generator: Windows BMP files, uncompressed: 24-bit pictures and 8-bit palettised icons.
#include "bmp_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace art {

namespace {

// Turns pixel images into BMP bytes and back entirely in memory, while two separate helpers move
// whole byte vectors to and from disk. Both encoders compute the padded row size, let PutHeaders
// append the headers, then append the rows, so the order of the calls is the layout of the file.
// The decoder goes the other way: it reads header fields at fixed offsets and checks them before
// it touches a pixel. Input that does not fit is reported as std::runtime_error.
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// Low byte first, as BMP stores its numbers: 2835 (0x0B13) becomes 0x13, 0x0B. Bits above the low
// 16 are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFFu);
  Put16(out, value >> 16);
}

// The bounds check here also serves Get32, which reads its two halves through this function.
uint32_t Get16(const std::vector<uint8_t>& in, size_t at) {
  if (at + 2 > in.size()) throw std::runtime_error("BMP too short");
  return uint32_t{in[at]} | (uint32_t{in[at + 1]} << 8);
}

uint32_t Get32(const std::vector<uint8_t>& in, size_t at) {
  return Get16(in, at) | (Get16(in, at + 2) << 16);
}

void PutHeaders(std::vector<uint8_t>& out, int width, int height, uint16_t bitsPerPixel,
                uint32_t paletteEntries, uint32_t imageSize) {
  // Pixels start right after the headers and the palette: 14 + 40 = 54 without one, 54 + 4 * 256 =
  // 1078 with 256 entries. The caller must append exactly that palette before the first row.
  const uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * paletteEntries;
  out.push_back('B');
  out.push_back('M');
  Put32(out, pixelOffset + imageSize);
  Put32(out, 0);  // two reserved words
  Put32(out, pixelOffset);
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));  // positive: rows run bottom-up
  Put16(out, 1);                              // planes
  Put16(out, bitsPerPixel);
  Put32(out, 0);  // BI_RGB, no compression
  Put32(out, imageSize);
  Put32(out, static_cast<uint32_t>(kPixelsPerMetre));
  Put32(out, static_cast<uint32_t>(kPixelsPerMetre));
  Put32(out, paletteEntries);
  Put32(out, 0);  // all colours important
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(const PixelImage& image) {
  // Rounds up to a multiple of 4: a width of 5 needs 15 bytes, and (15 + 3) & ~3 gives 16, so one
  // padding byte follows.
  const uint32_t rowBytes = (static_cast<uint32_t>(image.Width()) * 3u + 3u) & ~3u;
  const uint32_t imageSize = rowBytes * static_cast<uint32_t>(image.Height());
  std::vector<uint8_t> out;
  out.reserve(kFileHeaderSize + kInfoHeaderSize + imageSize);
  PutHeaders(out, image.Width(), image.Height(), 24, 0, imageSize);
  // The last row goes first, to match the positive height in the header.
  for (int y = image.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Rgb c = image.At(x, y);
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    for (uint32_t pad = static_cast<uint32_t>(image.Width()) * 3u; pad < rowBytes; ++pad) {
      out.push_back(0);
    }
  }
  return out;
}

std::vector<uint8_t> EncodeBmp8(int width, int height, const std::vector<uint8_t>& indexes,
                                const std::array<Rgb, 256>& palette) {
  // The row loop indexes without a check of its own and relies on this one.
  if (indexes.size() != static_cast<size_t>(width) * height) {
    throw std::runtime_error("index count does not match the icon size");
  }
  const uint32_t rowBytes = (static_cast<uint32_t>(width) + 3u) & ~3u;
  const uint32_t imageSize = rowBytes * static_cast<uint32_t>(height);
  std::vector<uint8_t> out;
  PutHeaders(out, width, height, 8, 256, imageSize);
  // Each palette entry takes four bytes, blue first, with a zero in the reserved fourth.
  for (const Rgb& c : palette) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) out.push_back(indexes[static_cast<size_t>(y) * width + x]);
    for (uint32_t pad = static_cast<uint32_t>(width); pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

PixelImage DecodeBmp24(const std::vector<uint8_t>& bytes) {
  // The size is tested first, so the signature bytes and the header fields read below are known to
  // exist.
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
    throw std::runtime_error("not a BMP file");
  }
  const uint32_t pixelOffset = Get32(bytes, 10);
  const int32_t width = static_cast<int32_t>(Get32(bytes, 18));
  // The sign carries the row order: a negative height means that the rows run from the top.
  const int32_t rawHeight = static_cast<int32_t>(Get32(bytes, 22));
  if (Get16(bytes, 28) != 24 || Get32(bytes, 30) != 0 || width <= 0 || rawHeight == 0) {
    throw std::runtime_error("not a 24-bit uncompressed BMP");
  }
  const bool bottomUp = rawHeight > 0;
  const int32_t height = bottomUp ? rawHeight : -rawHeight;
  const size_t rowBytes = (static_cast<size_t>(width) * 3u + 3u) & ~size_t{3};
  // The row loop reads through raw pointers and depends on this check. Padding counts too, even
  // that of the last row.
  if (pixelOffset + rowBytes * static_cast<size_t>(height) > bytes.size()) {
    throw std::runtime_error("BMP pixel data cut short");
  }
  PixelImage image(width, height, Rgb{});
  for (int32_t row = 0; row < height; ++row) {
    // With a height of 4, file row 0 lands on y = 3 when bottom-up and on y = 0 otherwise.
    const int32_t y = bottomUp ? height - 1 - row : row;
    const uint8_t* p = bytes.data() + pixelOffset + rowBytes * static_cast<size_t>(row);
    for (int32_t x = 0; x < width; ++x) image.At(x, y) = Rgb{p[3 * x + 2], p[3 * x + 1], p[3 * x]};
  }
  return image;
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // One test covers a failed open too, since writing to an unopened stream leaves it in a failed
  // state.
  if (!file) throw std::runtime_error("cannot write " + path);
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  // An empty file gives an empty vector, not an error.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace art
