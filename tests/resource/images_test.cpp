// Demo data check: the images are BMPs that the program loads, at the sizes the settings imply,
// laid out inside the window, with clean edges against their transparent colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/draw/fast_plane.h"
#include "kit/settings/key_value_store.h"
#include "resource/demo_files.h"
#include "support/start_directory_scope.h"

namespace {

constexpr uint32_t kNoKey = 0xFFFFFFFFu;

struct Demo {
  CKeyValueStore window = demo::ReadProjectSettings("Resource/config.ini");
  CKeyValueStore scene = demo::ReadProjectSettings("Resource/Mekuri.ini");
  int Window(const char* key) const { return window.LookupNumber(key, 0); }
  int Scene(const char* key) const { return scene.LookupNumber(key, 0); }
  std::string Name(const char* key) const { return scene.LookupString(key, ""); }
};

std::vector<std::string> ImageFiles() {
  const Demo d;
  return {"Resource/Demo_Base.bmp", "Resource/Cur_Get.bmp", d.Name("LcName"), d.Name("UsName"),
          d.Name("FaceName")};
}

class EveryImage : public testing::TestWithParam<std::string> {};

TEST_P(EveryImage, IsAnUncompressed24BitBmpThatTheProgramLoads) {
  const demo::BmpImage image = demo::ReadProjectBmp(GetParam());
  ASSERT_EQ(image.problem, "");
  EXPECT_EQ(image.bitsPerPixel, 24);
  EXPECT_EQ(image.compression, 0u);
  EXPECT_EQ(GetParam().find_first_of(" \t"), std::string::npos) << "a settings value holds no blank";

  CStartDirectoryScope start(ProjectRoot() + "/");
  CFastPlane plane;
  ASSERT_EQ(plane.LoadImageFile(GetParam()), 0);
  EXPECT_EQ(plane.GetWidth(), image.width);
  EXPECT_EQ(plane.GetHeight(), image.height);
}

INSTANTIATE_TEST_SUITE_P(Demo, EveryImage, testing::ValuesIn(ImageFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(info.param.rfind('/') + 1);
                           for (char& c : name) {
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST(ImageSizes, FollowFromTheSettings) {
  const Demo d;
  const demo::BmpImage base = demo::ReadProjectBmp("Resource/Demo_Base.bmp");
  EXPECT_EQ(base.width, d.Window("size_x"));
  EXPECT_EQ(base.height, d.Window("size_y"));
  // The sheet strip holds one frame fewer than there are key frames, the eye strip three.
  const demo::BmpImage sheet = demo::ReadProjectBmp(d.Name("UsName"));
  EXPECT_EQ(sheet.width, d.Scene("UsMekuriWidth"));
  EXPECT_EQ(sheet.height, (d.Scene("MekuriCount") - 1) * d.Scene("UsMekuriHeight"));
  const demo::BmpImage eyes = demo::ReadProjectBmp(d.Name("FaceName"));
  EXPECT_EQ(eyes.width, d.Scene("UsEyeWidth"));
  EXPECT_EQ(eyes.height, 3 * d.Scene("UsEyeHeight"));
  // Every cursor cell that is drawn reaches to pixel (127, 63).
  const demo::BmpImage cursors = demo::ReadProjectBmp("Resource/Cur_Get.bmp");
  EXPECT_GE(cursors.width, 128);
  EXPECT_GE(cursors.height, 64);
}

struct Placement {
  const char* what;
  int x, y, width, height;
};

TEST(Layout, EveryLayerLiesInsideTheWindow) {
  const Demo d;
  const demo::BmpImage lc = demo::ReadProjectBmp(d.Name("LcName"));
  const Placement layers[] = {
      {"Lc image", d.Scene("LcDestX"), d.Scene("LcDestY"), lc.width, lc.height},
      {"eye frame", d.Scene("UsEyeDestX"), d.Scene("UsEyeDestY"), d.Scene("UsEyeWidth"), d.Scene("UsEyeHeight")},
      {"sheet frame", d.Scene("UsMekuriDestX"), d.Scene("UsMekuriDestY"), d.Scene("UsMekuriWidth"),
       d.Scene("UsMekuriHeight")},
  };
  for (const Placement& p : layers) {
    EXPECT_GE(p.x, 0) << p.what;
    EXPECT_GE(p.y, 0) << p.what;
    EXPECT_GT(p.width, 0) << p.what;
    EXPECT_GT(p.height, 0) << p.what;
    EXPECT_LE(p.x + p.width, d.Window("size_x")) << p.what;
    EXPECT_LE(p.y + p.height, d.Window("size_y")) << p.what;
  }
}

// A pixel next to the transparent area that is half key colour or more: the fringe that
// anti-aliasing against the key leaves, and that shows as a coloured halo on the screen.
bool LooksBlendedWithKey(uint32_t pixel, uint32_t key) {
  auto channel = [](uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
  // A half-and-half blend lies at most half the largest distance (3 x 255) from the key.
  int distance = 0;
  for (int shift : {16, 8, 0}) distance += std::abs(channel(pixel, shift) - channel(key, shift));
  return 2 * distance <= 3 * 255 && channel(key, 16) + channel(key, 0) > 2 * channel(key, 8) &&
         std::min(channel(pixel, 16), channel(pixel, 0)) - channel(pixel, 8) > 100;
}

class KeyedImage : public testing::TestWithParam<const char*> {};

TEST_P(KeyedImage, HasNoFringeOfTheKeyColour) {
  const Demo d;
  const std::string name = d.scene.LookupString(GetParam(), GetParam());
  const demo::BmpImage image = demo::ReadProjectBmp(name);
  ASSERT_EQ(image.problem, "");
  const uint32_t key = image.Key();
  int fringe = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint32_t p = image.At(x, y);
      if (p == key) continue;
      const bool edge = (x > 0 && image.At(x - 1, y) == key) || (y > 0 && image.At(x, y - 1) == key) ||
                        (x + 1 < image.width && image.At(x + 1, y) == key) ||
                        (y + 1 < image.height && image.At(x, y + 1) == key);
      if (edge && LooksBlendedWithKey(p, key)) ++fringe;
    }
  }
  EXPECT_EQ(fringe, 0) << name << ": edge pixels mixed with the transparent colour";
}

INSTANTIATE_TEST_SUITE_P(Demo, KeyedImage, testing::Values("LcName", "UsName", "FaceName", "Resource/Cur_Get.bmp"));

TEST(FringeCheck, TellsAHaloFromArt) {
  const uint32_t magenta = 0xFF00FF;
  EXPECT_TRUE(LooksBlendedWithKey(0xFF80FF, magenta));   // white half over the key
  EXPECT_TRUE(LooksBlendedWithKey(0x800080, magenta));   // black half over the key
  EXPECT_FALSE(LooksBlendedWithKey(0xB8424F, magenta));  // crimson
  EXPECT_FALSE(LooksBlendedWithKey(0xF4BCCB, magenta));  // blossom pink
  EXPECT_FALSE(LooksBlendedWithKey(0xF0A0A4, magenta));  // a cat's ear
}

// The cells of the cursor sheet that the scene draws, 31 x 31 pixels from each cell's corner.
struct Cell {
  const char* what;
  int column, row;
};
const Cell kDrawnCells[] = {
    {"grab hint", 2, 0}, {"open hand", 0, 1}, {"hand over the corner", 1, 1}, {"grabbing hand", 2, 1}, {"second hand", 3, 1},
};

TEST(CursorSheet, DrawnCellsHoldArtWithinTheirDrawnPart) {
  const demo::BmpImage sheet = demo::ReadProjectBmp("Resource/Cur_Get.bmp");
  ASSERT_EQ(sheet.problem, "");
  ASSERT_GE(sheet.width, 128);
  ASSERT_GE(sheet.height, 64);
  const uint32_t key = sheet.Key();
  for (const Cell& cell : kDrawnCells) {
    int art = 0;
    int cut = 0;  // art in the last column or row, which is never drawn
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        if (sheet.At(cell.column * 32 + x, cell.row * 32 + y) == key) continue;
        if (x == 31 || y == 31) ++cut; else ++art;
      }
    }
    EXPECT_GT(art, 60) << cell.what << " is (nearly) empty";
    EXPECT_EQ(cut, 0) << cell.what << " reaches into the column or row that is never drawn";
  }
}

TEST(CursorSheet, HandsTouchTheirPointers) {
  // Each hand is drawn with a fixed pixel of its cell on the pointer (or on the held corner);
  // the art must reach that pixel's neighbourhood, or the hand floats away from the point.
  const demo::BmpImage sheet = demo::ReadProjectBmp("Resource/Cur_Get.bmp");
  ASSERT_EQ(sheet.problem, "");
  struct Hotspot {
    const char* what;
    int column, row, x, y;
  };
  const Hotspot hotspots[] = {
      {"open hand", 0, 1, 0, 0},        {"hand over the corner", 1, 1, 0, 16},
      {"grabbing hand", 2, 1, 0, 16},   {"second hand", 3, 1, 16, 0},
      {"grab hint", 2, 0, 0, 0},
  };
  for (const Hotspot& h : hotspots) {
    int nearest = 1 << 20;
    for (int y = 0; y < 31; ++y) {
      for (int x = 0; x < 31; ++x) {
        if (sheet.At(h.column * 32 + x, h.row * 32 + y) == sheet.Key()) continue;
        nearest = std::min(nearest, (x - h.x) * (x - h.x) + (y - h.y) * (y - h.y));
      }
    }
    EXPECT_LE(nearest, 5 * 5) << h.what;
  }
}

TEST(EyeStrip, FramesPaintOnlyOverTheCharacter) {
  const Demo d;
  const demo::BmpImage eyes = demo::ReadProjectBmp(d.Name("FaceName"));
  const demo::BmpImage lc = demo::ReadProjectBmp(d.Name("LcName"));
  ASSERT_EQ(eyes.problem, "");
  ASSERT_EQ(lc.problem, "");
  const int w = d.Scene("UsEyeWidth");
  const int h = d.Scene("UsEyeHeight");
  const int dx = d.Scene("UsEyeDestX") - d.Scene("LcDestX");
  const int dy = d.Scene("UsEyeDestY") - d.Scene("LcDestY");
  std::vector<std::vector<uint32_t>> frames(3);
  for (int frame = 0; frame < 3; ++frame) {
    int painted = 0;
    int offCharacter = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const uint32_t p = eyes.At(x, frame * h + y);
        frames[static_cast<size_t>(frame)].push_back(p);
        if (p == eyes.Key()) continue;
        ++painted;
        const int lx = dx + x;
        const int ly = dy + y;
        if (lx < 0 || ly < 0 || lx >= lc.width || ly >= lc.height || lc.At(lx, ly) == lc.Key()) ++offCharacter;
      }
    }
    EXPECT_GT(painted, 100) << "eye frame " << frame + 1 << " shows (nearly) nothing";
    EXPECT_EQ(offCharacter, 0) << "eye frame " << frame + 1 << " paints beside the character";
  }
  EXPECT_NE(frames[0], frames[1]) << "the two blink frames are the same";
  EXPECT_NE(frames[1], frames[2]) << "the surprised look is a blink frame";
}

TEST(SheetStrip, EveryFrameShowsTheSheetAndKeepsItsCornerTransparent) {
  const Demo d;
  const demo::BmpImage sheet = demo::ReadProjectBmp(d.Name("UsName"));
  ASSERT_EQ(sheet.problem, "");
  const int h = d.Scene("UsMekuriHeight");
  const int rows = d.Scene("MekuriCount") - 1;
  ASSERT_EQ(sheet.height, rows * h);
  std::vector<uint32_t> previous;
  for (int row = 0; row < rows; ++row) {
    std::vector<uint32_t> pixels(sheet.pixels.begin() + static_cast<long>(row) * h * sheet.width,
                                 sheet.pixels.begin() + static_cast<long>(row + 1) * h * sheet.width);
    // Only the first frame's top-left pixel sets the transparent colour; the others must agree
    // with it or they show a coloured box.
    EXPECT_EQ(pixels[0], sheet.Key()) << "frame " << row + 1;
    EXPECT_NE(pixels, previous) << "frame " << row + 1 << " repeats the frame before it";
    previous = std::move(pixels);
  }
}

}  // namespace
