// Game kit: CBufferedMouse, a per-frame snapshot of the pointer and the buttons of the calling
// thread's window. Built on the application thread. The pointer's position is asked of the
// platform at each refresh; the buttons follow the window's mouse messages, through its hook,
// whose positions stand in only when the platform cannot tell where the pointer is.
#pragma once

#include <cstdint>
#include <memory>

class CBufferedMouse {
 public:
  CBufferedMouse();
  ~CBufferedMouse();
  CBufferedMouse(const CBufferedMouse&) = delete;
  CBufferedMouse& operator=(const CBufferedMouse&) = delete;

  // Takes a snapshot: keeps the previous buttons for the edges, then reads the pointer in client
  // pixels as it is now, and the buttons as the messages have left them. With the pointer
  // outside the client area the buttons count as released until a mouse message sets them
  // again; so they do after the pointer has left the window, when the platform cannot tell where
  // it is.
  void RefreshMouse();

  void GetPointerPosition(int32_t& x, int32_t& y) const;
  bool LeftButtonWentDown() const;
  bool LeftButtonWentUp() const;
  bool IsLeftButtonDown() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};
