// Game kit: the BMP decoder against SDL's, the decoder that the kit used before it had its own.
// Both must give the same pixels, or both refuse, for every seed of the image fuzzer, the shipped
// images, and a sweep over the header fields that choose how a file is read (header size, bit
// count, compression, colours used, bit fields, pixel offset, top-down rows, a file cut short),
// each with random pixels from a fixed seed. One difference is meant: SDL reads a run-length
// stream of a true-colour image into its colour rows byte by byte; the kit refuses such a file.
#include "kit/draw/bmp_decoder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "kit/draw/image_loader.h"
#include "kit/sdl/sdl_bmp_reference.h"
#include "support/bmp_writer.h"
#include "support/project_files.h"

namespace {

// "" when the kit's decoder and SDL's agree on `bytes`, else what differs.
std::string Disagreement(const std::vector<uint8_t>& bytes) {
  if (CheckImageHeader(bytes.data(), bytes.size()) != ImageHeaderCheck::kAccepted) return "";
  return DifferenceFromSdl(bytes.data(), bytes.size(), DecodeBmp(bytes.data(), bytes.size()));
}

TEST(BmpDecoder, ReadsTheFuzzSeedsAndTheShippedImagesAsSdlDid) {
  int files = 0;
  int read = 0;
  for (const char* folder : {"fuzz/corpus/image", "Resource"}) {
    const std::filesystem::path path = std::filesystem::path(ProjectRoot()) / folder;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      if (entry.path().extension() != ".bmp") continue;
      const std::vector<uint8_t> bytes = ReadFileBytes(entry.path());
      ++files;
      read += DecodeImage(bytes.data(), bytes.size()).IsEmpty() ? 0 : 1;
      EXPECT_EQ("", Disagreement(bytes)) << entry.path();
    }
  }
  EXPECT_GT(read, 20) << "of " << files << " files";
}

// How the sweep builds one file.
struct SweepFile {
  uint32_t infoSize;
  uint32_t bits;
  uint32_t compression;
  uint32_t colorsUsed;
  std::array<uint32_t, 4> masks;  // red, green, blue, alpha, from the 40th byte of the header on
  int32_t width;
  int32_t height;  // negative: top-down
};

