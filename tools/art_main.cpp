// Art generator: makes every file of the demo from the named parameters: the settings files,
// the base picture, the cat and its eye strip, the cloth strip, the cursor sheet and the
// program's icon. Usage: mekuri_art OUTPUT_ROOT (the project root, or a scratch folder).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "art_parameters.h"
#include "bmp_file.h"
#include "cat_figure.h"
#include "cloth_drawing.h"
#include "cursor_sheet.h"
#include "peel_path.h"
#include "program_icon.h"
#include "room_picture.h"
#include "settings_files.h"

namespace art {
namespace {

void Require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error("generated art is inconsistent: " + what);
}

bool Overlap(const PixelBox& a, const PixelBox& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The cat with the given eyes, as the Lc layer: keyed, its edges blended with the base.
PixelImage CatLayer(const PixelImage& base, EyeLook look) {
  SurfaceHandle layer = NewLayerSurface(kCatBox.width, kCatBox.height);
  ContextHandle context = NewContext(layer.get());
  cairo_translate(context.get(), -kCatBox.x, -kCatBox.y);
  DrawCat(context.get(), look);
  return KeyedOverBackground(layer.get(), base, kCatBox.x, kCatBox.y, kKeyColour);
}

// The pixels of `box` that an eye frame paints: those where `look` differs from `open`, and the
// unchanged ones they enclose (a pupil that stays put), so that each frame is one solid shape.
std::vector<bool> PaintedArea(const PixelImage& look, const PixelImage& open, const PixelBox& box) {
  const auto index = [&](int x, int y) { return static_cast<size_t>(y) * box.width + x; };
  std::vector<bool> changed(static_cast<size_t>(box.width) * box.height, false);
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) {
      changed[index(x, y)] = look.At(box.x + x, box.y + y) != open.At(box.x + x, box.y + y);
    }
  }
  // Unchanged pixels that can be reached from the border stay transparent; the rest are holes.
  std::vector<bool> outside(changed.size(), false);
  std::vector<std::pair<int, int>> pending;
  for (int x = 0; x < box.width; ++x) {
    pending.emplace_back(x, 0);
    pending.emplace_back(x, box.height - 1);
  }
  for (int y = 0; y < box.height; ++y) {
    pending.emplace_back(0, y);
    pending.emplace_back(box.width - 1, y);
  }
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    if (x < 0 || y < 0 || x >= box.width || y >= box.height) continue;
    if (outside[index(x, y)] || changed[index(x, y)]) continue;
    outside[index(x, y)] = true;
    pending.emplace_back(x + 1, y);
    pending.emplace_back(x - 1, y);
    pending.emplace_back(x, y + 1);
    pending.emplace_back(x, y - 1);
  }
  std::vector<bool> painted(changed.size());
  for (size_t i = 0; i < painted.size(); ++i) painted[i] = !outside[i];
  return painted;
}

// The eye strip: for each look, the area where it differs from the open eyes; the key colour
// everywhere else. `box` receives the rectangle of the window the frames cover.
PixelImage EyeStrip(const PixelImage& base, const PixelImage& openCat, PixelBox& box) {
  const EyeLook looks[] = {EyeLook::kHalfClosed, EyeLook::kClosed, EyeLook::kWide};
  PixelImage open = base;
  open.PasteKeyed(openCat, kCatBox.x, kCatBox.y, kKeyColour);
  std::vector<PixelImage> shown;
  int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
  for (EyeLook look : looks) {
    PixelImage picture = base;
    picture.PasteKeyed(CatLayer(base, look), kCatBox.x, kCatBox.y, kKeyColour);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (picture.At(x, y) == open.At(x, y)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    shown.push_back(picture);
  }
  Require(right >= 0, "the eye looks do not differ from the open eyes");
  // One pixel of margin keeps each frame's top-left pixel unchanged, so it holds the key.
  box = PixelBox{left - 1, top - 1, right - left + 3, bottom - top + 3};
  PixelImage strip(box.width, 3 * box.height, kKeyColour);
  for (size_t frame = 0; frame < shown.size(); ++frame) {
    const std::vector<bool> painted = PaintedArea(shown[frame], open, box);
    for (int y = 0; y < box.height; ++y) {
      for (int x = 0; x < box.width; ++x) {
        if (painted[static_cast<size_t>(y) * box.width + x]) {
          strip.At(x, static_cast<int>(frame) * box.height + y) = shown[frame].At(box.x + x, box.y + y);
        }
      }
    }
  }
  return strip;
}

// The cloth at one lift, covering kSheetBox: keyed, blended with the base at its edges.
SurfaceHandle ClothLayer(double lift, ClothParts parts) {
  SurfaceHandle layer = NewLayerSurface(kSheetBox.width, kSheetBox.height);
  ContextHandle context = NewContext(layer.get());
  cairo_translate(context.get(), -kSheetBox.x, -kSheetBox.y);
  DrawCloth(context.get(), PoseAt(lift), parts);
  return layer;
}

uint32_t AlphaAt(cairo_surface_t* surface, int x, int y) {
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  return *reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride + 4 * x) >> 24;
}

