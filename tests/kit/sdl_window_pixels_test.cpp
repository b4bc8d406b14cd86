// Game kit: tests of the order in which the SDL backend tries the visuals of an X screen when SDL
// has no pixels for a window of the default one.
#include "kit/sdl/sdl_window_pixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

WindowVisual Visual(unsigned long id, int depth, bool trueColor = true,
                    unsigned long red = 0xFF0000) {
  WindowVisual visual;
  visual.id = id;
  visual.depth = depth;
  visual.trueColor = trueColor;
  visual.redMask = red;
  visual.greenMask = red >> 8;
  visual.blueMask = red >> 16;
  return visual;
}

std::vector<unsigned long> Ids(const std::vector<WindowVisual>& visuals) {
  std::vector<unsigned long> ids;
  for (const WindowVisual& visual : visuals) ids.push_back(visual.id);
  return ids;
}

TEST(WindowVisuals, TheBestKindComesFirstAndEachKindOnce) {
  const struct {
    const char* what;
    std::vector<WindowVisual> visuals;
    std::vector<unsigned long> expected;
  } cases[] = {
      {"none", {}, {}},
      // An X screen 30 bits deep, as Xvfb makes it: its own depth, and 32-bit visuals for OpenGL
      // that differ only in what OpenGL makes of them.
      {"30-bit screen",
       {Visual(0x21, 30, true, 0x3FF00000), Visual(0x22, 30, false, 0x3FF00000),
        Visual(0x46, 32), Visual(0x47, 32), Visual(0x48, 32, false)},
       {0x46, 0x48, 0x21, 0x22}},
      {"24 before 32, 16 and 15",
       {Visual(1, 15, true, 0x7C00), Visual(2, 16, true, 0xF800), Visual(3, 32), Visual(4, 24)},
       {4, 3, 2, 1}},
      {"other depths from the deepest",
       {Visual(1, 8, true, 0xE0), Visual(2, 30, true, 0x3FF00000)},
       {2, 1}},
      {"one kind, the first of it", {Visual(7, 24), Visual(5, 24), Visual(6, 24)}, {7}},
      {"the planes' order of red, green, blue first", {Visual(1, 24, true, 0xFF), Visual(2, 24)},
       {2, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Ids(RankWindowVisuals(c.visuals)), c.expected) << c.what;
  }
}

}  // namespace
