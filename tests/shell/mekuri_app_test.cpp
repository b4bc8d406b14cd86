// Application shell: tests of CMekuriApp, its window settings and its close query.
#include "shell/mekuri_app.h"

#include <gtest/gtest.h>

#include "kit/app/system_calls.h"
#include "shell/config_settings.h"
#include "support/scratch_directory.h"
#include "support/scripted_platform.h"
#include "support/start_directory_scope.h"

namespace {

// Checks how CMekuriApp fills the window settings from the AppName entry of the process-wide
// settings store, and that it lets a close request through. Each case builds its own scratch
// folder and platform, selects the file and then calls ConfigureWindow.
TEST(MekuriAppTest, ConfigureWindowTakesCaptionAndClassFromAppName) {
  struct Case {
    const char* config;  // nullptr: no config.ini at all
    std::string name;
  };
  const std::string defaultCaption = "\x83\x45\x83\x42\x83\x93\x83\x68\x83\x45";  // ウィンドウ
  const Case cases[] = {
      {"#AppName Mekuri\r\n", "Mekuri"},
      {"#AppName \x83\x81\x83\x4E\x83\x8A\r\n", "\x83\x81\x83\x4E\x83\x8A"},  // bytes as they are
      {"#AppName\r\n", ""},         // no value counts as missing
      {"#size_x 640\r\n", ""},
      {nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config != nullptr ? c.config : "no file");
    CScratchDirectory scratch;
    CStartDirectoryScope start(scratch.Path());
    if (c.config != nullptr) scratch.WriteFile("Resource/config.ini", c.config);
    // A failed read keeps the old keys, so without a reset the case with no file could see those
    // of an earlier one.
    ResetConfigStoreForTesting();
    SelectConfigFile("Resource/config.ini");

    CScriptedPlatform platform;
    CMekuriApp app;
    WindowSettings settings;
    // These differ from the expected results, so the checks below prove that ConfigureWindow
    // overwrites them.
    settings.Width = 123;
    settings.Height = 45;
    settings.Centre = false;
    EXPECT_EQ(0, app.ConfigureWindow(settings));
    // Without a name, caption and class name fall back to two different defaults.
    EXPECT_EQ(c.name.empty() ? defaultCaption : c.name, settings.Caption);
    EXPECT_EQ(c.name.empty() ? std::string("GameKitApplication.") : c.name, settings.ClassName);
    EXPECT_EQ(0, settings.Width);
    EXPECT_EQ(0, settings.Height);
    EXPECT_EQ(0xCA0000u, settings.Style);
    EXPECT_TRUE(settings.Centre);
    EXPECT_EQ(std::vector<bool>{false}, platform.CursorVisibility) << "hidden once";
    // Undoes the hiding done by ConfigureWindow while this case's platform still exists.
    ShowCursor(true);
    ResetConfigStoreForTesting();
  }
}

TEST(MekuriAppTest, CloseIsAlwaysAllowed) {
  CMekuriApp app;
  EXPECT_EQ(0, app.QueryClose());
}

}  // namespace
