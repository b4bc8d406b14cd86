// Game kit: CAppManager, the registry that finds the calling thread's application and its window
// by thread id.
#pragma once

class CWindowedApp;
class CWindow;

class CAppManager {
 public:
  // Makes `app`, with its `window`, the calling thread's application; Remove takes it off again.
  static void Add(CWindowedApp* app, CWindow* window);
  static void Remove(CWindowedApp* app);

  // The calling thread's application and its window, or nullptr.
  static CWindowedApp* GetCurrentApp();
  static CWindow* GetCurrentWindow();
};
