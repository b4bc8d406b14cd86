// Benchmarks: the X clients' wait for their next X event, with a deadline.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>

// Waits for the next X event up to `deadlineNs` (CLOCK_MONOTONIC); false on time-out.
bool NextEvent(Display* display, XEvent& event, uint64_t deadlineNs);
