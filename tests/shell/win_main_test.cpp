// Application shell: tests of WinMain, the whole program on the scripted platform, as one
// instance and as a second start.
#include "kit/process/win_main.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/base/error_sink.h"
#include "kit/process/app_startup.h"
#include "kit/process/instance_raise_channel.h"
#include "kit/process/single_instance_mutex.h"
#include "shell/config_settings.h"
#include "support/fake_clock.h"
#include "support/kit_error_capture.h"
#include "support/scratch_directory.h"
#include "support/scripted_platform.h"
#include "support/start_directory_scope.h"

namespace {

// Runs the test in a scratch folder of its own (the program's current directory, with its own
// Resource/config.ini) and with a private runtime directory for the instance lock.
class WinMainTest : public ::testing::Test {
 protected:
  // The body runs once scratch, clock and platform are built, and startDirectory_ takes
  // GetStartDirectory() before the chdir below. The environment and the current directory belong
  // to the whole process, so their old values are saved here for the destructor to put back.
  WinMainTest() : startDirectory_(GetStartDirectory()) {
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) != nullptr) savedCwd_ = cwd;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr) savedRuntime_ = runtime;
    // Kept apart from savedRuntime_, which is empty both for an unset variable and for one set to
    // an empty text; the destructor must unset the first and restore the second.
    hadRuntime_ = runtime != nullptr;
    runtime_ = scratch.Path() + "/run";
    mkdir(runtime_.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    scratch.WriteFile("Resource/config.ini", "#AppName Whole\r\n#size_x 64\r\n#size_y 48\r\n");
    EXPECT_EQ(0, chdir(scratch.Path().c_str()));
    // The config store and the kit's exit status outlive a single test, so they are reset here and
    // again in the destructor.
    ResetConfigStoreForTesting();
    ResetKitExitStatusForTesting();
  }
  // Leaves the scratch folder before it is deleted: the members go after this body, and scratch,
  // declared first, goes last.
  ~WinMainTest() override {
    EXPECT_EQ(0, chdir(savedCwd_.c_str()));
    if (hadRuntime_) {
      setenv("XDG_RUNTIME_DIR", savedRuntime_.c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    ResetConfigStoreForTesting();
    ResetKitExitStatusForTesting();
  }

  int RunWinMain() {
    // WinMain takes a writable char*, to which a string literal does not convert, so the empty
    // command line is a local array.
    char commandLine[] = "";
    return WinMain(nullptr, nullptr, commandLine, SW_SHOWDEFAULT);
  }

  CScratchDirectory scratch;
  CFakeClock clock;
  CScriptedPlatform platform;

 private:
  CStartDirectoryScope startDirectory_;
  std::string savedCwd_;
  std::string savedRuntime_;
  bool hadRuntime_ = false;
  std::string runtime_;
};

TEST_F(WinMainTest, RunsTheProgramToItsCloseAndReleasesTheLockBeforeItReturns) {
  // Rounds count from 0, and the script runs before the round's events are handed out. The close
  // asked for in round 2 therefore arrives in that same round, after rounds 0 and 1 have each
  // presented a frame; hence the two PresentPixels below.
  platform.SetPumpScript([this](int round) {
    if (round == 2) platform.RequestClose();
  });
  EXPECT_EQ(0, RunWinMain());
  ASSERT_NE(nullptr, platform.LastWindow());
  EXPECT_EQ("Whole", platform.LastWindow()->windowClass) << "config.ini from the start folder";
  EXPECT_EQ(2, platform.CountOf("PresentPixels"));
  // DestroyWindow keeps the window's record and clears its flags, so the closed window can still
  // be examined here.
  EXPECT_FALSE(platform.LastWindow()->exists);
  EXPECT_EQ(0, GetKitExitStatus());
  CSingleInstanceMutex next;
  EXPECT_TRUE(next.CheckSingleInstance("")) << "the lock is free again";
}

TEST_F(WinMainTest, ASecondStartRaisesTheFirstOpensNoWindowAndReturnsZero) {
  // Holds the lock until the test ends, which makes the WinMain call below the second start.
  CSingleInstanceMutex first;
  ASSERT_TRUE(first.CheckSingleInstance(""));

  EXPECT_EQ(0, RunWinMain());
  EXPECT_TRUE(platform.Log.empty()) << "no video, no window, no cursor";
  // Both starts live in this one process, so the raise meant for the first can be taken here.
  EXPECT_TRUE(TakeProcessRaiseRequest());
  // config.ini is read before the lock, to see that this start could show its window at all.
  EXPECT_EQ("Whole", GetConfigString("AppName", ""));
}

// A start that could never show its window says why in one line and ends with 1 before the
// lock: it raises no running instance, takes no lock and starts nothing.
TEST_F(WinMainTest, AStartThatCannotShowItsWindowSaysWhyAndEndsWithOneBeforeTheLock) {
  const std::string folder = "\"Resource/config.ini\" in " + scratch.Path() + "/";
  const std::string size = " gives the window size ";
  const std::string noSide = ", which cannot be shown: each side must be at least 1 pixel";
  const std::string tooLarge =
      ", which cannot be shown: the back plane holds at most 16384 pixels a side and 67108864 "
      "pixels in all";
  // The last two cases separate the two limits. 16385 x 1 breaks the side limit with few pixels in
  // all; 8192 x 8193 keeps both sides under 16384 but gives 67117056 pixels, 8192 more than
  // allowed. Without the size keys both sides count as 0, while a missing file has an error of its
  // own.
  const struct {
    const char* config;  // nullptr: no config.ini
    std::string error;
  } cases[] = {
      {nullptr, "cannot read " + folder + ": No such file or directory"},
      {"", folder + size + "0 x 0 (size_x x size_y)" + noSide},
      {"#AppName NoSize\r\n#FPS 60\r\n", folder + size + "0 x 0 (size_x x size_y)" + noSide},
      {"#size_x 640\r\n#size_y 0\r\n", folder + size + "640 x 0 (size_x x size_y)" + noSide},
      {"#size_x -640\r\n#size_y 480\r\n",
       folder + size + "-640 x 480 (size_x x size_y)" + noSide},
      {"#size_x 16385\r\n#size_y 1\r\n",
       folder + size + "16385 x 1 (size_x x size_y)" + tooLarge},
      {"#size_x 8192\r\n#size_y 8193\r\n",
       folder + size + "8192 x 8193 (size_x x size_y)" + tooLarge},
  };
  // With the lock taken, a start that got as far as the lock would raise this instance, and the
  // TakeProcessRaiseRequest check in the loop would show it.
  CSingleInstanceMutex running;
  ASSERT_TRUE(running.CheckSingleInstance(""));
  for (const auto& c : cases) {
    const std::string name = c.config == nullptr ? "no config.ini" : c.config;
    if (c.config == nullptr) {
      std::remove((scratch.Path() + "/Resource/config.ini").c_str());
    } else {
      scratch.WriteFile("Resource/config.ini", c.config);
    }
    // Makes the next run read the file as it is now, not the values of the case before.
    ResetConfigStoreForTesting();
    std::vector<std::string> errors;
    {
      CKitErrorCapture capture(errors);
      EXPECT_EQ(1, RunWinMain()) << name;
    }
    // Comparing the whole vector also proves that there was exactly one line.
    EXPECT_EQ(std::vector<std::string>{c.error}, errors) << name;
    EXPECT_TRUE(platform.Log.empty()) << name << ": no video, no window";
    EXPECT_FALSE(TakeProcessRaiseRequest()) << name << ": the running instance was not raised";
  }
}

TEST_F(WinMainTest, AWindowThatCannotBeMadeStillEndsWithZeroAndTheKitsStatusWithOne) {
  platform.SetWindowCreationFails(true);
  std::vector<std::string> errors;
  // The sink refers to the local errors vector, so it must be removed before that vector goes.
  SetKitErrorSinkForTesting([&](const std::string& text) { errors.push_back(text); });
  EXPECT_EQ(0, RunWinMain());
  SetKitErrorSinkForTesting(nullptr);
  EXPECT_EQ(std::vector<std::string>{"CWindow::CreateでCreateWindowに失敗。"}, errors);
  EXPECT_EQ(1, GetKitExitStatus()) << "the process ends with 1";
  CSingleInstanceMutex next;
  EXPECT_TRUE(next.CheckSingleInstance("")) << "no lock is left";
  // PollEvent logs PumpRound as it opens a round, so a count of 0 means that no event was ever
  // polled.
  EXPECT_EQ(0, platform.CountOf("PumpRound"));
  EXPECT_EQ((std::vector<bool>{false}), platform.CursorVisibility)
      << "ConfigureWindow hid it; without RunApp there is no FinishApp to show it";
}

}  // namespace
