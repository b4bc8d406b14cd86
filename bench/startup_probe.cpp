// Benchmarks: the start-up and memory figures of the real program, measured from outside.
//
//   mekuri_bench_startup --program PATH --folder DIR [--runs N] [--hold-ms MS]
//
// Each run starts the program (current directory DIR) and times, from just before the exec, the
// moment its window is mapped and the moment the window first shows a picture (any pixel of two
// sample rows no longer black; the server is started with a black root, so an unpainted window is
// black). Then it ends the program with SIGTERM and expects exit status 0. The last run is held
// for MS ms while the pointer is moved over the window, and the program's peak resident memory
// (VmHWM) is read before the end. An X11 client of its own; needs DISPLAY.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "bench/command_options.h"
#include "bench/figure_report.h"
#include "bench/monotonic_time.h"
#include "bench/process_usage.h"
#include "bench/program_process.h"
#include "bench/sample_stats.h"
#include "bench/x_events.h"

namespace {

constexpr uint64_t kGiveUpNs = 10'000'000'000u;

// X errors are expected while a window is still being set up (an image of a window that is not
// viewable yet); they count as "not painted yet" rather than ending the probe.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Whether row `y` of the window holds a pixel that is not black.
bool RowIsPainted(Display* display, Window window, int width, int y) {
  XImage* row = XGetImage(display, window, 0, y, static_cast<unsigned>(width), 1, AllPlanes,
                          ZPixmap);
  if (row == nullptr) return false;
  bool painted = false;
  for (int x = 0; x < width && !painted; ++x) painted = (XGetPixel(row, x, 0) & 0xFFFFFFu) != 0;
  XDestroyImage(row);
  return painted;
}

// Moves the pointer around the window's lower right quarter, over the sheet's corner, for `ms`.
void MovePointerFor(Display* display, Window window, int width, int height, uint64_t ms) {
  const uint64_t end = MonotonicNowNs() + ms * 1000000u;
  for (int step = 0; MonotonicNowNs() < end; ++step) {
    const double angle = step * 0.05;
    const int x = width * 3 / 4 + static_cast<int>(std::lround(width / 5.0 * std::cos(angle)));
    const int y = height * 3 / 5 + static_cast<int>(std::lround(height / 4.0 * std::sin(angle)));
    XWarpPointer(display, None, window, 0, 0, 0, 0, x, y);
    XFlush(display);
    const timespec pause{0, 8'000'000};
    nanosleep(&pause, nullptr);
  }
}

struct RunResult {
  bool ok = false;
  double mappedMs = 0;
  double paintedMs = 0;
  uint64_t peakRss = 0;
  int exitStatus = -1;
};

RunResult RunOnce(Display* display, const char* program, const char* folder, uint64_t holdMs) {
  RunResult result;
  XSync(display, False);
  XEvent event;
  while (XPending(display) != 0) XNextEvent(display, &event);

  const uint64_t startNs = MonotonicNowNs();
  const pid_t pid = StartProgram(program, folder);
  if (pid < 0) return result;

  const uint64_t deadline = startNs + kGiveUpNs;
  XWindowAttributes attributes{};
  const Window window = WaitForMappedWindow(display, deadline, &attributes);
  const uint64_t mappedNs = MonotonicNowNs();
  const int width = attributes.width;
  const int height = attributes.height;
  if (window != 0) {
    bool painted = false;
    while (!painted && MonotonicNowNs() < deadline) {
      painted = RowIsPainted(display, window, width, height / 2) ||
                RowIsPainted(display, window, width, height / 4);
      if (!painted) {
        const timespec pause{0, 200'000};
        nanosleep(&pause, nullptr);
      }
    }
    const uint64_t paintedNs = MonotonicNowNs();
    result.ok = painted;
    result.mappedMs = MsBetween(startNs, mappedNs);
    result.paintedMs = MsBetween(startNs, paintedNs);
    if (holdMs > 0) {
      MovePointerFor(display, window, width, height, holdMs);
      result.peakRss = PeakRssBytesOf(pid);
    }
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const char* program = StringOption(argc, argv, "--program", nullptr);
  const char* folder = StringOption(argc, argv, "--folder", ".");
  const int runs = std::atoi(StringOption(argc, argv, "--runs", "20"));
  const uint64_t holdMs = std::strtoull(StringOption(argc, argv, "--hold-ms", "10000"), nullptr, 10);
  if (program == nullptr || runs < 1) {
    std::fprintf(stderr, "usage: %s --program PATH --folder DIR [--runs N] [--hold-ms MS]\n",
                 argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    ReportNote("startup: no X display");
    return 1;
  }
  XSetErrorHandler(IgnoreXError);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

  std::vector<double> painted;
  std::vector<double> mapped;
  int failures = 0;
  uint64_t peakRss = 0;
  for (int run = 0; run < runs; ++run) {
    const RunResult result = RunOnce(display, program, folder, run == runs - 1 ? holdMs : 0);
    if (!result.ok || result.exitStatus != 0) {
      ++failures;
      ReportNote("startup: run " + std::to_string(run) + " failed (picture " +
                 (result.ok ? "shown" : "not shown") + ", exit status " +
                 std::to_string(result.exitStatus) + ")");
      continue;
    }
    painted.push_back(result.paintedMs);
    mapped.push_back(result.mappedMs);
    if (result.peakRss != 0) peakRss = result.peakRss;
  }
  XCloseDisplay(display);

  ReportNote("startup: " + std::to_string(runs) + " starts, " + std::to_string(failures) +
             " failed");
  ReportFigure("4", "start-up to the first picture, median", Median(painted), "ms",
               TargetKind::AtMost, 100.0);
  ReportInfo("4", "start-up to the first picture, max", Maximum(painted), "ms");
  ReportInfo("4", "start-up to the window mapped, median", Median(mapped), "ms");
  if (holdMs > 0) {
    ReportFigure("5", "peak RSS over a " + std::to_string(holdMs / 1000) +
                          " s run (the program, from outside)",
                 static_cast<double>(peakRss) / 1e6, "MB", TargetKind::AtMost,
                 40.0);
  }
  return failures == 0 ? 0 : 1;
}
