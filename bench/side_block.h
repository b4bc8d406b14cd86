// Benchmarks: one block of the side-by-side bench: a program started fresh in the shared X
// server, its first picture awaited, the pointer played along one state's path for a fixed
// number of frame periods while the CPU time of the program and of the X server is read, then
// the program ended with SIGTERM.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bench/pointer_paths.h"
#include "bench/x_session.h"
#include "kit/base/kit_geometry.h"

struct BlockPlan {
  std::string program;  // path of the executable, started without arguments
  std::string folder;   // its current directory
  pid_t serverPid = 0;  // the X server, whose CPU time is counted beside the program's
  PointerState state = PointerState::Idle;
  std::vector<KitPoint> corners;
  uint64_t warmUpMs = 500;  // after the first picture, before the measured window
  uint64_t frames = 150;    // frame periods in the measured window
  uint64_t framePeriodNs = 1000000000u / 60;
  // Run, when set, just before and just after the measured window (a tracer attached to the
  // program); `settleMs` passes between the first and the window.
  std::function<void(pid_t program)> beforeWindow;
  std::function<void(pid_t program)> afterWindow;
  uint64_t settleMs = 0;
};

struct BlockResult {
  bool ok = false;
  std::string failure;
  double mappedMs = 0;        // exec to the window mapped
  double firstPictureMs = 0;  // exec to the first drawing on the screen
  double windowStartMs = 0;   // exec to the start of the measured window
  uint64_t wallNs = 0;        // of the measured window
  uint64_t programCpuNs = 0;  // all threads, in the window
  uint64_t serverCpuNs = 0;
  DamageTally drawn;          // what reached the screen in the window
  uint64_t peakRssBytes = 0;  // the program's, at its end
  int exitStatus = -1;
};

BlockResult RunBlock(CXSession& x, const BlockPlan& plan);
