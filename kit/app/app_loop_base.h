// Game kit: CAppLoopBase, the main-loop base. Built on the application thread; StartMainLoop
// records the thread's application (from CAppManager) and runs the derived MainLoop.
#pragma once

class CWindowedApp;

class CAppLoopBase {
 public:
  CAppLoopBase() = default;
  CAppLoopBase(const CAppLoopBase&) = delete;
  CAppLoopBase& operator=(const CAppLoopBase&) = delete;

  // Records the calling thread's application as the current one, then runs MainLoop; returns
  // when it returns.
  virtual void StartMainLoop();
  // The application recorded by StartMainLoop (or RecordCurrentApplication), or nullptr.
  virtual CWindowedApp* GetCurrentApplication();
  // The current application's pump; false once its thread has been asked to stop (and with no
  // current application).
  virtual bool PumpAndContinue();
  virtual void MainLoop() = 0;
  virtual void MarkMainApplication(bool main);
  virtual ~CAppLoopBase() = default;

  // Records the calling thread's application without running the loop (StartMainLoop's first
  // step; tests use it to drive a frame step by step).
  void RecordCurrentApplication();

 private:
  CWindowedApp* currentApplication_ = nullptr;
};
