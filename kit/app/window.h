// Game kit: CWindow, the application's window: its creation from WindowSettings, its
// message-hook chain, the messages posted to it, and its place on the screen.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "kit/app/window_hook.h"
#include "kit/app/window_settings.h"
#include "kit/base/kit_geometry.h"
#include "kit/platform/platform_backend.h"
#include "kit/process/module_instance.h"

class CWindow {
 public:
  CWindow() = default;
  ~CWindow();  // destroys the platform window if Destroy has not
  CWindow(const CWindow&) = delete;
  CWindow& operator=(const CWindow&) = delete;

  // Registers the window class (a class name registered before keeps its first registration,
  // icon included), starts the video system and creates the window, hidden, for a client area of
  // the settings' width and height. Only when both are positive is it given that size, centred
  // when the settings ask for it, and shown. 0 on success; otherwise the backend's reason and the
  // kit's failure text are on its error sink, the kit's exit status is 1 and there is no window.
  int Create(const WindowSettings& settings, HINSTANCE instance);

  // Frees the cursor box, destroys the platform window and stops the video system it started.
  // Must run on the thread that called Create.
  void Destroy();

  bool Exists() const { return platformId_ != 0; }
  PlatformWindowId GetPlatformId() const { return platformId_; }
  const WindowSettings& GetSettings() const { return settings_; }

  // The hook chain, in the order the hooks were added.
  void AddHook(CWindowHook* hook);
  void RemoveHook(CWindowHook* hook);
  size_t HookCount() const { return hooks_.size(); }

  // Offers the message to each hook in turn; the first nonzero answer is the result. When every
  // hook answers 0 the window's own handling runs (WM_DESTROY hides the window) and gives 0.
  intptr_t DispatchMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);

  // Messages posted to the window wait until the pump takes them, in order.
  void PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
  struct PostedMessage {
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
  };
  bool TakePostedMessage(PostedMessage& posted);

  // Gives the window a client area of `client`, puts its outer top-left corner at `outerTopLeft`
  // (nullptr: where it is) and shows it.
  void PlaceAndShow(const KitPoint* outerTopLeft, KitSize client);
  void Hide();
  // Shows it, restores it and brings it to the front (a second start of the program asks this).
  void Raise();

  KitSize GetClientSize() const { return clientSize_; }
  bool IsShown() const { return shown_; }

 private:
  WindowSettings settings_;
  PlatformWindowId platformId_ = 0;
  std::vector<CWindowHook*> hooks_;
  std::deque<PostedMessage> posted_;
  KitSize clientSize_;
  bool shown_ = false;
};