void Append32(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A stream of runs, absolute runs, row ends and moves, mostly within the image, mostly ended.
std::vector<uint8_t> RandomRunLengthStream(std::mt19937& random) {
  std::vector<uint8_t> stream;
  const auto below = [&random](uint32_t n) { return static_cast<uint8_t>(random() % n); };
  const int steps = 1 + below(12);
  for (int i = 0; i < steps; ++i) {
    switch (below(6)) {
      case 0:
      case 1:
        stream.push_back(static_cast<uint8_t>(1 + below(below(8) == 0 ? 255 : 6)));
        stream.push_back(below(below(4) == 0 ? 255 : 16));
        break;
      case 2:
        stream.insert(stream.end(), {0, 0});
        break;
      case 3:
        stream.insert(stream.end(), {0, 2, below(4), below(3)});
        break;
      default: {
        const uint8_t count = static_cast<uint8_t>(3 + below(6));
        stream.insert(stream.end(), {0, count});
        for (int b = 0; b < count; ++b) stream.push_back(below(below(4) == 0 ? 255 : 16));
        if (below(6) != 0 && count % 2 == 1) stream.push_back(0);  // sometimes left unpadded
        break;
      }
    }
  }
  if (below(10) != 0) stream.insert(stream.end(), {0, 1});
  return stream;
}

std::vector<uint8_t> BuildSweepFile(const SweepFile& f, std::mt19937& random) {
  std::vector<uint8_t> info;
  if (f.infoSize == 12) {
    info.resize(12);
    PutLe32(info, 0, 12);
    PutLe16(info, 4, static_cast<uint16_t>(f.width));
    PutLe16(info, 6, static_cast<uint16_t>(f.height < 0 ? -f.height : f.height));
    PutLe16(info, 8, 1);
    PutLe16(info, 10, static_cast<uint16_t>(f.bits));
  } else {
    info.resize(f.infoSize);
    PutLe32(info, 0, f.infoSize);
    PutLe32(info, 4, static_cast<uint32_t>(f.width));
    PutLe32(info, 8, static_cast<uint32_t>(f.height));
    PutLe16(info, 12, 1);
    PutLe16(info, 14, static_cast<uint16_t>(f.bits));
    PutLe32(info, 16, f.compression);
    PutLe32(info, 32, f.colorsUsed);
    // The bit fields, inside a long header or after a short one.
    if (info.size() < 56) info.resize(56);
    for (size_t i = 0; i < 4; ++i) PutLe32(info, 40 + 4 * i, f.masks[i]);
    if (f.infoSize < 56) info.resize(f.compression == 3 ? 52 + 4 * (random() % 2) : f.infoSize);
  }
  std::vector<uint8_t> palette;
  if (f.bits <= 8) {
    const uint32_t entries = random() % 3 == 0 ? (1u << f.bits) : 1 + random() % 20;
    const uint32_t entrySize = f.infoSize == 12 ? 3 : 4;
    for (uint32_t i = 0; i < entries * entrySize; ++i) palette.push_back(random() & 0xFF);
  }
  std::vector<uint8_t> pixels;
  if (f.compression == 1 || f.compression == 2) {
    pixels = RandomRunLengthStream(random);
  } else {
    const uint32_t width = static_cast<uint32_t>(f.width);
    const uint32_t rows = static_cast<uint32_t>(f.height < 0 ? -f.height : f.height);
    const uint32_t stride = (width * f.bits + 31) / 32 * 4;
    for (uint32_t i = 0; i < stride * rows; ++i) {
      // Small indices mostly, so that palettes of a few colours still read.
      pixels.push_back(static_cast<uint8_t>(f.bits <= 8 && random() % 2 ? random() % 4 : random()));
    }
  }
  std::vector<uint8_t> bytes = {'B', 'M'};
  const uint32_t offset = static_cast<uint32_t>(14 + info.size() + palette.size());
  Append32(bytes, static_cast<uint32_t>(offset + pixels.size()));
  Append32(bytes, 0);
  Append32(bytes, offset);
  bytes.insert(bytes.end(), info.begin(), info.end());
  bytes.insert(bytes.end(), palette.begin(), palette.end());
  bytes.insert(bytes.end(), pixels.begin(), pixels.end());
  return bytes;
}

// Bit fields to try: every layout that is read, with and without its alpha, and near misses.
std::vector<std::array<uint32_t, 4>> MasksFor(uint32_t bits) {
  if (bits == 16) {
    return {{0x7C00, 0x03E0, 0x001F, 0},      {0x7C00, 0x03E0, 0x001F, 0x8000},
            {0x001F, 0x03E0, 0x7C00, 0x8000}, {0xF800, 0x07E0, 0x001F, 0},
            {0xF800, 0x07E0, 0x001F, 0x8000}, {0x003F, 0x07C0, 0xF800, 0},
            {0x001F, 0x07E0, 0xF800, 0},      {0xF800, 0x07C0, 0x003E, 1},
            {0xF800, 0x07C0, 0x003E, 0},      {0x003E, 0x07C0, 0xF800, 1},
            {0x0F00, 0x00F0, 0x000F, 0xF000}, {0x0F00, 0x00F0, 0x000F, 0},
            {0x000F, 0x00F0, 0x0F00, 0xF000}, {0xF000, 0x0F00, 0x00F0, 0x000F},
            {0x00F0, 0x0F00, 0xF000, 0x000F}, {0, 0x03E0, 0x001F, 0x1234},
            {0x7C00, 0x03E0, 0x001E, 0},      {0, 0, 0, 0}};
  }
  if (bits == 24) {
    return {{0xFF0000, 0xFF00, 0xFF, 0}, {0xFF, 0xFF00, 0xFF0000, 0xFF000000},
            {0xFF00, 0xFF, 0xFF0000, 0}, {0, 0xFF, 0xFF00, 0},
            {0xFF0000, 0x1234, 0, 0},    {0xFF, 0, 0xFF00FF, 0}};
  }
  return {{0x00FF0000, 0x0000FF00, 0x000000FF, 0},
          {0x00FF0000, 0x0000FF00, 0xFF, 0xFF000000},
          {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000},
          {0xFF000000, 0x00FF0000, 0x0000FF00, 0xFF},
          {0x0000FF00, 0x00FF0000, 0xFF000000, 0},
          {0x3FF00000, 0x000FFC00, 0x3FF, 0xC0000000},
          {0x3FF00000, 0x000FFC00, 0x3FF, 0},
          {0x00FF0000, 0x0000FF00, 0xFF, 0xFF},
          {0, 0x0000FF00, 0x00FF0000, 0x0F},
          {0x00FF0000, 0x0000FF00, 0xFE, 0}};
}

TEST(BmpDecoder, ReadsEveryChoiceOfHeaderFieldsAsSdlDid) {
  std::mt19937 random(12);
  int files = 0;
  int read = 0;
  int failures = 0;
  for (uint32_t infoSize : {12u, 40u, 52u, 56u, 64u, 108u, 124u}) {
    for (uint32_t bits : {1u, 2u, 4u, 8u, 16u, 24u, 32u}) {
      for (uint32_t compression : {0u, 1u, 2u, 3u, 5u}) {
        if (infoSize == 12 && compression != 0) continue;
        const std::vector<uint32_t> colorCounts =
            bits <= 8 ? std::vector<uint32_t>{0, 1, 3, 16, 256, 1000} : std::vector<uint32_t>{0};
        const std::vector<std::array<uint32_t, 4>> maskSets =
            compression == 3 && bits > 8 ? MasksFor(bits)
                                         : std::vector<std::array<uint32_t, 4>>{{0, 0, 0, 0}};
        for (uint32_t colorsUsed : colorCounts) {
          for (const auto& masks : maskSets) {
            for (int round = 0; round < 6; ++round) {
              const int32_t width = 1 + static_cast<int32_t>(random() % 9);
              int32_t height = 1 + static_cast<int32_t>(random() % 5);
              if (round % 2 == 1 && infoSize != 12) height = -height;
              const SweepFile file{infoSize, bits, compression, colorsUsed, masks, width, height};
              std::vector<uint8_t> bytes = BuildSweepFile(file, random);
              // Now and then a pixel offset of 0 or into the headers, or a file cut short.
              switch (random() % 8) {
                case 0:
                  PutLe32(bytes, bmp::kPixelOffsetAt, 0);
                  break;
                case 1:
                  PutLe32(bytes, bmp::kPixelOffsetAt, static_cast<uint32_t>(random() % 70));
                  break;
                case 2:
                  bytes.resize(26 + random() % (bytes.size() - 25));
                  break;
                default:
                  break;
              }
              ++files;
              read += DecodeImage(bytes.data(), bytes.size()).IsEmpty() ? 0 : 1;
              const std::string what = Disagreement(bytes);
              if (!what.empty() && ++failures <= 20) {
                ADD_FAILURE() << what << ": info " << infoSize << ", " << bits
                              << " bits, compression " << compression << ", colours " << colorsUsed
                              << ", masks " << std::hex << masks[0] << " " << masks[1] << " "
                              << masks[2] << " " << masks[3] << std::dec << ", " << width << "x"
                              << height << ", " << bytes.size() << " bytes";
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(0, failures) << "of " << files << " files";
  EXPECT_GT(read, files / 4) << "of " << files << " files, too few read to show much";
}

}  // namespace
