// Benchmarks: the X clients' wait for their next X event.
#include "bench/x_events.h"

#include <poll.h>

#include "bench/monotonic_time.h"

bool NextEvent(Display* display, XEvent& event, uint64_t deadlineNs) {
  while (XPending(display) == 0) {
    const uint64_t now = MonotonicNowNs();
    if (now >= deadlineNs) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>((deadlineNs - now) / 1000000u) + 1);
  }
  XNextEvent(display, &event);
  return true;
}
