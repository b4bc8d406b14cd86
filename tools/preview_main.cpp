// Art generator: composes one frame of the scene from the files in Resource/, layer by layer as
// the program draws it, and writes it as a PNG, to look at how the layers line up.
// Usage: mekuri_preview ROOT OUT.png SHOWN_FRAME EYE_VALUE MOUSE_X MOUSE_Y HAND_STATE
//        [DRAG_INDEX [HINT]]
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include "bmp_file.h"
#include "pixel_image.h"

namespace {

using art::PixelImage;
using art::Rgb;

// The settings format: CR LF lines; "#key value" entries.
std::map<std::string, std::string> ReadSettings(const std::string& path) {
  const std::vector<uint8_t> bytes = art::ReadFileBytes(path);
  const std::string text(bytes.begin(), bytes.end());
  std::map<std::string, std::string> entries;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    // The last line may lack its CR LF; start then moves past the end of the text and the loop
    // stops.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 2;
    if (line.empty() || line[0] != '#') continue;
    const std::string blanks = " \t\r\n";
    // Searching from index 1 steps over the '#', so blanks between it and the key are allowed.
    const size_t keyStart = line.find_first_not_of(blanks, 1);
    if (keyStart == std::string::npos) continue;
    const size_t keyEnd = line.find_first_of(" \t\n", keyStart);
    if (keyEnd == std::string::npos) continue;
    const size_t valueStart = line.find_first_not_of(blanks, keyEnd);
    if (valueStart == std::string::npos) continue;
    const size_t valueEnd = line.find_first_of(" \t\n", valueStart);
    // The value ends at the first blank, so "#Name two words" stores "two". Without a blank after
    // it, it runs to the end of the line. A repeated key keeps its last value.
    entries[line.substr(keyStart, keyEnd - keyStart)] = line.substr(valueStart, valueEnd - valueStart);
  }
  return entries;
}

struct Scene {
  std::map<std::string, std::string> settings;
  int Int(const std::string& key) const {
    auto it = settings.find(key);
    // A missing key and a value that is not a number both read as 0, so a misspelled name goes
    // unreported.
    return it == settings.end() ? 0 : std::atoi(it->second.c_str());
  }
};

// Colour-key copy of the source rectangle (left, top, right, bottom exclusive) to (x, y).
void Blit(PixelImage& target, const PixelImage& source, int x, int y, int left, int top, int right,
          int bottom, bool keyed) {
  // The key is the top-left pixel of the whole source, even when the rectangle starts elsewhere,
  // so the source must not be empty.
  const Rgb key = source.At(0, 0);
  for (int sy = top; sy < bottom; ++sy) {
    for (int sx = left; sx < right; ++sx) {
      // A rectangle may reach outside the source; those pixels are left out, so a frame number
      // beyond the strip draws nothing.
      if (sx < 0 || sy < 0 || sx >= source.Width() || sy >= source.Height()) continue;
      const int tx = x + sx - left;
      const int ty = y + sy - top;
      if (tx < 0 || ty < 0 || tx >= target.Width() || ty >= target.Height()) continue;
      const Rgb c = source.At(sx, sy);
      if (keyed && c == key) continue;
      target.At(tx, ty) = c;
    }
  }
}

PixelImage Load(const std::string& root, const std::string& name) {
  return art::DecodeBmp24(art::ReadFileBytes(root + "/" + name));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 8) {
    std::fprintf(stderr,
                 "usage: %s ROOT OUT.png SHOWN_FRAME EYE_VALUE MOUSE_X MOUSE_Y HAND_STATE [DRAG_INDEX [HINT]]\n",
                 argv[0]);
    return 2;
  }
  try {
    const std::string root = argv[1];
    const int shown = std::atoi(argv[3]);
    const int eye = std::atoi(argv[4]);
    const int mouseX = std::atoi(argv[5]);
    const int mouseY = std::atoi(argv[6]);
    const int hand = std::atoi(argv[7]);
    const int dragIndex = argc > 8 ? std::atoi(argv[8]) : shown;
    const bool hint = argc > 9 && std::atoi(argv[9]) != 0;
    Scene scene{ReadSettings(root + "/Resource/Mekuri.ini")};
    PixelImage frame = Load(root, "Resource/Demo_Base.bmp");
    // The file names are read with at(), which throws when the entry is missing; the handler below
    // then reports it and returns 1.
    const PixelImage lc = Load(root, scene.settings.at("LcName"));
    const PixelImage eyes = Load(root, scene.settings.at("FaceName"));
    const PixelImage sheet = Load(root, scene.settings.at("UsName"));
    const PixelImage cursors = Load(root, "Resource/Cur_Get.bmp");
    // From here on the order of the calls is the stacking order: each Blit covers what earlier
    // ones drew.
    Blit(frame, lc, scene.Int("LcDestX"), scene.Int("LcDestY"), 0, 0, lc.Width(), lc.Height(), true);
    if (eye > 0) {
      const int w = scene.Int("UsEyeWidth");
      const int h = scene.Int("UsEyeHeight");
      // Frames are stacked downwards and counted from 1: with h = 40, eye 2 takes rows 40 to 79.
      // Eye 0 adds no layer.
      Blit(frame, eyes, scene.Int("UsEyeDestX"), scene.Int("UsEyeDestY"), 0, (eye - 1) * h, w, eye * h, true);
    }
    const int w = scene.Int("UsMekuriWidth");
    const int h = scene.Int("UsMekuriHeight");
    // Counted from 1 as well. Frame 0 would take rows -h to -1, which Blit skips, so no cloth is
    // drawn.
    Blit(frame, sheet, scene.Int("UsMekuriDestX"), scene.Int("UsMekuriDestY"), 0, h * (shown - 1), w, h * shown,
         true);
    // The index counts from 0 but the entries from 1, so index 0 reads the names beginning with
    // Mekuri1.
    const std::string k = "Mekuri" + std::to_string(dragIndex + 1);
    if (hand == 2 && scene.Int("Grip") != 0) {
      // Keeps the distance between the two corners of this key frame while following the mouse:
      // left 300, right 500 and mouse 480 give 300 - 500 + 480 - 16 = 264.
      const int x = scene.Int(k + "LeftX") - scene.Int(k + "RightX") + mouseX - 16;
      Blit(frame, cursors, x, mouseY, 96, 32, 127, 63, true);
    }
    if (hint) Blit(frame, cursors, scene.Int("Mekuri1RightX"), scene.Int("Mekuri1RightY"), 64, 0, 95, 31, true);
    // The hand state picks a column 32 pixels wide: state 2 takes x 64 to 94, as the right edge is
    // exclusive. States other than 0 are drawn 16 pixels higher. Coming last, the pointer lies
    // over everything.
    Blit(frame, cursors, mouseX, hand == 0 ? mouseY : mouseY - 16, 32 * hand, 32, 32 * hand + 31, 63, true);
    art::SurfaceHandle surface = art::SurfaceFromImage(frame);
    if (cairo_surface_write_to_png(surface.get(), argv[2]) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("cannot write the preview");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mekuri_preview: %s\n", e.what());
    return 1;
  }
  return 0;
}
