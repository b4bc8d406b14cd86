// Game kit: tests of CWindowedApp, the application thread's course and its message pump.
#include "kit/app/windowed_app.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "kit/app/app_manager.h"
#include "kit/app/system_calls.h"
#include "kit/app/window_messages.h"
#include "kit/base/error_sink.h"
#include "kit/process/close_signal.h"
#include "kit/process/instance_raise_channel.h"
#include "kit/process/start_thread.h"
#include "kit/process/thread_registry.h"
#include "support/scratch_directory.h"
#include "support/scripted_platform.h"

namespace {

// An application whose every operation writes into a trail; RunApp pumps `pumps` times.
class CTrailApp : public CWindowedApp {
 public:
  // The trail is kept by reference and written to as late as the destructor, so it has to outlive
  // the application.
  explicit CTrailApp(std::vector<std::string>& trail) : trail_(trail) {}
  ~CTrailApp() override { trail_.push_back("deleted"); }

  int BeforeCreateWindow() override {
    trail_.push_back("BeforeCreateWindow");
    return failBefore;
  }
  // The size of 0 keeps the window hidden and unplaced. The return value, like those of the steps
  // before and after, ends the thread when it is not 0.
  int ConfigureWindow(WindowSettings& settings) override {
    trail_.push_back("ConfigureWindow");
    settings.Width = 0;
    settings.Height = 0;
    settings.ClassName = "Trail";
    return failConfigure;
  }
  int AfterCreateWindow() override {
    // The suffix records whether the manager already knows this application at that moment, so the
    // trail also shows when the registration takes place.
    trail_.push_back(CAppManager::GetCurrentApp() == this ? "AfterCreateWindow registered"
                                                          : "AfterCreateWindow");
    return failAfter;
  }
  void RunApp() override {
    trail_.push_back(CAppManager::GetCurrentApp() == this ? "RunApp registered" : "RunApp");
    // Marked before the script runs, because the pump treats quit messages and close signals
    // differently for a main application.
    MarkMainApplication(main);
    if (script) script(*this);
  }
  int FinishApp() override {
    trail_.push_back("FinishApp");
    return 0;
  }
  int QueryClose() override {
    trail_.push_back("QueryClose");
    return refuseClose;
  }
  // Only notes WM_DESTROY and then leaves the answer to the base class, so closing and quitting
  // work as in a real application.
  intptr_t HookMessage(HWND window, uint32_t message, uintptr_t w, intptr_t l) override {
    if (message == WM_DESTROY) trail_.push_back("WM_DESTROY");
    return CWindowedApp::HookMessage(window, message, w, l);
  }

  int failBefore = 0;
  int failConfigure = 0;
  int failAfter = 0;
  int refuseClose = 0;
  bool main = true;
  // Runs on the application's thread, inside RunApp, so it may pump messages; what it captures
  // must live until Run returns.
  std::function<void(CTrailApp&)> script;

 private:
  std::vector<std::string>& trail_;
};

class WindowedAppTest : public ::testing::Test {
 protected:
  WindowedAppTest() {
    SetKitErrorSinkForTesting([this](const std::string& text) { errors.push_back(text); });
  }
  ~WindowedAppTest() override { SetKitErrorSinkForTesting(nullptr); }

  // Runs `app` on its own thread to its end, as the program's entry does.
  void Run(CTrailApp* app) {
    ASSERT_EQ(0, StartThread(app));
    // Once this returns, the thread has ended and the registry has deleted `app`: the pointer must
    // not be used again, and the trail can be read without a lock.
    CThreadRegistry::DropAllAfterTheirEnd();
  }

