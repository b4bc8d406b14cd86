// Game kit, SDL backend: where the real pointer is, and the cursor box that holds it.
//
// SDL on X11 confines the pointer with the X server's pointer barriers. They stop a pointer that
// moves out of the box, but a pointer that is outside when the box is set stays free, and so does
// one on the box's right or bottom edge (which lie outside it); they stop no absolute motion (a
// tablet, a remote desktop, XTest) and no warp. SDL sets them only for a window that has the
// input focus, and ignores a warp into a window whose box is set. So the backend brings the
// pointer into the box itself: when a box is set, when SDL applies it late, and whenever it
// reads the pointer.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

#include <X11/Xlib.h>

#include "kit/base/kit_geometry.h"
#include "kit/sdl/cursor_box.h"

struct SDL_Window;
union SDL_Event;

// Sets the window's cursor box (client pixels); nullptr frees it. The box in force already is not
// set again: SDL remakes the barriers at every set, and a move in between goes through. True when
// the box was set anew; the caller then brings the pointer into it (CHeldPointerReader::AskAnew).
bool SetWindowCursorBox(SDL_Window* window, const KitBox* box);

// Where the pointer is, relative to the top-left pixel of the window's client area. An ask (on
// X11 of the X server, so never older than the ask) first brings a pointer that lies outside the
// window's box in force to the nearest pixel inside, and that is where it is; false when SDL
// cannot tell. On X11 the server is asked again only when the answer can have changed: asking
// costs a round trip to the server, most of what an idle frame costs. Every move of the pointer
// reaches SDL as an X event: a raw motion (which SDL's connection takes anywhere on the screen),
// a motion or crossing on the window; so does every move of the window. While none has come
// since the last ask, neither the pointer nor the window has moved and that answer holds. Warps
// by other programs make no raw motion; one from outside the window to outside it is found at
// the next ask, within sixteen reads. Off X11, or where SDL's connection takes no raw motion,
// every read asks.
class CHeldPointerReader {
 public:
  CHeldPointerReader() = default;
  // Touches neither SDL nor the lock: it runs at the process's exit, which Xlib calls from within
  // a read when the X server has gone, with the lock held. Video's stop has ended the watch.
  ~CHeldPointerReader() = default;
  CHeldPointerReader(const CHeldPointerReader&) = delete;
  CHeldPointerReader& operator=(const CHeldPointerReader&) = delete;

  bool Read(SDL_Window* window, KitPoint& point);
  // A box has been set or applied anew: asks now, which brings the pointer into the box, and
  // keeps the answer for the window's next read.
  void AskAnew(SDL_Window* window);
  // The window is gone: its answer, and every other, is forgotten.
  void Forget();
  // Ends the watch on SDL's events; call while video is still running, before it stops.
  void Stop();

 private:
  struct Answer {
    bool known = false;
    bool found = false;
    KitPoint point;
    uint32_t eventsAtAsk = 0;
    int readsSinceAsk = 0;
  };

  static int CountXEvent(void* reader, SDL_Event* event);
  bool Ask(SDL_Window* window, Answer& answer, KitPoint& point);
  void Watch(SDL_Window* window);
  bool MayHaveMoved(const Answer& last);

  std::mutex lock_;
  std::map<uint32_t, Answer> answers_;  // by SDL window ID
  std::atomic<uint32_t> xEvents_{0};   // wraps
  bool watchTried_ = false;
  Display* watched_ = nullptr;  // SDL's X connection, while its events are counted
};
