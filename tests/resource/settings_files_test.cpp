// Demo data check: the two settings files keep the program's format to the byte and hold every
// key the program looks up, with values it can use.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "kit/settings/data_file.h"
#include "kit/settings/key_value_store.h"
#include "resource/demo_files.h"
#include "shell/config_settings.h"
#include "support/start_directory_scope.h"

namespace {

const char* const kSettingsFiles[] = {"Resource/config.ini", "Resource/Mekuri.ini"};

// The lines of a file split at CR LF, the only line end of the format.
std::vector<std::string> Lines(const std::vector<uint8_t>& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

class SettingsFileFormat : public testing::TestWithParam<const char*> {};

TEST_P(SettingsFileFormat, EveryLineEndsInCrLf) {
  const std::vector<uint8_t> bytes = ReadProjectFile(GetParam());
  ASSERT_FALSE(bytes.empty()) << "cannot read " << GetParam();
  // A lone LF or CR would merge lines (or stick to a value) in the program's reader.
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at byte " << i;
    }
    if (bytes[i] == '\r') {
      EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
    }
  }
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[bytes.size() - 2], '\r') << "the last line has no line end";
  EXPECT_EQ(bytes.back(), '\n') << "the last line has no line end";
}

TEST_P(SettingsFileFormat, EveryLineIsAnEntryACommentOrEmpty) {
  for (const std::string& line : Lines(ReadProjectFile(GetParam()))) {
    if (line.empty() || line.rfind("//", 0) == 0) continue;
    ASSERT_EQ(line[0], '#') << "neither entry nor comment: \"" << line << "\"";
    // "#key value": one key, one value, nothing after it that the reader would drop.
    const size_t blank = line.find(' ');
    ASSERT_NE(blank, std::string::npos) << "entry without a value: \"" << line << "\"";
    EXPECT_GT(blank, 1u) << "blank before the key: \"" << line << "\"";
    const std::string value = line.substr(blank + 1);
    EXPECT_FALSE(value.empty()) << "entry without a value: \"" << line << "\"";
    EXPECT_EQ(value.find_first_of(" \t"), std::string::npos) << "value with a blank: \"" << line << "\"";
    EXPECT_EQ(line.find_first_of(std::string("\t\0", 2)), std::string::npos) << "TAB or NUL: \"" << line << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(BothFiles, SettingsFileFormat, testing::ValuesIn(kSettingsFiles));

// The program selects "Resource/config.ini" relative to the start directory and reads the window
// settings through its lookups; the demo's values must come through that way.
TEST(WindowSettings, ReadThroughTheProgramsLookups) {
  CStartDirectoryScope start(ProjectRoot());
  ResetConfigStoreForTesting();
  SelectConfigFile("Resource/config.ini");
  const std::string appName = GetConfigString("AppName", "");
  EXPECT_EQ(appName, "Mekuri");
  EXPECT_EQ(GetConfigInt("size_x", 0), 640);
  EXPECT_EQ(GetConfigInt("size_y", 0), 480);
  EXPECT_EQ(GetConfigInt("FPS", 0), 60);
  ResetConfigStoreForTesting();
}

TEST(WindowSettings, HoldOnlyTheWindowKeys) {
  const CKeyValueStore store = demo::ReadProjectSettings("Resource/config.ini");
  EXPECT_EQ(store.Size(), 4u);
  for (const char* key : {"AppName", "size_x", "size_y", "FPS"}) {
    EXPECT_NE(store.LookupString(key, ""), "") << key;
  }
}

// Every key that the scene looks up, for a given number of key frames.
std::set<std::string> SceneKeys(int keyFrames) {
  std::set<std::string> keys = {"MekuriCount", "LcName",        "UsName",         "FaceName",
                                "Grip",        "LcDestX",       "LcDestY",        "UsEyeDestX",
                                "UsEyeDestY",  "UsEyeWidth",    "UsEyeHeight",    "UsMekuriDestX",
                                "UsMekuriDestY", "UsMekuriWidth", "UsMekuriHeight"};
  for (int n = 1; n <= keyFrames; ++n) {
    for (const char* field : {"SrcX", "SrcY", "LeftX", "LeftY", "RightX", "RightY"}) {
      keys.insert("Mekuri" + std::to_string(n) + field);
    }
  }
  return keys;
}

TEST(SceneSettings, HoldEveryKeyTheSceneLooksUpAndNoOther) {
  const CKeyValueStore store = demo::ReadProjectSettings("Resource/Mekuri.ini");
  const int32_t count = store.LookupNumber("MekuriCount", 0);
  // The drag compares key frames 2 to 4 from the first press on, and the table holds ten.
  ASSERT_GE(count, 4);
  ASSERT_LE(count, 10);
  const std::set<std::string> keys = SceneKeys(count);
  EXPECT_EQ(store.Size(), keys.size()) << "keys that the scene never reads";
  const std::set<std::string> names = {"LcName", "UsName", "FaceName"};
  for (const std::string& key : keys) {
    const std::string value = store.LookupString(key, "");
    ASSERT_NE(value, "") << "missing " << key;
    if (names.count(key) != 0) continue;
    int32_t number = 0;
    EXPECT_TRUE(ParseSettingsNumber(value, number)) << key << " is no number: " << value;
    EXPECT_EQ(std::to_string(number), value) << key << " has bytes after its digits";
  }
  EXPECT_NE(store.LookupNumber("Grip", 0), 0) << "the second hand would never be drawn";
}

TEST(SceneSettings, ImageNamesNameFilesInResource) {
  const CKeyValueStore store = demo::ReadProjectSettings("Resource/Mekuri.ini");
  for (const char* key : {"LcName", "UsName", "FaceName"}) {
    const std::string name = store.LookupString(key, "");
    EXPECT_EQ(name.rfind("Resource/", 0), 0u) << key << " = " << name;
    EXPECT_FALSE(ReadProjectFile(name).empty()) << key << " names a missing file: " << name;
  }
}

}  // namespace
