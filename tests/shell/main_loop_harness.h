// Test support: runs the real CMekuriApp on its own thread to its end, as WinMain does, under the
// scripted platform and a fake clock, with a Resource/config.ini of the test's own. The scene
// maker that MainLoop installs is replaced, at the first pump, by a probe maker whose scene writes
// its steps into the platform's log; the clock's sleeps go into the same log as "Sleep <ms>".
#pragma once

#include <functional>
#include <string>

#include "kit/process/start_thread.h"
#include "kit/process/thread_registry.h"
#include "kit/time/kit_clock.h"
#include "probe_scene.h"
#include "shell/config_settings.h"
#include "shell/mekuri_app.h"
#include "support/fake_clock.h"
#include "support/scratch_directory.h"
#include "support/scripted_platform.h"
#include "support/start_directory_scope.h"

// Writes each sleep of the fake clock into the platform's log.
class CLoggingClock final : public IKitClock {
 public:
  CLoggingClock(CFakeClock& clock, CScriptedPlatform& log) : clock_(clock), log_(log) {
    SetKitClockForTesting(this);
  }
  ~CLoggingClock() override { SetKitClockForTesting(&clock_); }
  uint32_t NowMs() override { return clock_.NowMs(); }
  void SleepUntilMs(uint32_t deadlineMs) override {
    const uint32_t before = clock_.NowMs();
    clock_.SleepUntilMs(deadlineMs);
    log_.Note("Sleep " + std::to_string(clock_.NowMs() - before));
  }

 private:
  CFakeClock& clock_;
  CScriptedPlatform& log_;
};

class CMainLoopHarness {
 public:
  // `config` is the whole content of Resource/config.ini; nullptr: no such file.
  explicit CMainLoopHarness(const char* config) {
    if (config != nullptr) scratch.WriteFile("Resource/config.ini", config);
    ResetConfigStoreForTesting();
    SelectConfigFile("Resource/config.ini");
  }
  ~CMainLoopHarness() { ResetConfigStoreForTesting(); }

  // Runs the application until it ends. `script` runs at the start of each pump round (from
  // round 0, the first frame's pump), on the application thread.
  void Run(std::function<void(int round)> script) {
    app = new CMekuriApp();
    platform.SetPumpScript([this, script](int round) {
      if (round == 0 && !app->Frame.IsEmpty()) {
        maker = new CProbeSceneMaker(platform);
        maker->onSceneDestroy = onSceneDestroy;
        app->Frame->SceneStack.SetSceneMaker(CRefPtr<CSceneMaker>(maker, true));
      }
      if (script) script(round);
    });
    StartThread(app);
    CThreadRegistry::DropAllAfterTheirEnd();
    app = nullptr;  // deleted by the registry
  }

  // The log from the first pump round on (the set-up is before it).
  std::vector<std::string> LoopLog() const {
    auto first = std::find(platform.Log.begin(), platform.Log.end(), "PumpRound");
    return std::vector<std::string>(first, platform.Log.end());
  }

  CScratchDirectory scratch;
  CStartDirectoryScope startDirectory{scratch.Path()};
  CFakeClock clock;
  CScriptedPlatform platform;
  CLoggingClock loggingClock{clock, platform};
  CMekuriApp* app = nullptr;            // valid while Run runs
  CProbeSceneMaker* maker = nullptr;    // owned by the frame's scene stack
  std::function<void()> onSceneDestroy;
};
