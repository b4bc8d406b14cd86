// Benchmarks: CBenchBackend, the SDL backend with scripted input in place of the real pointer.
//
// Every call goes to the kit's SDL backend, so windows, presents and the cursor box are real X11
// ones. The pointer events that SDL reports are dropped and the bench's own are delivered instead,
// so every run sees the same input; asked where the pointer is, it tells the scripted one. The
// keyboard poll, made once per pass of the frame loop right after its frame wait, marks the
// start of each pass; the hook set with SetPassHook runs there.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "kit/platform/platform_backend.h"

class CBenchBackend final : public IPlatformBackend {
 public:
  // Installs itself as the kit's backend while it lives.
  CBenchBackend();
  ~CBenchBackend() override;
  CBenchBackend(const CBenchBackend&) = delete;
  CBenchBackend& operator=(const CBenchBackend&) = delete;

  // Runs at the start of every pass, with the pass's number from 0.
  void SetPassHook(std::function<void(uint64_t pass)> hook) { passHook_ = std::move(hook); }
  // Runs after every present that reached the window, with the number of presents so far.
  void SetPresentHook(std::function<void(uint64_t presents)> hook) {
    presentHook_ = std::move(hook);
  }

  // Input for the program's window, delivered at its next pump (client pixels).
  void MovePointer(int32_t x, int32_t y, bool leftHeld);
  void PressLeft(int32_t x, int32_t y);
  void ReleaseLeft(int32_t x, int32_t y);
  void RequestClose();

  uint64_t Passes() const { return passes_; }
  uint64_t Presents() const { return presents_; }
  // Activations seen: the first present after each one shows nothing.
  uint64_t Activations() const { return activations_; }
  PlatformWindowId Window() const { return window_; }

  bool StartVideo(const std::string& windowClass) override;
  void StopVideo() override;
  PlatformWindowId CreateHiddenWindow(const PlatformWindowSpec& spec) override;
  void DestroyWindow(PlatformWindowId window) override;
  void SetWindowIcon(PlatformWindowId window, const uint8_t* bmpBytes, size_t size) override;
  void PlaceAndShowWindow(PlatformWindowId window, const KitPoint* outerTopLeft,
                          KitSize client) override;
  void HideWindow(PlatformWindowId window) override;
  void RaiseWindow(PlatformWindowId window) override;
  KitSize GetScreenSize() override;
  KitPoint GetClientOrigin(PlatformWindowId window) override;
  // The scripted pointer, not the real one: the last position the script gave.
  bool GetPointerInClient(PlatformWindowId window, KitPoint& point) override;
  bool PollEvent(PlatformEvent& event) override;
  void PresentPixels(PlatformWindowId window, const CPixelStore& pixels,
                     const KitRect* part) override;
  WindowPixels LendWindowPixels(PlatformWindowId window, KitSize size,
                                CPixelStore& pixels) override;
  void ConfineCursor(PlatformWindowId window, const KitRect* screenBox) override;
  void SetSystemCursorVisible(bool visible) override;
  bool IsKeyDown(PlatformKey key) override;
  uint32_t CountKeyPresses(PlatformKey key) override;
  bool HasKeyboardFocus(PlatformWindowId window) override;

 private:
  void Queue(PlatformEventKind kind, int32_t x, int32_t y, uint32_t buttons);

  IPlatformBackend& sdl_;
  std::deque<PlatformEvent> scripted_;
  KitPoint pointer_;
  bool pointerScripted_ = false;
  std::function<void(uint64_t)> passHook_;
  std::function<void(uint64_t)> presentHook_;
  PlatformWindowId window_ = 0;
  uint64_t passes_ = 0;
  uint64_t presents_ = 0;
  uint64_t activations_ = 0;
};
