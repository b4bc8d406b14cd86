// Game kit: tests of the preset virtual keys over the scripted keyboard.
#include "kit/input/preset_key_input.h"

#include <gtest/gtest.h>

#include "kit/base/error_sink.h"
#include "support/scripted_app_fixture.h"

namespace {

TEST(PresetKeyInputTest, APressCountsOnceAtThePollThatFirstSeesIt) {
  CScriptedAppFixture fixture;
  CPresetKeyInput keys(false);
  // Esc's state at each poll, and whether that poll reports a new press.
  const bool down[] = {false, true, true, false, true, false, false};
  const bool newly[] = {false, true, false, false, true, false, false};
  for (size_t i = 0; i < sizeof down; ++i) {
    fixture.Platform.SetEscapeDown(down[i]);
    keys.PollKeyboard();
    EXPECT_EQ(down[i], keys.IsPressed(0)) << i;
    EXPECT_EQ(newly[i], keys.IsNewlyPressed(0)) << i;
  }
}

// What happens to Esc between two polls (D down, U up, T a tap: down and up again), and what the
// poll after it reads.
TEST(PresetKeyInputTest, AKeyThatWentDownSinceThePreviousPollIsNewlyPressedOnce) {
  CScriptedAppFixture fixture;
  CPresetKeyInput keys(false);
  struct Step {
    const char* between;
    bool pressed;
    bool newly;
  };
  const Step steps[] = {
      {"", false, false},
      {"T", false, true},   // a tap within one frame
      {"", false, false},   // counts once
      {"TT", false, true},  // two taps within one frame: one new press
      {"DU", false, true},
      {"D", true, true},
      {"", true, false},    // held: as before
      {"UD", true, true},   // let go and pressed again within one frame
      {"", true, false},
      {"U", false, false},
  };
  for (const Step& step : steps) {
    for (const char* action = step.between; *action != '\0'; ++action) {
      if (*action == 'D') fixture.Platform.SetEscapeDown(true);
      if (*action == 'U') fixture.Platform.SetEscapeDown(false);
      if (*action == 'T') fixture.Platform.TapEscape();
    }
    keys.PollKeyboard();
    EXPECT_EQ(step.pressed, keys.IsPressed(0)) << "after \"" << step.between << "\"";
    EXPECT_EQ(step.newly, keys.IsNewlyPressed(0)) << "after \"" << step.between << "\"";
  }
}

TEST(PresetKeyInputTest, TapsThatCouldNotBeReadAreNotLatched) {
  CScriptedAppFixture fixture;
  fixture.Platform.TapEscape();
  CPresetKeyInput keys(false);
  keys.PollKeyboard();
  EXPECT_FALSE(keys.IsNewlyPressed(0)) << "tapped before the keyboard was opened";
  fixture.Platform.SetKeyboardFocus(false);
  fixture.Platform.TapEscape();
  keys.PollKeyboard();
  EXPECT_FALSE(keys.IsNewlyPressed(0)) << "tapped without the focus";
  fixture.Platform.SetKeyboardFocus(true);
  keys.PollKeyboard();
  EXPECT_FALSE(keys.IsNewlyPressed(0)) << "nor when the focus comes back";
}

TEST(PresetKeyInputTest, KeysReadAsUpWithoutTheKeyboardFocus) {
  CScriptedAppFixture fixture;
  CPresetKeyInput keys(false);
  CPresetKeyInput background(true);
  fixture.Platform.SetKeyboardFocus(false);
  fixture.Platform.SetEscapeDown(true);
  keys.PollKeyboard();
  background.PollKeyboard();
  EXPECT_FALSE(keys.IsNewlyPressed(0));
  EXPECT_TRUE(background.IsNewlyPressed(0));
  fixture.Platform.SetKeyboardFocus(true);
  keys.PollKeyboard();
  EXPECT_TRUE(keys.IsNewlyPressed(0)) << "held while unfocused, seen when the focus comes";
}

TEST(PresetKeyInputTest, UnassignedVirtualKeysReadAsUp) {
  CScriptedAppFixture fixture;
  CPresetKeyInput keys(false);
  fixture.Platform.SetEscapeDown(true);
  keys.PollKeyboard();
  for (const int key : {-1, 1, 31, 32, 1000}) {
    EXPECT_FALSE(keys.IsPressed(key)) << key;
    EXPECT_FALSE(keys.IsNewlyPressed(key)) << key;
  }
}

TEST(PresetKeyInputTest, WithoutAWindowTheKeyboardFailsToOpenAndEveryKeyIsUp) {
  CScriptedPlatform platform;
  std::vector<std::string> errors;
  SetKitErrorSinkForTesting([&](const std::string& text) { errors.push_back(text); });
  CPresetKeyInput keys(false);
  SetKitErrorSinkForTesting(nullptr);
  platform.SetEscapeDown(true);
  keys.PollKeyboard();
  EXPECT_FALSE(keys.IsPressed(0));
  EXPECT_EQ(1u, errors.size());
}

}  // namespace
