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
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bench/corner_points.h"
#include "bench/figure_report.h"
#include "bench/pointer_paths.h"
#include "bench/sample_stats.h"
#include "bench/side_block.h"
#include "bench/syscall_trace.h"
#include "bench/x_session.h"
#include "kit/settings/key_value_store.h"

namespace {

constexpr double kMB = 1e6;
// The eyes' first blink, after the scene's start (which follows the first picture closely).
constexpr double kFirstBlinkMs = 5000.0;

const char* StringOption(int argc, char** argv, const char* name, const char* fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  }
  return fallback;
}

uint64_t NumberOption(int argc, char** argv, const char* name, uint64_t fallback) {
  const char* text = StringOption(argc, argv, name, nullptr);
  return text == nullptr ? fallback : std::strtoull(text, nullptr, 10);
}

enum Subject { Program, Bare, SubjectCount };
const char* const kSubjectNames[SubjectCount] = {"program", "bare loop"};

struct Pair {
  BlockResult of[SubjectCount];
};

double CpuShare(uint64_t cpuNs, uint64_t wallNs) {
  return wallNs == 0 ? 0.0 : static_cast<double>(cpuNs) / static_cast<double>(wallNs);
}

std::string Join(const std::vector<double>& values) {
  std::string text;
  for (double value : values) {
    char one[32];
    std::snprintf(one, sizeof one, "%s%.2f", text.empty() ? "" : " ", value);
    text += one;
  }
  return text;
}

std::vector<double> Percent(const std::vector<double>& shares) {
  std::vector<double> percent;
  for (double share : shares) percent.push_back(share * 100.0);
  return percent;
}

// A ratio over the pairs: its median as the figure (with a target, if any), its lowest and
// highest pair beside it, every pair in a note.
void ReportRatio(const std::string& name, const std::vector<double>& ratios, bool targeted,
                 double target) {
  ReportFigure("6", name + " (median of pairs)", Median(ratios), "x",
               targeted ? TargetKind::AtMost : TargetKind::Info, target);
  ReportInfo("6", name + ", lowest pair", Minimum(ratios), "x");
  ReportInfo("6", name + ", highest pair", Maximum(ratios), "x");
  ReportNote(name + ", each pair: " + Join(ratios));
}

class CBench {
 public:
  CBench(CXSession& x, BlockPlan base, std::string paths[SubjectCount])
      : x_(x), base_(std::move(base)) {
    for (int s = 0; s < SubjectCount; ++s) paths_[s] = paths[s];
  }

  BlockResult Run(Subject subject, PointerState state, BlockPlan plan) {
    plan.program = paths_[subject];
    plan.state = state;
    BlockResult result = RunBlock(x_, plan);
    if (!result.ok) {
      ++failures_;
      ReportNote(std::string("side-by-side: ") + PointerStateName(state) + ", " +
                 kSubjectNames[subject] + ": " + result.failure);
    }
    return result;
  }
  BlockResult Run(Subject subject, PointerState state) { return Run(subject, state, base_); }

  const BlockPlan& Base() const { return base_; }
  int Failures() const { return failures_; }

 private:
  CXSession& x_;
  BlockPlan base_;
  std::string paths_[SubjectCount];
  int failures_ = 0;
};

