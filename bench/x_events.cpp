// Benchmarks: the X clients' wait for their next X event and for the program's window.
#include "bench/x_events.h"

#include <poll.h>

#include "bench/monotonic_time.h"

// Waits for X events up to a deadline on the monotonic clock. NextEvent sleeps in poll only while
// Xlib has no event queued, and WaitForMappedWindow draws on it until a viewable input-output
// window is mapped, returning 0 at the deadline. The caller must have selected
// SubstructureNotifyMask on the root window beforehand.
bool NextEvent(Display* display, XEvent& event, uint64_t deadlineNs) {
  while (XPending(display) == 0) {
    const uint64_t now = MonotonicNowNs();
    if (now >= deadlineNs) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    // The added 1 keeps a rest below a millisecond from becoming a timeout of 0, which would make
    // the loop spin.
    poll(&connection, 1, static_cast<int>((deadlineNs - now) / 1000000u) + 1);
  }
  XNextEvent(display, &event);
  return true;
}

Window WaitForMappedWindow(Display* display, uint64_t deadlineNs, XWindowAttributes* attributes,
                           const std::function<void(const XEvent&)>& seen) {
  XEvent event;
  while (NextEvent(display, event, deadlineNs)) {
    if (seen) seen(event);
    if (event.type != MapNotify || event.xmap.event != DefaultRootWindow(display)) continue;
    XWindowAttributes mapped{};
    if (XGetWindowAttributes(display, event.xmap.window, &mapped) != 0 &&
        mapped.c_class == InputOutput && mapped.map_state == IsViewable) {
      if (attributes != nullptr) *attributes = mapped;
      return event.xmap.window;
    }
  }
  return 0;
}
