// Demo data check: the program's icon is the 32 x 32 image of 256 colours that the window uses.
#include <gtest/gtest.h>

#include "resource/demo_files.h"

namespace {

TEST(ProgramIcon, Is32By32With256Colours) {
  const demo::BmpImage icon = demo::ReadProjectBmp("shell/icon/main_icon.bmp");
  ASSERT_EQ(icon.problem, "");
  EXPECT_EQ(icon.width, 32);
  EXPECT_EQ(icon.height, 32);
  EXPECT_EQ(icon.bitsPerPixel, 8);
  EXPECT_EQ(icon.compression, 0u);
  EXPECT_EQ(icon.paletteEntries, 256u);
  ASSERT_EQ(icon.indexes.size(), 32u * 32u);
  // More than a handful of colours in use: a blank or broken icon uses one or two.
  std::vector<bool> used(256, false);
  for (uint8_t i : icon.indexes) used[i] = true;
  EXPECT_GT(std::count(used.begin(), used.end(), true), 8);
}

}  // namespace