void ReportCpu(PointerState state, const std::vector<Pair>& pairs, double frameUs) {
  const std::string name = PointerStateName(state);
  std::vector<double> cpu[SubjectCount];
  std::vector<double> server[SubjectCount];
  std::vector<double> rectangles[SubjectCount];
  std::vector<double> pixels[SubjectCount];
  std::vector<double> programRatio;
  std::vector<double> serverRatio;
  std::vector<double> bothRatio;
  for (const Pair& pair : pairs) {
    if (!pair.of[Program].ok || !pair.of[Bare].ok) continue;
    double share[SubjectCount];
    double serverShare[SubjectCount];
    for (int s = 0; s < SubjectCount; ++s) {
      const BlockResult& block = pair.of[s];
      share[s] = CpuShare(block.programCpuNs, block.wallNs);
      serverShare[s] = CpuShare(block.serverCpuNs, block.wallNs);
      cpu[s].push_back(share[s]);
      server[s].push_back(serverShare[s]);
      const double periods = static_cast<double>(block.wallNs) / (frameUs * 1e3);
      rectangles[s].push_back(static_cast<double>(block.drawn.rectangles) / periods);
      pixels[s].push_back(static_cast<double>(block.drawn.pixels) / periods);
    }
    programRatio.push_back(share[Program] / share[Bare]);
    serverRatio.push_back(serverShare[Program] / serverShare[Bare]);
    bothRatio.push_back((share[Program] + serverShare[Program]) /
                        (share[Bare] + serverShare[Bare]));
  }
  if (programRatio.empty()) return;
  const double target = state == PointerState::Idle ? 0.30
                        : state == PointerState::Hover ? 0.60
                                                       : 1.0;
  ReportRatio(name + ": CPU, program / bare loop", programRatio, true, target);
  ReportRatio(name + ": X server CPU, program's / bare loop's", serverRatio,
              state == PointerState::Idle, 0.30);
  ReportFigure("6", name + ": CPU and X server CPU, program / bare loop (median of pairs)",
               Median(bothRatio), "x", TargetKind::Info, 0);
  for (int s = 0; s < SubjectCount; ++s) {
    const std::string who = kSubjectNames[s];
    ReportInfo("6", name + ": CPU per frame period, " + who, Median(cpu[s]) * frameUs, "us");
    ReportInfo("6", name + ": X server CPU per frame period, " + who + "'s",
               Median(server[s]) * frameUs, "us");
    ReportInfo("6", name + ": pixels sent per frame period, " + who, Median(pixels[s]),
               "pixels");
    ReportNote(name + ", " + who + ": CPU % of a core per block: " + Join(Percent(cpu[s])) +
               "; X server: " + Join(Percent(server[s])) +
               "; drawings per frame period: " + Join(rectangles[s]));
  }
}

void ReportStartAndMemory(const std::vector<Pair>& all) {
  std::vector<double> ratio;
  std::vector<double> first[SubjectCount];
  std::vector<double> mapped[SubjectCount];
  double peak[SubjectCount] = {0, 0};
  for (const Pair& pair : all) {
    if (!pair.of[Program].ok || !pair.of[Bare].ok) continue;
    for (int s = 0; s < SubjectCount; ++s) {
      first[s].push_back(pair.of[s].firstPictureMs);
      mapped[s].push_back(pair.of[s].mappedMs);
      peak[s] = std::max(peak[s], static_cast<double>(pair.of[s].peakRssBytes) / kMB);
    }
    ratio.push_back(pair.of[Program].firstPictureMs / pair.of[Bare].firstPictureMs);
  }
  if (ratio.empty()) return;
  ReportFigure("4", "start to the first picture, program / bare loop (median of pairs)",
               Median(ratio), "x", TargetKind::AtMost, 1.4);
  ReportInfo("4", "start to the first picture, program / bare loop, lowest pair",
             Minimum(ratio), "x");
  ReportInfo("4", "start to the first picture, program / bare loop, highest pair",
             Maximum(ratio), "x");
  for (int s = 0; s < SubjectCount; ++s) {
    const std::string who = kSubjectNames[s];
    ReportInfo("4", "start to the first picture, " + who + ", median", Median(first[s]), "ms");
    ReportInfo("4", "start to the window mapped, " + who + ", median", Median(mapped[s]), "ms");
  }
  ReportFigure("5", "peak RSS of the program, largest of the side-by-side runs", peak[Program],
               "MB", TargetKind::AtMost, 40.0);
  ReportInfo("5", "peak RSS of the bare loop, largest of the side-by-side runs", peak[Bare], "MB");
}

