// Test support: a page-peel scene over a scratch Resource/ folder, on a fake clock, drawing on a
// back plane. SceneFixture needs no display: its planes come from a plain factory installed for
// the test's thread and its back plane is an off-screen plane. SceneFixtureOn<CScriptedWorld>
// (scene_drag_fixture.h) runs the scene on a real frame under the scripted platform instead.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "kit/draw/plane.h"
#include "kit/draw/plane_factory.h"
#include "scene/mekuri_scene.h"
#include "scene_test_files.h"
#include "shell/config_settings.h"
#include "support/fake_clock.h"
#include "support/start_directory_scope.h"

// The fixture's art: solid colours, each image's pixel (0, 0) its transparent colour.
namespace scene_art {
constexpr uint32_t kKey = 0xFF00FF;
constexpr uint32_t kBase = 0x202020;
constexpr uint32_t kLc = 0x00C000;
constexpr uint32_t kEye[3] = {0x0000A0, 0x0000B0, 0x0000D0};
constexpr uint32_t kSheet[3] = {0xA00000, 0xB00000, 0xC00000};
constexpr uint32_t kCellEdge = 0xFFFFFF;  // the last row and column of every cursor cell
constexpr int32_t kBackWidth = 640;
constexpr int32_t kBackHeight = 480;

// The colour of cursor-sheet cell (column, row).
constexpr uint32_t Cell(int32_t column, int32_t row) {
  return 0x400000u + static_cast<uint32_t>(row) * 0x1000u + static_cast<uint32_t>(column) * 0x10u;
}
}  // namespace scene_art

// The clock, the plane factory and the back plane of a test without a display.
struct COffscreenWorld {
  COffscreenWorld() { back->CreateBlank(scene_art::kBackWidth, scene_art::kBackHeight); }
  CMekuriFrame* Frame() { return nullptr; }
  CRefPtr<CFastPlane> BackPlane() { return back; }

  CFakeClock clock{1000};
  CPlaneFactory factory;
  CPlaneFactoryScope factoryScope{&factory};
  CPlane back;
};

template <class World>
class SceneFixtureOn : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetConfigStoreForTesting();
    WriteDefaultArt();
  }
  void TearDown() override { ResetConfigStoreForTesting(); }

  // Settings of Resource/Mekuri.ini; tests change them before StartScene.
  SettingsEntries settings = {
      {"LcName", "Resource/Lc.bmp"},     {"UsName", "Resource/Sheet.bmp"},
      {"FaceName", "Resource/Face.bmp"}, {"MekuriCount", "4"},
      {"Mekuri1LeftX", "180"},           {"Mekuri1RightX", "200"},
      {"Mekuri1RightY", "200"},          {"Mekuri2LeftX", "230"},
      {"Mekuri2RightX", "250"},          {"Mekuri2RightY", "220"},
      {"Mekuri3LeftX", "280"},           {"Mekuri3RightX", "300"},
      {"Mekuri3RightY", "240"},          {"Mekuri4LeftX", "330"},
      {"Mekuri4RightX", "350"},          {"Mekuri4RightY", "260"},
      {"Grip", "1"},                     {"LcDestX", "10"},
      {"LcDestY", "10"},                 {"UsEyeDestX", "20"},
      {"UsEyeDestY", "20"},              {"UsEyeWidth", "50"},
      {"UsEyeHeight", "50"},             {"UsMekuriDestX", "30"},
      {"UsMekuriDestY", "30"},           {"UsMekuriWidth", "40"},
      {"UsMekuriHeight", "40"},
  };

  void Set(const std::string& key, const std::string& value) { settings.push_back({key, value}); }
  void Unset(const std::string& key) {
    for (auto it = settings.begin(); it != settings.end();)
      it = it->first == key ? settings.erase(it) : it + 1;
  }

  void WriteDefaultArt() {
    using namespace scene_art;
    TestImage base(kBackWidth, kBackHeight, kBase);
    base.Set(0, 0, kKey);  // copied opaque all the same
    folder.WriteBmp("Resource/Demo_Base.bmp", base);

    TestImage lc(60, 60, kLc);
    lc.Set(0, 0, kKey);
    folder.WriteBmp("Resource/Lc.bmp", lc);

    TestImage face(50, 150, 0);
    for (int row = 0; row < 3; ++row) face.FillRect(0, row * 50, 50, row * 50 + 50, kEye[row]);
    face.Set(0, 0, kKey);
    folder.WriteBmp("Resource/Face.bmp", face);

    TestImage sheet(40, 120, 0);
    for (int row = 0; row < 3; ++row) sheet.FillRect(0, row * 40, 40, row * 40 + 40, kSheet[row]);
    sheet.Set(0, 0, kKey);
    folder.WriteBmp("Resource/Sheet.bmp", sheet);

    folder.WriteBmp("Resource/Cur_Get.bmp", CursorSheet(128, 64));
  }

  // A cursor sheet of solid 32-pixel cells, each with a last row and column of kCellEdge.
  static TestImage CursorSheet(int32_t width, int32_t height) {
    using namespace scene_art;
    TestImage cursor(width, height, kCellEdge);
    for (int32_t row = 0; row * 32 < height; ++row)
      for (int32_t column = 0; column * 32 < width; ++column)
        cursor.FillRect(column * 32, row * 32, std::min(width, column * 32 + 31),
                        std::min(height, row * 32 + 31), Cell(column, row));
    cursor.Set(0, 0, kKey);
    return cursor;
  }

  // Writes the settings, makes the scene as the maker does and starts it.
  CMekuriScene& StartScene() {
    folder.WriteSettings("Resource/Mekuri.ini", settings);
    scene.reset();
    scene = std::make_unique<CMekuriScene>();
    scene->Frame = world.Frame();
    scene->Start();
    return *scene;
  }

  // Clears the back plane to black and paints the scene onto it.
  void PaintScene() {
    back->FillPlane(nullptr);
    scene->Paint(&back);
  }

  uint32_t Pixel(int32_t x, int32_t y) const { return back->SurfaceOf()->GetPixel(x, y); }

  World world;
  CFakeClock& clock = world.clock;
  CTempResourceFolder folder;
  CStartDirectoryScope startDirectory{folder.Root()};
  CRefPtr<CFastPlane> back = world.BackPlane();
  std::unique_ptr<CMekuriScene> scene;  // goes first, while the world that made its planes lives
};

using SceneFixture = SceneFixtureOn<COffscreenWorld>;
