// Benchmarks: the X clients' wait for their next X event, with a deadline, and for the window of
// the program they started.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <functional>

// Waits for the next X event up to `deadlineNs` (CLOCK_MONOTONIC); false on time-out.
bool NextEvent(Display* display, XEvent& event, uint64_t deadlineNs);

// Waits up to `deadlineNs` for the program's window: the first InputOutput window mapped on the
// root (whose SubstructureNotify the caller selects) that is viewable; 0 on time-out. When given,
// `attributes` receives that window's attributes, and `seen` is handed every event taken, the
// window's map included.
Window WaitForMappedWindow(Display* display, uint64_t deadlineNs,
                           XWindowAttributes* attributes = nullptr,
                           const std::function<void(const XEvent&)>& seen = nullptr);