// Per state, one block of each under strace: system calls per frame period.
void TraceSyscalls(CBench& bench, uint64_t frames, const std::string& work, double frameUs) {
  for (PointerState state : kPointerStates) {
    const std::string name = PointerStateName(state);
    double perFrame[SubjectCount] = {0, 0};
    for (int s = 0; s < SubjectCount; ++s) {
      CSyscallTrace trace;
      SyscallLog log;
      const std::string path = work + "/strace-" + name + "-" + std::to_string(s) + ".log";
      BlockPlan plan = bench.Base();
      plan.frames = frames;
      plan.settleMs = 300;
      bool started = false;
      plan.beforeWindow = [&](pid_t pid) { started = trace.Start(pid, path); };
      plan.afterWindow = [&](pid_t) { log = trace.Stop(); };
      const BlockResult block = bench.Run(static_cast<Subject>(s), state, plan);
      if (!block.ok || !started || log.calls == 0) {
        ReportNote("side-by-side: " + name + ", " + kSubjectNames[s] + ": strace gave nothing");
        continue;
      }
      const double periods = log.spanSeconds * 1e6 / frameUs;
      perFrame[s] = static_cast<double>(log.calls) / periods;
      std::vector<std::pair<uint64_t, std::string>> byCount;
      for (const auto& entry : log.byName) byCount.push_back({entry.second.calls, entry.first});
      std::sort(byCount.rbegin(), byCount.rend());
      std::string calls;
      for (const auto& entry : byCount) {
        char one[96];
        const SyscallCount& count = log.byName[entry.second];
        std::snprintf(one, sizeof one, "%s%s %.2f", calls.empty() ? "" : ", ",
                      entry.second.c_str(), static_cast<double>(count.calls) / periods);
        calls += one;
        if (count.failures != 0) {
          std::snprintf(one, sizeof one, " (%.2f failed)",
                        static_cast<double>(count.failures) / periods);
          calls += one;
        }
      }
      ReportNote(name + ", " + kSubjectNames[s] + ": system calls per frame period: " + calls);
      ReportInfo("7", name + ": system calls per frame period, " + kSubjectNames[s],
                 perFrame[s], "calls");
      if (s == Program) {
        const auto accepted = log.byName.find("accept4");
        const auto plain = log.byName.find("accept");
        double accepts = 0;
        if (accepted != log.byName.end()) accepts += static_cast<double>(accepted->second.calls);
        if (plain != log.byName.end()) accepts += static_cast<double>(plain->second.calls);
        ReportInfo("7", name + ": accept calls per frame period, program", accepts / periods,
                   "calls");
      }
    }
    if (perFrame[Program] > 0 && perFrame[Bare] > 0) {
      ReportInfo("7", name + ": system calls per frame period, program / bare loop",
                 perFrame[Program] / perFrame[Bare], "x");
    }
  }
}

// Starts `perf record` of every thread of `pid` in the background; its pid. Sampled often (a
// process at 3 % of a core gives few samples) with DWARF call chains (neither the program's
// release build nor the X server keeps frame pointers).
pid_t StartPerf(pid_t pid, const std::string& output) {
  const pid_t perf = fork();
  if (perf == 0) {
    const std::string target = std::to_string(pid);
    execlp("perf", "perf", "record", "-q", "-F", "15000", "--call-graph", "dwarf,16384", "-p",
           target.c_str(), "-o", output.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return perf;
}

void StopPerf(pid_t perf) {
  if (perf <= 0) return;
  kill(perf, SIGINT);
  int status = 0;
  waitpid(perf, &status, 0);
}

void Profile(CBench& bench, const std::string& folder, pid_t serverPid) {
  for (PointerState state : kPointerStates) {
    for (int s = 0; s < SubjectCount; ++s) {
      const std::string stem = folder + "/" + PointerStateName(state) + "-" +
                               (s == Program ? "program" : "bare");
      pid_t programPerf = 0;
      pid_t serverPerf = 0;
      BlockPlan plan = bench.Base();
      plan.settleMs = 500;
      plan.beforeWindow = [&](pid_t pid) {
        programPerf = StartPerf(pid, stem + ".perf.data");
        serverPerf = StartPerf(serverPid, stem + "-xserver.perf.data");
      };
      plan.afterWindow = [&](pid_t) {
        StopPerf(programPerf);
        StopPerf(serverPerf);
      };
      bench.Run(static_cast<Subject>(s), state, plan);
    }
  }
  ReportNote("side-by-side: profiles left in " + folder);
}

}  // namespace

int main(int argc, char** argv) {
  std::string paths[SubjectCount] = {StringOption(argc, argv, "--program", ""),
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
  CBench bench(x, base, paths);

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