// Checks that a corner point lies on the cloth itself (not on a shadow) in that frame.
void RequireOnCloth(cairo_surface_t* clothOnly, const GripPoint& point, const std::string& what) {
  const int x = point.x - kSheetBox.x;
  const int y = point.y - kSheetBox.y;
  Require(x >= 0 && y >= 0 && x < kSheetBox.width && y < kSheetBox.height, what + " outside the frame");
  Require(AlphaAt(clothOnly, x, y) == 255, what + " not on the cloth");
}

PixelImage ClothStrip(const PixelImage& base, const std::vector<KeyFramePoint>& keyFrames) {
  const int rows = kKeyFrameCount - 1;
  PixelImage strip(kSheetBox.width, rows * kSheetBox.height, kKeyColour);
  for (int row = 0; row < rows; ++row) {
    const KeyFramePoint& k = keyFrames[static_cast<size_t>(row)];
    SurfaceHandle clothOnly = ClothLayer(k.lift, ClothParts::kClothOnly);
    const std::string name = "key frame " + std::to_string(row + 1);
    RequireOnCloth(clothOnly.get(), k.right, name + " right corner");
    RequireOnCloth(clothOnly.get(), GripPoint{k.left.x, k.right.y}, name + " left corner");
    SurfaceHandle layer = ClothLayer(k.lift, ClothParts::kWithShadows);
    strip.Paste(KeyedOverBackground(layer.get(), base, kSheetBox.x, kSheetBox.y, kKeyColour), 0,
                row * kSheetBox.height);
  }
  Require(strip.At(0, 0) == kKeyColour, "the cloth strip's top-left pixel is not the key");
  return strip;
}

void RequireMonotonicPath(const std::vector<KeyFramePoint>& keyFrames) {
  for (size_t i = 1; i < keyFrames.size(); ++i) {
    const GripPoint& a = keyFrames[i - 1].right;
    const GripPoint& b = keyFrames[i].right;
    Require(b.x > a.x && b.y < a.y, "the corner path must rise and move outwards at every step");
  }
}

void Write(const std::filesystem::path& root, const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path path = root / name;
  std::filesystem::create_directories(path.parent_path());
  WriteFileBytes(path.string(), bytes);
}

void Write(const std::filesystem::path& root, const std::string& name, const std::string& text) {
  Write(root, name, std::vector<uint8_t>(text.begin(), text.end()));
}

void MakeEverything(const std::filesystem::path& root) {
  Require(!Overlap(kCatBox, kSheetBox), "the cloth and the cat must not overlap");
  const std::vector<KeyFramePoint> keyFrames = KeyFramePoints();
  RequireMonotonicPath(keyFrames);

  const PixelImage base = DrawRoom();
  const PixelImage cat = CatLayer(base, EyeLook::kOpen);
  Require(cat.At(0, 0) == kKeyColour, "the cat image's top-left pixel is not the key");
  PixelBox eyes{};
  const PixelImage eyeStrip = EyeStrip(base, cat, eyes);
  const PixelImage clothStrip = ClothStrip(base, keyFrames);
  const PixelImage cursors = DrawCursorSheet();
  const PalettisedImage icon = DrawProgramIcon();

  const SceneLayout layout{PixelBox{kCatBox.x, kCatBox.y, cat.Width(), cat.Height()}, eyes, kSheetBox};
  Write(root, kConfigFile, ConfigFileText());
  Write(root, kSceneFile, SceneFileText(layout, keyFrames));
  Write(root, kBaseFile, EncodeBmp24(base));
  Write(root, kCatFile, EncodeBmp24(cat));
  Write(root, kEyesFile, EncodeBmp24(eyeStrip));
  Write(root, kClothFile, EncodeBmp24(clothStrip));
  Write(root, kCursorFile, EncodeBmp24(cursors));
  Write(root, kIconFile, EncodeBmp8(kIconSize, kIconSize, icon.indexes, icon.palette));
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_ROOT\n", argv[0]);
    return 2;
  }
  try {
    art::MakeEverything(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mekuri_art: %s\n", e.what());
    return 1;
  }
  return 0;
}
