// Page-peel scene: the whole program (application, frame, main loop and scene) on the scripted
// platform, run for 2000 frames of a random drag on broken or extreme data. Every case must run
// its frames to the close box without a crash or a sanitizer report, keep the drag inside the
// loaded key frames, and leave no cursor box in force.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "kit/process/start_thread.h"
#include "kit/process/thread_registry.h"
#include "program_folder.h"
#include "scene/mekuri_scene.h"
#include "shell/config_settings.h"
#include "shell/mekuri_app.h"
#include "support/fake_clock.h"
#include "support/scripted_platform.h"
#include "support/start_directory_scope.h"

namespace {

// At 16 ms a round this makes 32 seconds on the fake clock.
constexpr int kFrames = 2000;

// One way to damage the program folder. The name becomes part of a test name, so it must be unique
// and hold letters, digits and underscores only; breakIt runs once, on a fresh folder, before the
// program starts.
struct RobustnessCase {
  std::string name;
  std::function<void(const CProgramFolder&)> breakIt;
};

// gtest finds this when it prints a parameter; without it a case would show up as a dump of its
// raw bytes.
std::ostream& operator<<(std::ostream& out, const RobustnessCase& c) { return out << c.name; }

const char* const kImages[] = {"Demo_Base.bmp", "Cat.bmp", "Cloth.bmp", "Cat_Eyes.bmp",
                               "Cur_Get.bmp"};
const char* const kLayoutKeys[] = {"LcDestX",       "LcDestY",       "UsEyeDestX",
                                   "UsEyeDestY",    "UsEyeWidth",    "UsEyeHeight",
                                   "UsMekuriDestX", "UsMekuriDestY", "UsMekuriWidth",
                                   "UsMekuriHeight", "Grip"};
const char* const kCornerFields[] = {"SrcX", "SrcY", "LeftX", "LeftY", "RightX", "RightY"};

// Builds the list of cases. The lambdas run long after this function has returned, so they capture
// their strings by value; the captured key pointers are to string literals, which live as long as
// the program.
std::vector<RobustnessCase> Cases() {
  std::vector<RobustnessCase> cases;
  cases.push_back({"as_shipped", [](const CProgramFolder&) {}});
  // The range crosses both limits of the key-frame table: counts of zero or less, which load
  // nothing, and counts above its ten entries. A minus sign may not stand in a test name, so -5
  // becomes MekuriCount_minus_5.
  for (int count = -5; count <= 20; ++count) {
    const std::string label = count < 0 ? "minus_" + std::to_string(-count) : std::to_string(count);
    cases.push_back({"MekuriCount_" + label, [count](const CProgramFolder& f) {
                       f.Append("Mekuri.ini", "MekuriCount", std::to_string(count));
                     }});
  }
  const std::pair<const char*, const char*> extremes[] = {
      {"min", "-2147483648"}, {"minus_one", "-1"}, {"zero", "0"}, {"max", "2147483647"}};
  // Each extreme gives 13 cases: all eleven layout keys at once, each key alone, and the corners.
  // Setting one key alone shows a failure that the other extreme values could hide, such as a
  // layer already off the plane.
  for (const auto& [label, value] : extremes) {
    const std::string v = value;
    cases.push_back({std::string("layout_all_") + label, [v](const CProgramFolder& f) {
                       for (const char* key : kLayoutKeys) f.Append("Mekuri.ini", key, v);
                     }});
    for (const char* key : kLayoutKeys) {
      cases.push_back({std::string(key) + "_" + label, [key, v](const CProgramFolder& f) {
                         f.Append("Mekuri.ini", key, v);
                       }});
    }
    // Every key frame but the first at the extreme, so a drag can still start.
    cases.push_back({std::string("corners_") + label, [v](const CProgramFolder& f) {
                       // Ten is the last key frame the scene reads, so this reaches every table
                       // entry after the first.
                       for (int n = 2; n <= 10; ++n)
                         for (const char* field : kCornerFields)
                           f.Append("Mekuri.ini", "Mekuri" + std::to_string(n) + field, v);
                     }});
  }
  for (const char* image : kImages) {
    const std::string name = image;
    // The dot of the file name may not appear in a test name, so Cat_Eyes.bmp gives the stem
    // Cat_Eyes.
    const std::string stem = name.substr(0, name.find('.'));
    cases.push_back({stem + "_missing", [name](const CProgramFolder& f) { f.Remove(name); }});
    cases.push_back({stem + "_empty", [name](const CProgramFolder& f) { f.Write(name, ""); }});
    cases.push_back({stem + "_truncated", [name](const CProgramFolder& f) {
                       const std::string bytes = f.Read(name);
                       // The front half stays intact, so the damage lies in the end of the data
                       // and not in its first bytes.
                       f.Write(name, bytes.substr(0, bytes.size() / 2));
                     }});
    cases.push_back({stem + "_not_an_image", [name](const CProgramFolder& f) {
                       // The text starts with BM, the signature of a bitmap file, so a check of
                       // the first two bytes alone would accept it.
                       f.Write(name, "BM this is text, not a picture\r\n");
                     }});
  }
  cases.push_back({"Mekuri_ini_missing", [](const CProgramFolder& f) { f.Remove("Mekuri.ini"); }});
  cases.push_back({"Mekuri_ini_empty", [](const CProgramFolder& f) { f.Write("Mekuri.ini", ""); }});
  cases.push_back({"Mekuri_ini_lf_only", [](const CProgramFolder& f) {
                     std::string text = f.Read("Mekuri.ini");
                     std::string lf;
                     for (char c : text)
                       if (c != '\r') lf += c;
                     f.Write("Mekuri.ini", lf);
                   }});
  cases.push_back({"Mekuri_ini_garbage", [](const CProgramFolder& f) {
                     // The fixed seed gives the same 4096 bytes on every run, so a failure can be
                     // repeated.
                     std::mt19937 random(7);
                     std::string bytes(4096, '\0');
                     for (char& c : bytes) c = static_cast<char>(random());
                     f.Write("Mekuri.ini", bytes);
                   }});
  cases.push_back({"config_ini_missing", [](const CProgramFolder& f) { f.Remove("config.ini"); }});
  cases.push_back({"config_ini_empty", [](const CProgramFolder& f) { f.Write("config.ini", ""); }});
  // Zero, negative and huge sizes, in one direction or both. 100000 x 100000 is 10,000,000,000
  // pixels, more than 32 bits can count.
  const std::pair<const char*, const char*> sizes[] = {
      {"0", "0"}, {"0", "480"}, {"640", "0"}, {"-1", "-1"}, {"-640", "480"},
      {"100000", "100000"}, {"100000", "480"}, {"640", "100000"}};
  for (const auto& [x, y] : sizes) {
    const std::string sx = x, sy = y;
    std::string name = "config_size_" + sx + "_" + sy;
    // The sizes -640 and 480 give config_size_m640_480.
    for (char& c : name)
      if (c == '-') c = 'm';  // names hold letters, digits and underscores only
    cases.push_back({name, [sx, sy](const CProgramFolder& f) {
                       f.Append("config.ini", "size_x", sx);
                       f.Append("config.ini", "size_y", sy);
                     }});
  }
  return cases;
}

class SceneRobustnessTest : public ::testing::TestWithParam<RobustnessCase> {};

// The folder is damaged before anything reads it, and the clock and platform exist before the
// application that runs on them. The pump script then plays the user and inspects the scene from
// inside the loop; the totals are checked once the program has ended.
TEST_P(SceneRobustnessTest, RunsItsFramesToTheCloseBox) {
  CProgramFolder folder;
  GetParam().breakIt(folder);
  CStartDirectoryScope startDirectory(folder.Root().string());
  CFakeClock clock;
  CScriptedPlatform platform;
  platform.KeepPresentedPixels = false;
  // The settings store outlives a single test, so it is emptied first to keep one case's keys out
  // of the next.
  ResetConfigStoreForTesting();
  SelectConfigFile("Resource/config.ini");

  // The script draws its numbers before any early return and never according to the scene's state,
  // so all cases get the same pointer path.
  std::mt19937 random(12345);
  CMekuriApp* app = new CMekuriApp();  // owned by the thread registry once started
  int rounds = 0;
  int scenesAdvanced = 0;
  int draggingFrames = 0;
  int outOfRange = 0;
  bool down = false;
  platform.SetPumpScript([&](int round) {
    rounds = round + 1;
    // Nothing here reads these records, so they are dropped each round to keep them from piling up
    // over the run.
    platform.Log.clear();
    platform.Presents.clear();
    // Rounds 0 to 1999 play the drag and round 2000 asks for the close, so a full run leaves
    // rounds at 2001 or more.
    if (round == kFrames) {
      platform.RequestClose();
      return;
    }
    clock.Advance(16);
    // Mostly near the grab corner and along the sheet, sometimes anywhere, now and then outside.
    const uint32_t roll = random() % 100;
    int32_t x = 560 + static_cast<int32_t>(random() % 80);
    int32_t y = 40 + static_cast<int32_t>(random() % 320);
    // Rolls 0 to 29 land in x 582-602, y 334-354; rolls 30 to 39 in x -80 to 719, y -80 to 559;
    // the remaining 60 in 100 keep x 560-639, y 40-359.
    if (roll < 30) {
      x = 582 + static_cast<int32_t>(random() % 21);
      y = 334 + static_cast<int32_t>(random() % 21);
    } else if (roll < 40) {
      x = static_cast<int32_t>(random() % 800) - 80;
      y = static_cast<int32_t>(random() % 640) - 80;
    }
    platform.MovePointer(x, y);
    // Twelve of the hundred rolls (0, 9, ... 99) toggle the button. The pointer has already moved,
    // so a press or release happens at the new position, and down keeps the two alternating.
    if (roll % 9 == 0) {
      down ? platform.ReleaseLeft() : platform.PressLeft();
      down = !down;
    }
    if (app->Frame.IsEmpty()) return;
    auto* scene = dynamic_cast<CMekuriScene*>(app->Frame->SceneStack.TopScene());
    if (scene == nullptr || scene->CurrentKeyFrame == nullptr) return;
    ++scenesAdvanced;
    const MekuriSceneState& s = scene->SceneState;
    // The pointer's distance from the start of the table is its index. With no key frames
    // LastFrame is -1, and the lower bound of 0 still lets the pointer rest on the first entry.
    const ptrdiff_t current = scene->CurrentKeyFrame - s.KeyFrames;
    if (current < 0 || current > std::max(s.LastFrame, 0)) ++outOfRange;
    if (scene->DragState == MekuriDragState::Dragging) ++draggingFrames;
    // A drag needs at least four key frames. With LastFrame 3, DragIndex may be 1 or 2 and
    // ShownFrame 1 to 3. One round can be counted by both checks, which does no harm as the total
    // must be 0.
    if (scene->DragState == MekuriDragState::Dragging &&
        (s.LastFrame < 3 || s.DragIndex < 1 || s.DragIndex > s.LastFrame - 1 ||
         s.ShownFrame < 1 || s.ShownFrame > s.LastFrame))
      ++outOfRange;
  });
  StartThread(app);
  // The application belongs to the registry, so app must not be used after this.
  CThreadRegistry::DropAllAfterTheirEnd();
  ResetConfigStoreForTesting();

  EXPECT_GE(rounds, kFrames + 1) << "the frame loop ran every frame and ended on the close box";
  EXPECT_EQ(scenesAdvanced, kFrames - 1) << "rounds after the first frame that found the scene";
  EXPECT_EQ(outOfRange, 0) << "frames on which the drag was outside the loaded key frames";
  // Guards against a script that never grabs the sheet, which would make the range checks pass
  // without testing anything. Only the undamaged data is held to this, since a case such as
  // MekuriCount_0 cannot drag at all.
  if (GetParam().name == "as_shipped") {
    EXPECT_GT(draggingFrames, kFrames / 10) << "the script drags the sheet for a good share";
  }
  RecordProperty("dragging_frames", draggingFrames);
  ASSERT_NE(platform.LastWindow(), nullptr);
  EXPECT_FALSE(platform.LastWindow()->confined) << "a cursor box was left in force";
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneRobustnessTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RobustnessCase>& info) {
                           return info.param.name;
                         });

}  // namespace
