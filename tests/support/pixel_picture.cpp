// Test support: planes drawn and read as pictures (see pixel_picture.h).
#include "support/pixel_picture.h"

#include <stdexcept>

#include "kit/draw/fast_plane.h"

namespace {

struct Letter {
  char letter;
  uint32_t rgb;
};

// One table serves both directions, so letters and colours must each be unique for a drawn picture
// to read back the same.
constexpr Letter kLetters[] = {
    {'.', 0x000000}, {'w', 0xFFFFFF}, {'r', 0xFF0000}, {'g', 0x00FF00}, {'b', 0x0000FF},
    {'y', 0xFFFF00}, {'m', 0xFF00FF}, {'c', 0x00FFFF}, {'k', 0x808080},
};

}  // namespace

// An unknown letter throws, so a typing slip in a picture stops the test instead of drawing some
// other colour.
uint32_t ColorOfLetter(char letter) {
  for (const Letter& entry : kLetters) {
    if (entry.letter == letter) return entry.rgb;
  }
  throw std::invalid_argument(std::string("no colour for letter ") + letter);
}

// Compares all 32 bits: 0xFFFF0000 is not 'r' but '?', because its top byte is set.
char LetterOfColor(uint32_t rgb) {
  for (const Letter& entry : kLetters) {
    if (entry.rgb == rgb) return entry.letter;
  }
  return '?';
}

// The first row sets the width. A row of another length throws when it is reached, by which time
// the plane has been replaced and the rows above it drawn.
void DrawPicture(CFastPlane& plane, const Picture& rows) {
  const int height = static_cast<int>(rows.size());
  const int width = height == 0 ? 0 : static_cast<int>(rows[0].size());
  plane.CreateBlank(width, height);
  for (int y = 0; y < height; ++y) {
    if (static_cast<int>(rows[y].size()) != width) throw std::invalid_argument("ragged picture");
    for (int x = 0; x < width; ++x) plane.SurfaceOf()->SetPixel(x, y, ColorOfLetter(rows[y][x]));
  }
  // Has to follow the loops, since it reads back the top-left pixel they drew.
  plane.SurfaceOf()->SetTransparentColor(plane.SurfaceOf()->GetPixel(0, 0));
}

Picture PictureOf(const CFastPlane& plane) {
  Picture rows;
  for (int y = 0; y < plane.GetHeight(); ++y) {
    std::string row;
    for (int x = 0; x < plane.GetWidth(); ++x) {
      row += LetterOfColor(plane.SurfaceOf()->GetPixel(x, y));
    }
    rows.push_back(row);
  }
  return rows;
}

Picture FilledPicture(int width, int height, char letter) {
  return Picture(static_cast<size_t>(height), std::string(static_cast<size_t>(width), letter));
}
