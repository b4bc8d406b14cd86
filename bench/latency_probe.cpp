// Benchmarks: the pointer's latency in the real program, measured from outside: the time from an
// XTest pointer move to the window's pixels showing the hand at the new place.
//
//   mekuri_bench_latency --program PATH --folder DIR [--moves N]
//
// Starts the program (current directory DIR) and waits for its first picture. Two places of the
// client area, away from the sheet's corner and the eyes, are taken: the hand's cell is read back
// at each with the pointer there and with the pointer at the other place. Then the pointer
// alternates between them N times, each move after a pause of random length so that the moves
// fall on every phase of the frame schedule; after each, XDamage says when the window's pixels
// change, and the hand's cell is read back until it shows the hand. The program is ended with
// SIGTERM. An X11 client of its own (XTest, XDamage); needs DISPLAY.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/command_options.h"
#include "bench/figure_report.h"
#include "bench/monotonic_time.h"
#include "bench/program_process.h"
#include "bench/sample_stats.h"
#include "bench/x_events.h"

namespace {

constexpr uint64_t kGiveUpNs = 10'000'000'000u;
constexpr uint64_t kMoveGiveUpNs = 1'000'000'000u;
// The hand's cell: the open hand is drawn with its top-left pixel at the pointer.
constexpr int kCell = 32;

// X errors are expected while the window is still being set up.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

struct Point {
  int x = 0;
  int y = 0;
};

// The pixels of the hand's cell at `at` (client pixels), row by row.
std::vector<uint32_t> CellAt(Display* display, Window window, Point at) {
  std::vector<uint32_t> pixels;
  XImage* image = XGetImage(display, window, at.x, at.y, kCell, kCell, AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  pixels.reserve(kCell * kCell);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFFu));
    }
  }
  XDestroyImage(image);
  return pixels;
}

class CProbe {
 public:
  CProbe(Display* display, Window window, int damageEvent)
      : display_(display), window_(window), damageEvent_(damageEvent) {
    Window child = 0;
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &origin_.x,
                          &origin_.y, &child);
    damage_ = XDamageCreate(display_, window_, XDamageReportNonEmpty);
    XSync(display_, False);
  }
  ~CProbe() { XDamageDestroy(display_, damage_); }

  void MoveTo(Point at) {
    XTestFakeMotionEvent(display_, -1, origin_.x + at.x, origin_.y + at.y, CurrentTime);
    XSync(display_, False);
  }

  // Waits until the cell at `at` reads `expected`, looking after every change of the window's
  // pixels; the moment it does, or 0 on time-out.
  uint64_t WaitForCell(Point at, const std::vector<uint32_t>& expected, uint64_t deadlineNs) {
    for (;;) {
      if (CellAt(display_, window_, at) == expected) return MonotonicNowNs();
      XEvent event;
      bool damaged = false;
      while (!damaged) {
        if (!NextEvent(display_, event, deadlineNs)) return 0;
        damaged = event.type == damageEvent_ + XDamageNotify;
      }
      XDamageSubtract(display_, damage_, None, None);
    }
  }

  // Reads the cell at `at` once the window has stopped changing there for a while.
  std::vector<uint32_t> SettledCell(Point at) {
    std::vector<uint32_t> last = CellAt(display_, window_, at);
    for (int stable = 0; stable < 10;) {
      SleepForMs(20);
      std::vector<uint32_t> now = CellAt(display_, window_, at);
      stable = now == last ? stable + 1 : 0;
      last = std::move(now);
    }
    return last;
  }

  void DropEvents() {
    XSync(display_, False);
    XEvent event;
    while (XPending(display_) != 0) XNextEvent(display_, &event);
    XDamageSubtract(display_, damage_, None, None);
  }

 private:
  Display* display_;
  Window window_;
  int damageEvent_;
  Damage damage_ = 0;
  Point origin_;
};

}  // namespace

int main(int argc, char** argv) {
  const char* program = StringOption(argc, argv, "--program", nullptr);
  const char* folder = StringOption(argc, argv, "--folder", ".");
  const int moves = std::atoi(StringOption(argc, argv, "--moves", "200"));
  if (program == nullptr || moves < 1) {
    std::fprintf(stderr, "usage: %s --program PATH --folder DIR [--moves N]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    ReportNote("latency: no X display");
    return 1;
  }
  int damageEvent = 0;
  int damageError = 0;
  int xtest[4] = {};
  if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
      !XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
    ReportNote("latency: the X server lacks XDamage or XTest");
    return 1;
  }
  XSetErrorHandler(IgnoreXError);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const pid_t pid = StartProgram(program, folder);
  if (pid < 0) return 1;

  std::vector<double> latencies;
  int lost = 0;
  const Window window = WaitForMappedWindow(display, MonotonicNowNs() + kGiveUpNs);
  if (window != 0) {
    CProbe probe(display, window, damageEvent);
    // Two places on the base picture, left of the cloth and above the cat.
    const Point places[2] = {{40, 40}, {140, 40}};
    std::vector<uint32_t> with[2];
    std::vector<uint32_t> without[2];
    for (int i = 0; i < 2; ++i) {
      probe.MoveTo(places[i]);
      with[i] = probe.SettledCell(places[i]);
      without[1 - i] = probe.SettledCell(places[1 - i]);
    }
    if (with[0] == without[0] || with[1] == without[1]) {
      ReportNote("latency: the hand cannot be told from the picture at the probe's places");
    } else {
      std::mt19937 random(20240601u);
      std::uniform_real_distribution<double> pause(40.0, 80.0);
      int at = 1;  // the pointer is at places[1] after the set-up
      for (int move = 0; move < moves; ++move) {
        SleepForMs(pause(random));
        probe.DropEvents();
        const int to = 1 - at;
        const uint64_t movedNs = MonotonicNowNs();
        probe.MoveTo(places[to]);
        const uint64_t shownNs = probe.WaitForCell(places[to], with[to], movedNs + kMoveGiveUpNs);
        if (shownNs == 0) {
          ++lost;
        } else {
          latencies.push_back(MsBetween(movedNs, shownNs));
        }
        at = to;
      }
    }
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  XCloseDisplay(display);

  ReportNote("latency: " + std::to_string(latencies.size()) + " moves shown, " +
             std::to_string(lost) + " never shown");
  if (latencies.empty()) return 1;
  ReportFigure("9", "pointer move to the hand shown, 60 fps: median", Median(latencies), "ms",
               TargetKind::AtMost, 12.0);
  ReportFigure("9", "pointer move to the hand shown, 60 fps: p95", Quantile(latencies, 0.95),
               "ms", TargetKind::AtMost, 18.0);
  ReportInfo("9", "pointer move to the hand shown, 60 fps: max", Maximum(latencies), "ms");
  const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return lost == 0 && ended ? 0 : 1;
}
