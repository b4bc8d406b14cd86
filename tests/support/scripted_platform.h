// Test support: CScriptedPlatform, a platform backend driven by the test. It installs itself as
// the kit's backend while it lives.
//
// Script: pointer moves, left presses and releases, the pointer leaving the client area, Esc
// down and up or tapped, keyboard focus, close requests, minimise and restore; a settable client
// origin and screen size; failures of video start and window creation. Events wait in a queue
// until the window's pump polls them; the pointer's position and the keys' states are the
// platform's own from the moment the script sets them. Record: every call in order (Log), with the details that tests check:
// cursor boxes in screen pixels and frees, the cursor's visibility, presents with their pixels'
// checksum, placements, the created windows and their class and caption.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/platform/platform_backend.h"

class CScriptedPlatform final : public IPlatformBackend {
 public:
  CScriptedPlatform();
  ~CScriptedPlatform() override;
  CScriptedPlatform(const CScriptedPlatform&) = delete;
  CScriptedPlatform& operator=(const CScriptedPlatform&) = delete;

  // --- Script: input, queued for the next pump (for the newest window) ---
  void MovePointer(int32_t x, int32_t y);  // carries the buttons held
  void PressLeft();                        // at the pointer's position
  void ReleaseLeft();
  void LeavePointer();                     // the pointer leaves the client area
  // Puts the platform's pointer at `point` (client pixels) without a message to the window: the
  // pointer off the window, or moved after the pump. nullopt: the platform cannot tell where it
  // is, as it cannot until the script first moves or puts the pointer.
  void PutPointer(std::optional<KitPoint> point) { pointer_ = point; }
  void SetEscapeDown(bool down);           // the key's state, read at the keyboard's poll
  void TapEscape();                        // down and up again before the next poll
  void SetKeyboardFocus(bool focused);     // the state, and a focus event
  void RequestClose();                     // the close box
  void Minimise();
  void Restore();
  void QueueEvent(const PlatformEvent& event);
  // Runs at the start of each pump round (the first poll after the queue ran dry), with the
  // round's number from 0: the place for a test to act between frames.
  void SetPumpScript(std::function<void(int round)> script) { pumpScript_ = std::move(script); }

  // --- Settable platform ---
  void SetScreenSize(KitSize size) { screen_ = size; }
  // Fixes where the client area is on the screen from now on; until then it follows each
  // placement (outer corner plus the frame offset, which is (0, 0) unless set).
  void SetClientOrigin(KitPoint origin) {
    clientOrigin_ = origin;
    originFixed_ = true;
  }
  void SetFrameOffset(KitPoint offset) { frameOffset_ = offset; }
  void SetVideoFails(bool fails) { videoFails_ = fails; }
  void SetWindowCreationFails(bool fails) { windowFails_ = fails; }

  // --- Record ---
  struct WindowRecord {
    PlatformWindowId id = 0;
    std::string windowClass;  // the class in force when it was made
    PlatformWindowSpec spec;
    bool exists = false;
    bool shown = false;
    bool hasIcon = false;
    size_t iconSize = 0;
    bool confined = false;    // a cursor box is in force
  };
  struct Placement {
    PlatformWindowId window = 0;
    bool moved = false;
    KitPoint outerTopLeft;
    KitSize client;
  };
  struct CursorBox {
    bool freed = false;       // ClipCursor(NULL)
    KitRect screenBox;
  };
  struct Present {
    int32_t width = 0;
    int32_t height = 0;
    uint64_t checksum = 0;    // of every pixel, row by row
    std::vector<uint32_t> pixels;
  };

  std::vector<std::string> Log;  // one line per call, e.g. "PresentPixels", "PollEvent"
  std::vector<WindowRecord> Windows;
  std::vector<Placement> Placements;
  std::vector<CursorBox> CursorBoxes;
  std::vector<Present> Presents;
  bool KeepPresentedPixels = true;  // false: presents record their size only (for long runs)
  std::vector<bool> CursorVisibility;  // each SetSystemCursorVisible
  int ClientOriginQueries = 0;
  int VideoStarts = 0;  // currently running starts

  bool IsCursorVisible() const { return cursorVisible_; }
  const WindowRecord* LastWindow() const { return Windows.empty() ? nullptr : &Windows.back(); }
  // Lines of Log equal to `line`.
  int CountOf(const std::string& line) const;
  void ClearRecord();

  // Writes a line into Log, so that probes of a test can put their own steps in the same order.
  void Note(const std::string& line) { Log.push_back(line); }

  // --- IPlatformBackend ---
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
  bool GetPointerInClient(PlatformWindowId window, KitPoint& point) override;
  bool PollEvent(PlatformEvent& event) override;
  void PresentPixels(PlatformWindowId window, const CPixelStore& pixels,
                     const KitRect* part) override;
  void ConfineCursor(PlatformWindowId window, const KitRect* screenBox) override;
  void SetSystemCursorVisible(bool visible) override;
  bool IsKeyDown(PlatformKey key) override;
  uint32_t CountKeyPresses(PlatformKey key) override;
  bool HasKeyboardFocus(PlatformWindowId window) override;

 private:
  WindowRecord* Find(PlatformWindowId window);
  PlatformWindowId Target() const;

  std::deque<PlatformEvent> events_;
  std::function<void(int)> pumpScript_;
  int pumpRound_ = 0;
  bool roundOpen_ = false;
  KitSize screen_{1024, 768};
  KitPoint clientOrigin_;
  bool originFixed_ = false;
  KitPoint frameOffset_;
  std::optional<KitPoint> pointer_;
  uint32_t buttons_ = 0;
  bool escapeDown_ = false;
  uint32_t escapePresses_ = 0;
  bool focused_ = true;
  bool cursorVisible_ = true;
  bool videoFails_ = false;
  bool windowFails_ = false;
  std::string windowClass_;
  PlatformWindowId nextId_ = 1;
};
