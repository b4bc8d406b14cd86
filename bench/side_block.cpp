// Benchmarks: one side-by-side block.
#include "bench/side_block.h"

#include <signal.h>
#include <sys/wait.h>

#include <ctime>

#include "bench/monotonic_time.h"
#include "bench/process_usage.h"
#include "bench/program_process.h"

namespace {

// Starts a program, waits for its window and first picture, then plays the pointer path while CPU
// counters are read at both ends of a fixed window. Once the fork has succeeded, each way out goes
// through EndProgram, so no child outlives its block. The order of the readings matters: memory
// has to be read while the process still exists.
constexpr uint64_t kGiveUpNs = 10'000'000'000u;
constexpr uint64_t kNsPerMs = 1'000'000u;

// Ends the program with SIGTERM (SIGKILL after 5 s); its exit status, 128 + signal if killed.
int EndProgram(pid_t pid) {
  kill(pid, SIGTERM);
  const uint64_t deadline = MonotonicNowNs() + 5000 * kNsPerMs;
  int status = 0;
  // waitpid returns 0 while the child is still running, so this polls about every 2 ms until it
  // exits or the limit passes.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (MonotonicNowNs() > deadline) {
      kill(pid, SIGKILL);
      // Collects the killed child, so no zombie stays behind and `status` is filled in for the
      // line below.
      waitpid(pid, &status, 0);
      break;
    }
    const timespec pause{0, 2'000'000};
    nanosleep(&pause, nullptr);
  }
  // A program ended by SIGKILL (9) gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

BlockResult RunBlock(CXSession& x, const BlockPlan& plan) {
  BlockResult result;
  x.Drain();
  const uint64_t startNs = MonotonicNowNs();
  const pid_t pid = StartProgram(plan.program.c_str(), plan.folder.c_str());
  if (pid < 0) {
    result.failure = "fork failed";
    return result;
  }
  // Both waits share this limit: the first drawing gets only the time that mapping the window left
  // over.
  const uint64_t deadline = startNs + kGiveUpNs;
  const Window window = x.WaitForMappedWindow(deadline);
  const uint64_t mappedNs = MonotonicNowNs();
  const uint64_t firstNs = window != 0 ? x.WaitForFirstDrawing(deadline) : 0;
  if (window == 0 || firstNs == 0) {
    result.failure = window == 0 ? "no window was mapped" : "the window showed nothing";
    result.exitStatus = EndProgram(pid);
    return result;
  }
  result.mappedMs = MsBetween(startNs, mappedNs);
  result.firstPictureMs = MsBetween(startNs, firstNs);

  const KitPoint origin = x.ClientOrigin(window);
  const CPointerPath path(plan.state, plan.corners, x.ClientSize(window));
  x.FocusWindow(window);
  PointerStep now = path.At(0);
  now.held = false;  // the drag's press comes with the window's first frame
  x.MovePointer(origin, now.at);
  // Counted from the first picture, so the setup calls above do not lengthen the warm-up.
  SleepUntilNs(firstNs + plan.warmUpMs * kNsPerMs);
  if (plan.beforeWindow) {
    plan.beforeWindow(pid);
    SleepUntilNs(MonotonicNowNs() + plan.settleMs * kNsPerMs);
  }

  // The result is dropped on purpose: what was drawn before the window must not count in it.
  x.TakeTally();
  const uint64_t windowNs = MonotonicNowNs();
  const uint64_t cpu0 = ProcessCpuNsOf(pid);
  const uint64_t server0 = ProcessCpuNsOf(plan.serverPid);
  for (uint64_t step = 0; step < plan.frames; ++step) {
    // Each frame's time is computed from the window's start, so a late wake-up does not push back
    // the frames after it.
    SleepUntilNs(windowNs + step * plan.framePeriodNs);
    const PointerStep next = path.At(step);
    // Only changes are sent, so an idle pointer causes no input in the window.
    if (next.at.x != now.at.x || next.at.y != now.at.y) x.MovePointer(origin, next.at);
    if (next.held != now.held) x.SetLeftButton(next.held);
    now = next;
    const DamageTally drawn = x.TakeTally();
    result.drawn.rectangles += drawn.rectangles;
    result.drawn.pixels += drawn.pixels;
  }
  // The loop ends at the start of the last frame; this lets that frame have its full period before
  // the counters are read.
  SleepUntilNs(windowNs + plan.frames * plan.framePeriodNs);
  const uint64_t cpu1 = ProcessCpuNsOf(pid);
  const uint64_t server1 = ProcessCpuNsOf(plan.serverPid);
  const uint64_t endNs = MonotonicNowNs();
  const DamageTally last = x.TakeTally();
  result.drawn.rectangles += last.rectangles;
  result.drawn.pixels += last.pixels;
  if (plan.afterWindow) plan.afterWindow(pid);

  // The window may end in mid-drag, and a button left down would carry over into the next block on
  // the same server.
  if (now.held) x.SetLeftButton(false);
  result.windowStartMs = MsBetween(startNs, windowNs);
  result.wallNs = endNs - windowNs;
  result.programCpuNs = cpu1 - cpu0;
  result.serverCpuNs = server1 - server0;
  // Has to come before EndProgram, since the /proc entry vanishes once the child is collected.
  result.peakRssBytes = PeakRssBytesOf(pid);
  result.exitStatus = EndProgram(pid);
  // A first reading of 0 means unreadable. The program must also answer SIGTERM with exit status
  // 0, or the block fails.
  result.ok = cpu0 != 0 && server0 != 0 && result.exitStatus == 0;
  if (!result.ok) {
    result.failure = result.exitStatus != 0
                         ? "exit status " + std::to_string(result.exitStatus)
                         : "CPU time unreadable";
  }
  return result;
}
