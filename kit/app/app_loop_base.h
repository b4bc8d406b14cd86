// Game kit: CAppLoopBase, the main-loop base. Built on the application thread, it attaches itself
// to that thread's entry in CAppManager; StartMainLoop records the thread's application and runs
// the derived MainLoop.
#pragma once

class CWindowedApp;

class CAppLoopBase {
 public:
  CAppLoopBase();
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
  virtual ~CAppLoopBase();

  // Records the calling thread's application without running the loop (StartMainLoop's first
  // step; tests use it to drive a frame step by step).
  void RecordCurrentApplication();

 private:
  CWindowedApp* currentApplication_ = nullptr;
};
