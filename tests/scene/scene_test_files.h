// Test support: a scratch folder for the scene tests, with settings files written in the CR LF
// key/value format and small 24-bit BMP images made from pixels in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/bmp_writer.h"
#include "support/scratch_directory.h"

// An image in memory, pixels 0xRRGGBB, row by row from the top.
struct TestImage {
  TestImage(int32_t width, int32_t height, uint32_t rgb)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, rgb) {}

  void Set(int32_t x, int32_t y, uint32_t rgb) { pixels[static_cast<size_t>(y) * width + x] = rgb; }
  void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t rgb) {
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x) Set(x, y, rgb);
  }

  int32_t width;
  int32_t height;
  std::vector<uint32_t> pixels;
};

// Settings entries in file order; a later entry for the same key wins, as in the reader.
using SettingsEntries = std::vector<std::pair<std::string, std::string>>;

class CTempResourceFolder {
 public:
  // The folder, ending in '/'.
  std::string Root() const { return scratch_.Path() + "/"; }

  // Each writes `name`, relative to the folder ("Resource/x.bmp"), replacing what was there.
  void WriteText(const std::string& name, const std::string& bytes) const {
    scratch_.WriteFile(name, bytes);
  }
  void WriteBmp(const std::string& name, const TestImage& image) const {
    scratch_.WriteFile(name, AsString(MakeBmp24(image.width, image.height, image.pixels)));
  }
  void WriteSettings(const std::string& name, const SettingsEntries& entries) const {
    std::string text = "// written by a scene test\r\n";
    for (const auto& [key, value] : entries) text += "#" + key + " " + value + "\r\n";
    WriteText(name, text);
  }
  void Remove(const std::string& name) const {
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::path(scratch_.Path()) / name, ignored);
  }

 private:
  CScratchDirectory scratch_;
};
