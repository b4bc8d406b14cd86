// Benchmarks: CXSession, the side-by-side bench's own connection to the X server: it sees a new
// window mapped, moves the real pointer and presses its button through XTEST (as a hand would,
// so the program under test gets ordinary pointer events), gives the window the keyboard focus
// (bare Xvfb has no window manager to do it), and counts what reaches the screen through a
// DAMAGE object on the root window, which reports every rectangle drawn into any window.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cstdint>

#include "kit/base/kit_geometry.h"

// What the screen received since the tally was last taken.
struct DamageTally {
  uint64_t rectangles = 0;  // drawing requests, one per rectangle (a whole-window present is one)
  uint64_t pixels = 0;      // the area of those rectangles
  uint64_t firstNs = 0;     // monotonic time at which the first of them was seen; 0 for none
};

class CXSession {
 public:
  CXSession();
  ~CXSession();
  CXSession(const CXSession&) = delete;
  CXSession& operator=(const CXSession&) = delete;

  // True when the display is open and has the XTEST and DAMAGE extensions.
  bool IsUp() const { return damage_ != 0; }

  // Forgets every event seen so far, the damage tally included.
  void Drain();
  // Waits up to `deadlineNs` (monotonic) for the program's window, as WaitForMappedWindow of
  // x_events.h does, tallying the drawings meanwhile; 0 on time-out.
  Window WaitForMappedWindow(uint64_t deadlineNs);
  // Waits up to `deadlineNs` for the first drawing on the screen; its time, 0 on time-out.
  uint64_t WaitForFirstDrawing(uint64_t deadlineNs);

  // Screen position of the window's top-left client pixel, and its size.
  KitPoint ClientOrigin(Window window);
  KitSize ClientSize(Window window);
  void FocusWindow(Window window);

  // The real pointer, at client pixel `at` of a window whose client area starts at `origin`.
  void MovePointer(KitPoint origin, KitPoint at);
  void SetLeftButton(bool held);

  // Takes the pending events without waiting and gives the tally since the last call.
  DamageTally TakeTally();

 private:
  void Handle(const XEvent& event);

  Display* display_ = nullptr;
  Window root_ = 0;
  Damage damage_ = 0;
  int damageEventBase_ = 0;
  DamageTally tally_;
};
