// Art generator: the two settings files.
#include "settings_files.h"

namespace art {

namespace {

// Builds the text of the two settings files in memory and returns it as strings. ConfigFileText
// and SceneFileText append to one string from top to bottom, so the order of the calls is the
// order of the lines. Entries begin with '#' and comments with '/', which lets the preview tool's
// reader skip the comments by their first character.
constexpr const char* kLineEnd = "\r\n";

void Comment(std::string& text, const std::string& line) { text += "// " + line + kLineEnd; }

void Entry(std::string& text, const std::string& key, const std::string& value) {
  // The single space ends the key. The preview's reader also ends a value at its first blank, so
  // there a value with a space in it would lose its later words.
  text += "#" + key + " " + value + kLineEnd;
}

void Entry(std::string& text, const std::string& key, int value) {
  // Numbers become decimal text and go through the overload above, so both kinds of entry share
  // one line format.
  Entry(text, key, std::to_string(value));
}

}  // namespace

std::string ConfigFileText() {
  std::string text;
  Comment(text, "Mekuri: window caption, client size and frame rate.");
  Comment(text, "Made by tools/mekuri_art; change its parameters, not this file.");
  Entry(text, "AppName", kAppName);
  Entry(text, "size_x", kScreenWidth);
  Entry(text, "size_y", kScreenHeight);
  Entry(text, "FPS", kFramesPerSecond);
  return text;
}

std::string SceneFileText(const SceneLayout& layout, const std::vector<KeyFramePoint>& keyFrames) {
  std::string text;
  Comment(text, "Mekuri: the page-peel scene. A ginger cat sits beside a painting hung under an");
  Comment(text, "indigo cloth; lift the cloth's bottom right corner to reveal the picture.");
  Comment(text, "Made by tools/mekuri_art; change its parameters, not this file.");
  text += kLineEnd;
  Comment(text, "Images: the cat, the strip of cloth frames, the strip of eye frames.");
  // The preview puts its root folder and a slash in front of these three names, so they have to be
  // paths relative to that folder.
  Entry(text, "LcName", kCatFile);
  Entry(text, "UsName", kClothFile);
  Entry(text, "FaceName", kEyesFile);
  text += kLineEnd;
  Comment(text, "Where the layers lie in the window, and the size of one frame of each strip.");
  // The preview looks these keys up by exact name and takes 0 for one it cannot find, so a renamed
  // key has to change there too.
  Entry(text, "LcDestX", layout.cat.x);
  Entry(text, "LcDestY", layout.cat.y);
  Entry(text, "UsEyeDestX", layout.eyes.x);
  Entry(text, "UsEyeDestY", layout.eyes.y);
  Entry(text, "UsEyeWidth", layout.eyes.width);
  Entry(text, "UsEyeHeight", layout.eyes.height);
  Entry(text, "UsMekuriDestX", layout.sheet.x);
  Entry(text, "UsMekuriDestY", layout.sheet.y);
  Entry(text, "UsMekuriWidth", layout.sheet.width);
  Entry(text, "UsMekuriHeight", layout.sheet.height);
  text += kLineEnd;
  Comment(text, "A second hand holds the cloth's left corner while the pointer lifts the right one.");
  Entry(text, "Grip", kGrip);
  text += kLineEnd;
  Comment(text, "Key frames. RightX, RightY: the corner held by the pointer, in window pixels;");
  Comment(text, "key frame n shows cloth frame n (the last one lies beyond the last frame).");
  Comment(text, "LeftX: the left corner held by the second hand. LeftY: its height, the same.");
  Comment(text, "SrcX, SrcY: the right corner within one cloth frame.");
  // With no key frames the count is 0 and no point entries follow.
  Entry(text, "MekuriCount", static_cast<int>(keyFrames.size()));
  for (size_t i = 0; i < keyFrames.size(); ++i) {
    const KeyFramePoint& k = keyFrames[i];
    // Key frames are numbered from 1 in the file: index 0 writes Mekuri1SrcX, Mekuri1SrcY and so
    // on.
    const std::string n = "Mekuri" + std::to_string(i + 1);
    // Subtracting the sheet's corner turns window pixels into a place within the frame: right.x
    // 500 with sheet.x 120 gives 380. The Left and Right entries below stay in window pixels.
    Entry(text, n + "SrcX", k.right.x - layout.sheet.x);
    Entry(text, n + "SrcY", k.right.y - layout.sheet.y);
    Entry(text, n + "LeftX", k.left.x);
    Entry(text, n + "LeftY", k.left.y);
    Entry(text, n + "RightX", k.right.x);
    Entry(text, n + "RightY", k.right.y);
  }
  return text;
}

}  // namespace art