  CScriptedPlatform platform;
  std::vector<std::string> trail;
  std::vector<std::string> errors;
};

TEST_F(WindowedAppTest, TheThreadRunsItsStepsInOrderAndTheRegistryDeletesTheApp) {
  Run(new CTrailApp(trail));
  // "AfterCreateWindow" has no suffix while "RunApp" has one, so the application is registered
  // between the two. WM_DESTROY comes after FinishApp, and the deletion is last.
  EXPECT_EQ((std::vector<std::string>{"BeforeCreateWindow", "ConfigureWindow",
                                      "AfterCreateWindow", "RunApp registered", "FinishApp",
                                      "WM_DESTROY", "deleted"}),
            trail);
  EXPECT_EQ(0u, CThreadRegistry::Count());
  EXPECT_FALSE(platform.LastWindow()->exists) << "the window goes with its thread";
  EXPECT_EQ(0, platform.VideoStarts);
}

TEST_F(WindowedAppTest, ANonzeroCheckEndsTheThreadAtOnce) {
  struct Case {
    int before, configure, after;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {1, 0, 0, {"BeforeCreateWindow", "deleted"}},
      {0, 1, 0, {"BeforeCreateWindow", "ConfigureWindow", "deleted"}},
      {0, 0, 1, {"BeforeCreateWindow", "ConfigureWindow", "AfterCreateWindow", "deleted"}},
  };
  for (const Case& c : cases) {
    // The trail is shared by all rounds and has to start empty for each.
    trail.clear();
    auto* app = new CTrailApp(trail);
    // The answers are set before Run starts the thread, which reads them without any lock.
    app->failBefore = c.before;
    app->failConfigure = c.configure;
    app->failAfter = c.after;
    Run(app);
    EXPECT_EQ(c.expected, trail);
  }
  EXPECT_EQ(0, platform.VideoStarts) << "a window made before a failed check is gone too";
}

TEST_F(WindowedAppTest, AWindowThatCannotBeMadeEndsTheThreadWithoutRunOrFinish) {
  platform.SetWindowCreationFails(true);
  Run(new CTrailApp(trail));
  // The failure falls between ConfigureWindow and AfterCreateWindow, so neither that step nor
  // RunApp, FinishApp or WM_DESTROY shows up.
  EXPECT_EQ((std::vector<std::string>{"BeforeCreateWindow", "ConfigureWindow", "deleted"}), trail);
  EXPECT_EQ(std::vector<std::string>{"CWindow::CreateでCreateWindowに失敗。"}, errors);
}

TEST_F(WindowedAppTest, TheCloseBoxAsksTheCloseQueryAndAllowedStopsThePump) {
  std::vector<bool> pumps;
  auto* app = new CTrailApp(trail);
  app->script = [&](CTrailApp& self) {
    pumps.push_back(self.PumpAndContinue());
    platform.RequestClose();
    pumps.push_back(self.PumpAndContinue());
    // The stop request lasts: this pump also says false, and the close query is not asked a second
    // time, as the count below shows.
    pumps.push_back(self.PumpAndContinue());
  };
  Run(app);
  EXPECT_EQ((std::vector<bool>{true, false, false}), pumps);
  EXPECT_EQ(1, std::count(trail.begin(), trail.end(), "QueryClose"));
}

TEST_F(WindowedAppTest, ARefusedCloseKeepsTheThreadRunningAndTheWindowAlive) {
  std::vector<bool> pumps;
  auto* app = new CTrailApp(trail);
  app->refuseClose = 1;
  app->script = [&](CTrailApp& self) {
    platform.RequestClose();
    pumps.push_back(self.PumpAndContinue());
    // The second entry is not a pump result but whether the window still exists after the refusal.
    pumps.push_back(platform.LastWindow()->exists);
    // The 1 only says that the application's hook has dealt with the message, not that the close
    // was allowed.
    EXPECT_EQ(1, SendMessageA(self.GetWindowHandle(), WM_CLOSE, 0, 0)) << "answered either way";
  };
  Run(app);
  EXPECT_EQ((std::vector<bool>{true, true}), pumps);
}

TEST_F(WindowedAppTest, OnlyTheMainApplicationsWindowDestructionPostsTheQuitMessage) {
  // The quit message is seen as a stop request at the pump after WM_DESTROY; a non-main
  // application is not stopped by it (its end then asks its own thread to stop).
  for (const bool main : {true, false}) {
    trail.clear();
    bool stoppedByQuit = false;
    auto* app = new CTrailApp(trail);
    app->main = main;
    app->script = [&](CTrailApp& self) {
      // Posted rather than sent, so the message waits in the queue and is handled within the pump
      // on the next line.
      self.GetWindowHandle()->PostMessage(WM_DESTROY, 0, 0);
      stoppedByQuit = !self.PumpAndContinue();
    };
    Run(app);
    EXPECT_EQ(main, stoppedByQuit) << "main " << main;
  }
}

TEST_F(WindowedAppTest, PlatformEventsBecomeWindowMessages) {
  struct Seen {
    uint32_t message;
    uintptr_t wParam;
    KitPoint point;
  };
  class CSeenHook : public CWindowHook {
   public:
    // Answering 0 lets every message go on along the chain, so watching does not change what
    // happens to it.
    intptr_t HookMessage(HWND, uint32_t message, uintptr_t wParam, intptr_t lParam) override {
      seen.push_back(Seen{message, wParam, PointFromLParam(lParam)});
      return 0;
    }
    std::vector<Seen> seen;
  } hook;
  auto* app = new CTrailApp(trail);
  app->main = false;
  app->script = [&](CTrailApp& self) {
    self.GetWindowHandle()->AddHook(&hook);
    platform.SetKeyboardFocus(true);
    platform.Minimise();
    platform.Restore();
    platform.MovePointer(-3, 4);
    platform.PressLeft();
    platform.MovePointer(5, 6);
    platform.ReleaseLeft();
    platform.LeavePointer();
    platform.Expose();
    PlatformEvent foreign;
    foreign.kind = PlatformEventKind::CloseRequest;
    foreign.window = 999;  // another window's
    platform.QueueEvent(foreign);
    platform.SetKeyboardFocus(false);
    // A single pump delivers everything queued above, in the order it was queued.
    self.PumpAndContinue();
    // Taken off before the script ends, so that the WM_DESTROY of the window's own end does not
    // join the list.
    self.GetWindowHandle()->RemoveHook(&hook);
  };
  Run(app);
  // Eleven events give ten messages, since the one for window 999 is dropped. A button message
  // carries the pointer's last position, and wParam holds the button state after the event:
  // MK_LBUTTON from the press on, 0 again at the release.
  const std::vector<Seen> expected = {
      {WM_ACTIVATEAPP, 1, {0, 0}}, {WM_SIZE, SIZE_MINIMIZED, {0, 0}},
      {WM_SIZE, SIZE_RESTORED, {0, 0}}, {WM_MOUSEMOVE, 0, {-3, 4}},
      {WM_LBUTTONDOWN, MK_LBUTTON, {-3, 4}}, {WM_MOUSEMOVE, MK_LBUTTON, {5, 6}},
      {WM_LBUTTONUP, 0, {5, 6}}, {WM_MOUSELEAVE, 0, {0, 0}}, {WM_PAINT, 0, {0, 0}},
      {WM_ACTIVATEAPP, 0, {0, 0}}};
  // Stops the test on a different count, because the loop below indexes both lists with the same
  // `i`.
  ASSERT_EQ(expected.size(), hook.seen.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(expected[i].message, hook.seen[i].message) << i;
    EXPECT_EQ(expected[i].wParam, hook.seen[i].wParam) << i;
    EXPECT_EQ(expected[i].point.x, hook.seen[i].point.x) << i;
    EXPECT_EQ(expected[i].point.y, hook.seen[i].point.y) << i;
  }
  EXPECT_EQ(0, std::count(trail.begin(), trail.end(), "QueryClose"));
}

TEST_F(WindowedAppTest, ACloseSignalClosesTheMainApplicationLikeTheCloseBox) {
  InstallCloseSignalHandlers();
  // Clears a signal that may still be pending from earlier, so that only the one raised below
  // counts.
  TakeCloseSignal();
  std::vector<bool> pumps;
  auto* app = new CTrailApp(trail);
  app->script = [&](CTrailApp& self) {
    // raise returns only after the handler has run on this thread, so the pump that follows is
    // certain to find the signal. Without the installed handler, SIGTERM would end the test
    // program.
    raise(SIGTERM);
    pumps.push_back(self.PumpAndContinue());
  };
  Run(app);
  EXPECT_EQ(std::vector<bool>{false}, pumps);
  EXPECT_EQ(1, std::count(trail.begin(), trail.end(), "QueryClose"));

  // A non-main application leaves the signal alone.
  trail.clear();
  pumps.clear();
  auto* other = new CTrailApp(trail);
  other->main = false;
  other->script = [&](CTrailApp& self) {
    raise(SIGINT);
    pumps.push_back(self.PumpAndContinue());
  };
  Run(other);
  EXPECT_EQ(std::vector<bool>{true}, pumps);
  // The signal was still waiting, and taking it here also keeps it from closing a main application
  // in a later test.
  EXPECT_TRUE(TakeCloseSignal());
}

TEST_F(WindowedAppTest, ARaiseRequestOverTheChannelRaisesTheMainWindow) {
  CScratchDirectory scratch;
  const std::string socket = scratch.Path() + "/raise.sock";
  CInstanceRaiseChannel channel;
  ASSERT_TRUE(channel.Listen(socket));
  SetProcessRaiseChannel(&channel);
  auto* app = new CTrailApp(trail);
  app->script = [&](CTrailApp& self) {
    // With no request waiting, a pump raises nothing; this gives the count of 0 that the later
    // checks build on.
    self.PumpAndContinue();
    EXPECT_EQ(0, platform.CountOf("RaiseWindow"));
    EXPECT_TRUE(CInstanceRaiseChannel::SendRequest(socket));
    self.PumpAndContinue();
    EXPECT_EQ(1, platform.CountOf("RaiseWindow"));
    self.PumpAndContinue();
    EXPECT_EQ(1, platform.CountOf("RaiseWindow")) << "one request, one raise";
  };
  Run(app);
  // The channel is a local of this test, so the process-wide pointer to it must go before it does.
  ForgetProcessRaiseChannel(&channel);
}

// A kit thread that runs until it is asked to stop.
class CUntilStopped : public CWorkerThread {
 public:
  // The flag belongs to the test and is set by the destructor, so it can still be read once the
  // thread object is gone.
  explicit CUntilStopped(bool& deleted) : deleted_(deleted) {}
  ~CUntilStopped() override { deleted_ = true; }

 protected:
  // Has no other way to end than the stop request, so Run would not return if the main
  // application's end failed to send one.
  void ThreadMain() override {
    while (!IsStopRequested()) std::this_thread::yield();
  }

 private:
  bool& deleted_;
};

TEST_F(WindowedAppTest, TheMainApplicationsEndStopsTheOtherKitThreads) {
  bool otherDeleted = false;
  auto* other = new CUntilStopped(otherDeleted);
  ASSERT_EQ(0, StartThread(other));
  Run(new CTrailApp(trail));  // the main one: its end stops `other`, then both are deleted
  EXPECT_TRUE(otherDeleted);
  EXPECT_EQ("deleted", trail.back());
}

}  // namespace
