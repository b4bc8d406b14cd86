// Demo data check: reading the demo's files for the tests, independently of the generator that
// makes them: a small reader of uncompressed BMPs, and the settings store (whole files come from
// support/project_files.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/settings/key_value_store.h"
#include "support/project_files.h"

namespace demo {

// A settings file of the project, parsed by the program's own store.
inline CKeyValueStore ReadProjectSettings(const std::string& relativeName) {
  CKeyValueStore store;
  store.ParseSettingsText(ReadProjectFile(relativeName));
  return store;
}

// A decoded BMP: its header fields, and for 24-bit images the pixels as 0xRRGGBB, top row first.
struct BmpImage {
  std::string problem;  // empty when the file is a well-formed BMP
  int32_t width = 0;
  int32_t height = 0;  // always positive here; `bottomUp` tells the row order in the file
  bool bottomUp = true;
  uint16_t bitsPerPixel = 0;
  uint32_t compression = 0;
  uint32_t paletteEntries = 0;
  std::vector<uint32_t> pixels;  // 24-bit images only
  std::vector<uint8_t> indexes;  // 8-bit images only

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t Key() const { return At(0, 0); }
};

inline uint32_t Little(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | b[at + static_cast<size_t>(i)];
  return value;
}

// Reads the headers and, for uncompressed 24-bit and 8-bit images, the pixels.
inline BmpImage DecodeBmp(const std::vector<uint8_t>& b) {
  BmpImage image;
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
    image.problem = "not a BMP file";
    return image;
  }
  const uint32_t offset = Little(b, 10, 4);
  const uint32_t infoSize = Little(b, 14, 4);
  image.width = static_cast<int32_t>(Little(b, 18, 4));
  const int32_t rawHeight = static_cast<int32_t>(Little(b, 22, 4));
  image.bitsPerPixel = static_cast<uint16_t>(Little(b, 28, 2));
  image.compression = Little(b, 30, 4);
  image.paletteEntries = Little(b, 46, 4);
  image.bottomUp = rawHeight > 0;
  image.height = rawHeight > 0 ? rawHeight : -rawHeight;
  if (infoSize < 40 || image.width <= 0 || image.height <= 0) {
    image.problem = "bad header";
    return image;
  }
  if (image.compression != 0 || (image.bitsPerPixel != 24 && image.bitsPerPixel != 8)) return image;
  const size_t rowBytes = ((static_cast<size_t>(image.width) * image.bitsPerPixel / 8) + 3) & ~size_t{3};
  if (offset + rowBytes * static_cast<size_t>(image.height) > b.size()) {
    image.problem = "pixel rows cut short";
    return image;
  }
  for (int32_t y = 0; y < image.height; ++y) {
    const int32_t fileRow = image.bottomUp ? image.height - 1 - y : y;
    const uint8_t* row = b.data() + offset + rowBytes * static_cast<size_t>(fileRow);
    for (int32_t x = 0; x < image.width; ++x) {
      if (image.bitsPerPixel == 24) {
        const uint8_t* p = row + 3 * x;
        image.pixels.push_back((uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0]);
      } else {
        image.indexes.push_back(row[x]);
      }
    }
  }
  return image;
}

inline BmpImage ReadProjectBmp(const std::string& relativeName) {
  return DecodeBmp(ReadProjectFile(relativeName));
}

}  // namespace demo
