// Benchmarks: the real program against the bare loop, side by side in one X server.
//
//   mekuri_bench_side --program PATH --bare PATH --folder DIR --server-pid PID
//                     [--rounds N] [--frames N] [--warm-up-ms MS] [--trace-frames N]
//                     [--work DIR] [--profile DIR]
//
// Both are separate processes started fresh for every block (see side_block.h), in the folder
// DIR, against the X server of DISPLAY whose pid is PID. Each round runs, for each pointer state
// (idle, hover, drag; see pointer_paths.h), one block of the program and one of the bare loop
// back to back, the order swapped from pair to pair so that a drift of the shared machine
// cancels. Per block: the CPU time of all the program's threads and of the X server over N frame
// periods (150: 2.5 s at 60 fps), read from the scheduler's run time in /proc, and what reached
// the screen (DAMAGE); from exec to the first drawing; the peak resident memory. Figures are the
// ratios of the pairs (median, lowest, highest) and the absolute costs per frame period.
//
// Idle: each block starts with the scene, whose eyes first blink 5 s after it starts; the
// measured window ends well before that (it is checked), so idle means "between blinks". The
// frame-change bench counts the blinks apart.
//
// Then one more block of each per state under strace (its figures are the system calls per
// frame period; nothing is timed under it), logs in --work (default /tmp). With --profile, one
// more block of each per state under `perf record` of the program and of the X server, the data
// left in DIR for `perf report` (no figures).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/command_options.h"
#include "bench/corner_points.h"
#include "bench/figure_report.h"
#include "bench/pointer_paths.h"
#include "bench/side_bench.h"
#include "bench/side_report.h"
#include "bench/side_tools.h"
#include "bench/x_session.h"
#include "kit/settings/key_value_store.h"

namespace {

// The eyes' first blink, after the scene's start (which follows the first picture closely).
constexpr double kFirstBlinkMs = 5000.0;

}  // namespace

int main(int argc, char** argv) {
  const std::string paths[SubjectCount] = {StringOption(argc, argv, "--program", ""),
                                     StringOption(argc, argv, "--bare", "")};
  const std::string folder = StringOption(argc, argv, "--folder", ".");
  const pid_t serverPid = static_cast<pid_t>(NumberOption(argc, argv, "--server-pid", 0));
  const uint64_t rounds = NumberOption(argc, argv, "--rounds", 4);
  const uint64_t traceFrames = NumberOption(argc, argv, "--trace-frames", 60);
  const std::string work = StringOption(argc, argv, "--work", "/tmp");
  const char* profile = StringOption(argc, argv, "--profile", nullptr);
  if (paths[Program].empty() || paths[Bare].empty() || serverPid <= 0 || rounds < 1) {
    std::fprintf(stderr,
                 "usage: %s --program PATH --bare PATH --folder DIR --server-pid PID "
                 "[--rounds N] [--frames N] [--warm-up-ms MS] [--trace-frames N] [--work DIR] "
                 "[--profile DIR]\n",
                 argv[0]);
    return 2;
  }
  if (chdir(folder.c_str()) != 0) {
    ReportNote("side-by-side: no folder " + folder);
    return 2;
  }
  CXSession x;
  if (!x.IsUp()) {
    ReportNote("side-by-side: no X display with the XTEST and DAMAGE extensions");
    return 1;
  }

  CKeyValueStore config;
  config.ReadSettingsFile("Resource/config.ini");
  const int32_t rate = config.LookupNumber("FPS", 60);
  BlockPlan base;
  base.folder = ".";
  base.serverPid = serverPid;
  base.corners = ReadCornerPoints();
  base.frames = NumberOption(argc, argv, "--frames", 150);
  base.warmUpMs = NumberOption(argc, argv, "--warm-up-ms", 500);
  base.framePeriodNs = 1000000000u / static_cast<uint64_t>(rate > 0 ? rate : 60);
  const double frameUs = static_cast<double>(base.framePeriodNs) / 1e3;
  CSideBench bench(x, base, paths);

  std::vector<Pair> byState[3];
  std::vector<Pair> all;
  uint64_t pairNumber = 0;
  for (uint64_t round = 0; round < rounds; ++round) {
    for (PointerState state : kPointerStates) {
      Pair pair;
      const bool programFirst = pairNumber++ % 2 == 0;
      for (int turn = 0; turn < SubjectCount; ++turn) {
        const Subject subject = (turn == 0) == programFirst ? Program : Bare;
        pair.of[subject] = bench.Run(subject, state);
      }
      const double windowEndMs =
          pair.of[Program].windowStartMs + static_cast<double>(pair.of[Program].wallNs) / 1e6;
      if (state == PointerState::Idle && pair.of[Program].ok &&
          windowEndMs > pair.of[Program].firstPictureMs + kFirstBlinkMs) {
        ReportNote("side-by-side: the idle window reaches past the first blink");
      }
      byState[static_cast<int>(state)].push_back(pair);
      all.push_back(pair);
    }
  }
  ReportNote("side-by-side: " + std::to_string(rounds) + " rounds of 3 pairs of blocks, " +
             std::to_string(base.frames) + " frame periods of " + std::to_string(frameUs) +
             " us measured per block, " + std::to_string(bench.Failures()) + " blocks failed");
  for (PointerState state : kPointerStates) {
    ReportCpu(state, byState[static_cast<int>(state)], frameUs);
  }
  ReportStartAndMemory(all);
  TraceSyscalls(bench, traceFrames, work, frameUs);
  if (profile != nullptr) Profile(bench, profile, serverPid);
  return bench.Failures() == 0 ? 0 : 1;
}
