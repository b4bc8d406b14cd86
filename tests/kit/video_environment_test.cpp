// Game kit: what the SDL backend's video start leaves in the environment for Xlib: an empty
// compose table (the kit reads keys, never text), but never in place of the user's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/sdl/sdl_backend.h"

namespace {

class VideoEnvironmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver == nullptr || std::string(driver) != "dummy") {
      GTEST_SKIP() << "runs on SDL's dummy video driver only";
    }
  }
  // Starts and stops video once with XCOMPOSEFILE as given (nullptr: unset); its value after.
  std::string ComposeFileAfterVideoStart(const char* before) {
    if (before == nullptr) {
      unsetenv("XCOMPOSEFILE");
    } else {
      setenv("XCOMPOSEFILE", before, 1);
    }
    IPlatformBackend& backend = GetSdlBackend();
    EXPECT_TRUE(backend.StartVideo("VideoEnvironmentTest"));
    backend.StopVideo();
    const char* after = std::getenv("XCOMPOSEFILE");
    return after == nullptr ? "(unset)" : after;
  }
};

TEST_F(VideoEnvironmentTest, ComposeTableIsEmptyUnlessTheUserChoseOne) {
  EXPECT_EQ("/dev/null", ComposeFileAfterVideoStart(nullptr));
  EXPECT_EQ("/home/someone/.XCompose", ComposeFileAfterVideoStart("/home/someone/.XCompose"));
  unsetenv("XCOMPOSEFILE");
}

}  // namespace
