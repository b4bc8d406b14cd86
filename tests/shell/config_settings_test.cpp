// Application shell: tests of the settings lookups over the one process-wide store.
#include "shell/config_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/kit_error_capture.h"
#include "support/scratch_directory.h"
#include "support/start_directory_scope.h"

namespace {

// Runs the settings lookups against real files in a scratch folder that serves as the start
// directory. SelectConfigFile fills one store shared by the whole process, and GetConfigString and
// GetConfigInt read from it or give back the caller's default. Because the store outlives a test,
// the fixture resets it before and after each one. The two Expect helpers tell whether the keys of
// config.ini are present or gone after a sequence of selections.
class ConfigSettingsTest : public testing::Test {
 protected:
  ConfigSettingsTest() {
    ResetConfigStoreForTesting();
    // A string value ends at the first space, so AppName reads as "Mekuri" although the line goes
    // on with "demo".
    scratch_.WriteFile("Resource/config.ini",
                       "// window\r\n#AppName Mekuri demo\r\n#size_x 640\r\n#size_y 480\r\n"
                       "#FPS 60\r\n");
    scratch_.WriteFile("Resource/Mekuri.ini", "#MekuriCount 8\r\n#LcName lc.bmp\r\n");
    scratch_.WriteFile("Resource/empty.ini", "");
  }
  ~ConfigSettingsTest() override { ResetConfigStoreForTesting(); }

  void ExpectConfigKeys() {
    EXPECT_EQ(GetConfigString("AppName", "window"), "Mekuri");
    EXPECT_EQ(GetConfigInt("size_x", 0), 640);
    EXPECT_EQ(GetConfigInt("size_y", 0), 480);
    EXPECT_EQ(GetConfigInt("FPS", 0), 60);
  }
  void ExpectNoConfigKeys() {
    EXPECT_EQ(GetConfigString("AppName", "window"), "window");
    // The negative default shows that a missing key returns the caller's number unchanged, not 0.
    EXPECT_EQ(GetConfigInt("size_x", -3), -3);
    EXPECT_EQ(GetConfigInt("FPS", 0), 0);
  }

  // Must stay declared before startDirectory_, whose initializer calls scratch_.Path(); members
  // are built in declaration order.
  CScratchDirectory scratch_;
  CStartDirectoryScope startDirectory_{scratch_.Path()};
};

TEST_F(ConfigSettingsTest, WithoutAStoreEveryLookupGivesItsDefault) {
  ExpectNoConfigKeys();
  EXPECT_EQ(GetConfigString("", ""), "");
}

TEST_F(ConfigSettingsTest, AnEmptyNameMakesTheStoreAndReadsNothing) {
  SelectConfigFile("");
  ExpectNoConfigKeys();

  // With keys loaded, the empty name must leave them alone rather than clear them.
  SelectConfigFile("Resource/config.ini");
  SelectConfigFile("");
  ExpectConfigKeys();
}

TEST_F(ConfigSettingsTest, AFailedReadKeepsTheKeysAndSaysWhichFileWhereAndWhy) {
  std::vector<std::string> errors;
  CKitErrorCapture capture(errors);
  SelectConfigFile("Resource/missing.ini");  // makes the store, which stays empty
  ExpectNoConfigKeys();

  SelectConfigFile("Resource/config.ini");
  SelectConfigFile("Resource/missing.ini");
  // A folder exists but cannot be read as settings, so it gets its own reason in the message.
  SelectConfigFile("Resource");
  ExpectConfigKeys();
  const std::string in = " in " + scratch_.Path() + "/: ";
  // Three failed selections give three messages, in call order; the repeated one is not merged
  // with the first.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "cannot read \"Resource/missing.ini\"" + in + "No such file or directory",
                        "cannot read \"Resource/missing.ini\"" + in + "No such file or directory",
                        "cannot read \"Resource\"" + in + "it is a folder"}));
}

TEST_F(ConfigSettingsTest, ASuccessfulReadReplacesEveryKey) {
  SelectConfigFile("Resource/config.ini");
  ExpectConfigKeys();
  SelectConfigFile("Resource/Mekuri.ini");
  // The keys of the earlier file are gone: a read replaces the store and does not merge into it.
  ExpectNoConfigKeys();
  EXPECT_EQ(GetConfigInt("MekuriCount", 0), 8);
  EXPECT_EQ(GetConfigString("LcName", ""), "lc.bmp");

  // A file without entries empties the store.
  SelectConfigFile("Resource/empty.ini");
  EXPECT_EQ(GetConfigInt("MekuriCount", 0), 0);
  EXPECT_EQ(GetConfigString("LcName", "none"), "none");
}

TEST_F(ConfigSettingsTest, ValuesReadAsTheFormatSays) {
  // The value of Name has two CRs before the LF. One belongs to the line end and the other stays
  // in the value, which gives "x\r".
  scratch_.WriteFile("odd.ini",
                     "#Width 12px\r\n#Name x\r\r\n#Neg -0\r\n#Plus +5\r\n#Name2 two words\r\n");
  SelectConfigFile("odd.ini");
  // Digits are read up to the first other character, so "12px" gives 12.
  EXPECT_EQ(GetConfigInt("Width", -1), 12);
  EXPECT_EQ(GetConfigString("Width", ""), "12px");
  EXPECT_EQ(GetConfigString("Name", ""), "x\r");
  EXPECT_EQ(GetConfigInt("Neg", -1), 0);
  // A leading plus is not accepted as a number, so "+5" gives the default -1.
  EXPECT_EQ(GetConfigInt("Plus", -1), -1);
  EXPECT_EQ(GetConfigString("Name2", ""), "two");
  // Keys are case-sensitive: "name2" does not find "Name2".
  EXPECT_EQ(GetConfigInt("name2", 9), 9);
}

}  // namespace
