// Art generator: the two settings files, in the program's key/value format (CR LF line ends,
// '#' entries, '//' comments).
#pragma once

#include <string>
#include <vector>

#include "art_parameters.h"
#include "peel_path.h"

namespace art {

// Where the scene's layers lie, as the drawing looks them up.
struct SceneLayout {
  PixelBox cat;    // LcDestX, LcDestY (the Lc image's own size)
  PixelBox eyes;   // UsEyeDestX, UsEyeDestY, UsEyeWidth, UsEyeHeight
  PixelBox sheet;  // UsMekuriDestX, UsMekuriDestY, UsMekuriWidth, UsMekuriHeight
};

// "Resource/config.ini": caption, client size and frame rate.
std::string ConfigFileText();

// "Resource/Mekuri.ini": image names, layout, the second hand and every key frame.
std::string SceneFileText(const SceneLayout& layout, const std::vector<KeyFramePoint>& keyFrames);

}  // namespace art
