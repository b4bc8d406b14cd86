// Game kit: the pixel store. Each kind of store lets its pixels go exactly as it should (owned ones
// once, lent ones never, moves hand them on), and plain copies and fills write the rectangle and
// nothing else, also in stores whose rows have a gap between them, as a window's buffer may.
#include "kit/platform/pixel_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A release that counts, for pixels the test itself keeps.
int g_released = 0;
void CountRelease(void*) { ++g_released; }

TEST(PixelStore, OwnedPixelsGoOnceAndLentOnesNever) {
  std::vector<uint32_t> memory(4, 0);
  g_released = 0;
  {
    CPixelStore owned = CPixelStore::Owned(memory.data(), 2, 2, 8, CountRelease, nullptr);
    CPixelStore moved(std::move(owned));
    EXPECT_TRUE(owned.IsEmpty());
    EXPECT_EQ(0, g_released) << "a move hands the pixels on";
    CPixelStore other = CPixelStore::Owned(memory.data(), 2, 2, 8, CountRelease, nullptr);
    other = std::move(moved);
    EXPECT_EQ(1, g_released) << "assigning over owned pixels lets them go";
  }
  EXPECT_EQ(2, g_released);

  g_released = 0;
  {
    CPixelStore lent = CPixelStore::Lent(memory.data(), 2, 2, 8);
    EXPECT_TRUE(lent.IsLent());
    lent = CPixelStore();
  }
  EXPECT_EQ(0, g_released);
}

TEST(PixelStore, ABlankStoreIsBlackWithContiguousRows) {
  const CPixelStore blank = CPixelStore::Blank(3, 5);
  ASSERT_FALSE(blank.IsEmpty());
  EXPECT_EQ(12, blank.Pitch());
  EXPECT_TRUE(blank.IsContiguous());
  for (int32_t y = 0; y < 5; ++y) {
    for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(0u, blank.Row(y)[x]);
  }
}

// A 4 x 3 store over rows of 6 pixels: the last two of each row are a gap that nothing may touch.
class GappedRows : public ::testing::Test {
 protected:
  static constexpr uint32_t kGap = 0xDEADBEEF;
  static constexpr int32_t kRowPixels = 6;
  GappedRows() : memory_(kRowPixels * 3, kGap) {
    for (int32_t y = 0; y < 3; ++y) {
      for (int32_t x = 0; x < 4; ++x) memory_[y * kRowPixels + x] = 0;
    }
  }
  CPixelStore Store() { return CPixelStore::Lent(memory_.data(), 4, 3, kRowPixels * 4); }
  void ExpectGapsUntouched() const {
    for (int32_t y = 0; y < 3; ++y) {
      EXPECT_EQ(kGap, memory_[y * kRowPixels + 4]) << y;
      EXPECT_EQ(kGap, memory_[y * kRowPixels + 5]) << y;
    }
  }
  std::vector<uint32_t> memory_;
};

TEST_F(GappedRows, CopiesOfWholeRowsAndOfPartsKeepToTheRectangle) {
  CPixelStore source = CPixelStore::Blank(4, 3);
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 4; ++x) source.Row(y)[x] = static_cast<uint32_t>(y * 4 + x + 1);
  }
  CPixelStore target = Store();
  EXPECT_FALSE(target.IsContiguous());
  CopyPixels(source, KitRect{0, 0, 4, 3}, target, KitPoint{0, 0});
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(source.Row(y)[x], target.Row(y)[x]);
  }
  ExpectGapsUntouched();

  // A part, from the gapped store back into a contiguous one.
  CPixelStore back = CPixelStore::Blank(4, 3);
  CopyPixels(target, KitRect{1, 1, 3, 3}, back, KitPoint{2, 0});
  EXPECT_EQ(6u, back.Row(0)[2]);
  EXPECT_EQ(11u, back.Row(1)[3]);
  EXPECT_EQ(0u, back.Row(0)[1]);
  EXPECT_EQ(0u, back.Row(2)[2]);
}

TEST_F(GappedRows, FillsKeepToTheRectangle) {
  CPixelStore target = Store();
  const struct {
    KitRect area;
    uint32_t pixel;
  } cases[] = {{{0, 0, 4, 3}, 0x123456}, {{0, 0, 4, 3}, 0}, {{1, 1, 3, 2}, 0xFF}};
  for (const auto& c : cases) {
    FillPixels(target, c.area, c.pixel);
    for (int32_t y = c.area.top; y < c.area.bottom; ++y) {
      for (int32_t x = c.area.left; x < c.area.right; ++x) EXPECT_EQ(c.pixel, target.Row(y)[x]);
    }
    ExpectGapsUntouched();
  }
  EXPECT_EQ(0u, target.Row(0)[0]) << "outside the last fill";
}

}  // namespace
