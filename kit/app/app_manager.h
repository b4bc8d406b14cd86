// Game kit: CAppManager, the registry that finds the calling thread's application, its window,
// its main loop and its display object by thread id.
#pragma once

class CWindowedApp;
class CWindow;
class CAppLoopBase;
class CFastDraw;

class CAppManager {
 public:
  // Makes `app` the calling thread's application; Remove takes it off again.
  static void Add(CWindowedApp* app);
  static void Remove(CWindowedApp* app);

  // The calling thread's application and its window, or nullptr.
  static CWindowedApp* GetCurrentApp();
  static CWindow* GetCurrentWindow();

  // The main loop attached to the calling thread's entry (a frame attaches itself while it lives).
  static void AttachLoop(CAppLoopBase* loop);
  static void DetachLoop(CAppLoopBase* loop);
  static CAppLoopBase* GetCurrentLoop();

  // The calling thread's display object.
  static void SetCurrentDisplay(CFastDraw* display);
  static void ClearCurrentDisplay(CFastDraw* display);
  static CFastDraw* GetCurrentDisplay();
};
