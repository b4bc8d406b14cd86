// Art generator: the named parameters every generated file is made from. The settings files,
// the images and the key frames all follow from these values, so they can never disagree.
#pragma once

#include <cstdint>

#include "cairo_helpers.h"
#include "pixel_image.h"

namespace art {

// Window and program.
constexpr const char* kAppName = "Mekuri";
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kFramesPerSecond = 60;

// Every random choice of the pictures (wood grain, blossoms, wallpaper) comes from this seed.
constexpr uint32_t kSeed = 0x4D454B55u;

// File names, relative to the program's start directory.
constexpr const char* kConfigFile = "Resource/config.ini";
constexpr const char* kSceneFile = "Resource/Mekuri.ini";
constexpr const char* kBaseFile = "Resource/Demo_Base.bmp";
constexpr const char* kCursorFile = "Resource/Cur_Get.bmp";
constexpr const char* kCatFile = "Resource/Cat.bmp";          // LcName
constexpr const char* kClothFile = "Resource/Cloth.bmp";      // UsName
constexpr const char* kEyesFile = "Resource/Cat_Eyes.bmp";    // FaceName
constexpr const char* kIconFile = "shell/icon/main_icon.bmp";

// The transparent colour of every keyed image: a magenta that no drawing uses.
constexpr Rgb kKeyColour{255, 0, 255};

// Key frames (MekuriCount): the sheet strip holds one row fewer. The second hand holds the
// left corner (Grip).
constexpr int kKeyFrameCount = 10;
constexpr int kGrip = 1;

// A rectangle in client pixels.
struct PixelBox {
  int x;
  int y;
  int width;
  int height;
};

// The painting on the wall: its gilt frame and the width of the frame's moulding.
constexpr PixelBox kPaintingFrame{288, 70, 300, 260};
constexpr int kFrameMoulding = 14;

// The cloth at rest: hung from the rod, it covers the framed painting.
struct ClothShape {
  double left = 280.0;
  double right = 596.0;
  double top = 56.0;
  double bottom = 348.0;
  double rodY = 53.0;  // centre line of the rod it hangs from
};
constexpr ClothShape kCloth{};

// How the cloth rises as the hand lifts its bottom corners (lift 0 at rest, 1 fully peeled).
struct PeelPath {
  double hemTop = 96.0;       // height of the lifted hem when fully peeled
  double foldTop = 132.0;     // height of the fold's ends when fully peeled
  double spread = 14.0;       // how far each corner moves outwards when fully peeled
  double foldSpread = 5.0;    // how far the fold's ends move outwards
  double sag = 22.0;          // how far the held hem sags between the hands
  double bulge = 14.0;        // how much lower the fold hangs in its middle
  double rollMin = 2.0;       // thickness of the rolled band at the fold, at rest ...
  double rollMax = 14.0;      // ... and fully peeled
  double firstStep = 0.4;     // key frame 2 lies this fraction of one step above the rest
  double gripInset = 4.0;     // the grip point lies this far inside the corner
};
constexpr PeelPath kPeel{};

// The sheet frame: every row of the strip covers this rectangle of the window. The grabbing
// hand is drawn to the right of the corner it holds, so the corners stay 31 pixels clear of
// the window's right edge.
constexpr PixelBox kSheetBox{252, 40, 388, 316};

// The character: the Lc image covers this rectangle; the eye frames lie inside it.
constexpr PixelBox kCatBox{30, 160, 220, 266};

// Palette.
struct Palette {
  Colour wall = Hex(0xF0E2C4);
  Colour wallShade = Hex(0xD9C39B);
  Colour wallDot = Hex(0xE4D1AC);
  Colour woodLight = Hex(0xB07A4A);
  Colour wood = Hex(0x8A5632);
  Colour woodDark = Hex(0x5C3520);
  Colour floorLight = Hex(0xC08A55);
  Colour floorDark = Hex(0x7E5230);
  Colour gold = Hex(0xD8B04A);
  Colour goldLight = Hex(0xF5DE8E);
  Colour goldDark = Hex(0x8D6A1C);
  Colour indigo = Hex(0x2A3A6A);
  Colour indigoRing = Hex(0x42589C);
  Colour indigoLight = Hex(0x6D84C4);
  Colour indigoDark = Hex(0x161F3D);
  Colour lining = Hex(0xB8424F);
  Colour liningLight = Hex(0xD86A6E);
  Colour liningDark = Hex(0x6A1C2A);
  Colour ink = Hex(0x3C2619);       // outlines
  Colour fur = Hex(0xE8974A);
  Colour furLight = Hex(0xF6B873);
  Colour furDark = Hex(0xC06A2A);
  Colour cream = Hex(0xFBF0DE);
  Colour creamShade = Hex(0xE7D3B8);
  Colour pink = Hex(0xF0A0A4);
  Colour eyeGreen = Hex(0x7DBF5A);
  Colour eyeDeep = Hex(0x3E7F3A);
  Colour pupil = Hex(0x1E1812);
  Colour skin = Hex(0xF8D6B8);
  Colour skinShade = Hex(0xE4AE8A);
  Colour sky = Hex(0x86ADD8);
  Colour dawn = Hex(0xF8C9A0);
  Colour sun = Hex(0xE0503A);
  Colour mountain = Hex(0x4E5E8C);
  Colour mountainDark = Hex(0x33406A);
  Colour snow = Hex(0xF5F7FC);
  Colour snowShade = Hex(0xB9C6E2);
  Colour lake = Hex(0x6F92BE);
  Colour hill = Hex(0x3F6B4A);
  Colour hillDark = Hex(0x2A4B35);
  Colour blossom = Hex(0xF4BCCB);
  Colour blossomDeep = Hex(0xE58FA8);
  Colour branch = Hex(0x5A3B2E);
};
constexpr Palette kPalette{};

}  // namespace art
