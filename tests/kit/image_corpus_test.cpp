// Game kit: the image fuzzer's seed corpus as fixed test cases. Files named "ok_" must load,
// "bad_" must fail and leave no image, "odd_" may do either; whatever loads is blitted both kinds
// at positions around a small target. Seeds of the same picture in different formats must decode
// to the same pixels.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/draw/fast_plane.h"
#include "support/pixel_picture.h"
#include "support/project_files.h"

namespace {

std::filesystem::path CorpusFolder() {
  return std::filesystem::path(ProjectRoot()) / "fuzz" / "corpus" / "image";
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

TEST(ImageCorpus, EverySeedLoadsOrFailsAsItsNameSays) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder())) {
    const std::string name = entry.path().filename().string();
    const std::vector<uint8_t> bytes = ReadFileBytes(entry.path());
    CFastPlane image;
    const bool loaded = image.LoadImageBytes(bytes.data(), bytes.size()) == 0;
    ++seeds;
    if (StartsWith(name, "ok_") || StartsWith(name, "bad_")) {
      EXPECT_EQ(loaded, StartsWith(name, "ok_")) << name;
    }
    EXPECT_EQ(image.HasImage(), loaded) << name;
    if (!loaded) continue;

    CFastPlane target;
    DrawPicture(target, FilledPicture(8, 6, 'k'));
    const KitPoint positions[] = {{0, 0}, {-2, -1}, {6, 4}, {INT_MIN, INT_MAX}};
    for (int kind : {kBlitCopy, kBlitColorKey}) {
      for (const KitPoint& at : positions) {
        BlitParams params;
        params.Position = at;
        target.BlitFrom(kind, image.SurfaceOf(), params, nullptr);
      }
    }
  }
  EXPECT_GT(seeds, 0) << "no seeds in " << CorpusFolder();
}

TEST(ImageCorpus, SeedsOfOnePictureDecodeAlike) {
  const auto load = [](const char* name) {
    CFastPlane plane;
    const std::vector<uint8_t> bytes = ReadFileBytes(CorpusFolder() / name);
    plane.LoadImageBytes(bytes.data(), bytes.size());
    return PictureOf(plane);
  };
  const Picture reference = load("ok_24bit.bmp");
  ASSERT_EQ(reference, (Picture{"wrgbw", "ym.kw", "rrwgg"}));
  // The 16-bit and the 3-3-2 seeds are left out: their colours do not survive 4, 5 or 6 bits.
  for (const char* name :
       {"ok_24bit_top_down.bmp", "ok_24bit_core_header.bmp", "ok_24bit_rgb_bitfields.bmp",
        "ok_32bit.bmp", "ok_32bit_v5_header.bmp", "ok_32bit_2101010_alpha_field.bmp",
        "ok_8bit.bmp", "ok_4bit.bmp", "ok_rle8.bmp", "ok_rle4.bmp"}) {
    EXPECT_EQ(load(name), reference) << name;
  }
}

}  // namespace
