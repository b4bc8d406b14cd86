// Game kit: CBufferedMouse, a per-frame snapshot of the pointer and the buttons of the calling
// thread's window. Built on the application thread; its hook follows the window's mouse messages,
// which give the pointer while it is over the window; off the window the platform's own idea of
// the pointer stands in.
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
  // pixels and the buttons. With the pointer outside the client area the buttons count as
  // released until a mouse message sets them again.
  void RefreshMouse();

  void GetPointerPosition(int32_t& x, int32_t& y) const;
  bool LeftButtonWentDown() const;
  bool LeftButtonWentUp() const;
  bool IsLeftButtonDown() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};
