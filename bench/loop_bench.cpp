// Benchmarks: the whole-loop figures, run under X11 with the real SDL backend and scripted input.
//
//   mekuri_bench_loop frame-cost [--pairs N]   CPU time per drawn frame of the program's loop with
//                                              its scene and a drag, against a bare loop that only
//                                              fills the window's buffer and presents it whole, in
//                                              alternating blocks
//   mekuri_bench_loop pacing [--frames N]      the program itself at the configured rate: error
//                                              of each frame's start against the frame-rate
//                                              timer's schedule, skipped frames, CPU share, peak
//                                              resident memory
//   mekuri_bench_loop soak [--frames N]        the program itself with random input, as fast as
//                                              it runs (the folder's config.ini should say FPS 0):
//                                              resident memory early and at the end
//
// Run in a folder that holds the program's Resource/. Figures go to standard output (see
// figure_report.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_backend.h"
#include "bench/bench_session.h"
#include "bench/corner_points.h"
#include "bench/drag_script.h"
#include "bench/figure_report.h"
#include "bench/frame_lengths.h"
#include "bench/process_usage.h"
#include "bench/program_module.h"
#include "bench/random_input.h"
#include "bench/recording_clock.h"
#include "bench/sample_stats.h"
#include "kit/process/win_main.h"

namespace {

constexpr double kNsPerMs = 1e6;
constexpr double kMB = 1e6;

// The value of `--name` among the arguments, or `fallback`.
uint64_t Option(int argc, char** argv, const char* name, uint64_t fallback) {
  for (int i = 2; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return std::strtoull(argv[i + 1], nullptr, 10);
  }
  return fallback;
}

// Runs the program's own entry in this process, as its main does.
int RunProgram() {
  char commandLine[] = "";
  return WinMain(ProgramModule(), nullptr, commandLine, SW_SHOWDEFAULT);
}

// --- frame cost ---

struct BlockCost {
  double cpuSeconds = 0;
  double wallSeconds = 0;
};

template <typename Pass>
BlockCost TimeBlock(uint64_t passes, Pass pass) {
  const double cpu0 = ProcessCpuSeconds();
  const uint64_t wall0 = MonotonicNowNs();
  for (uint64_t i = 0; i < passes; ++i) pass();
  BlockCost cost;
  cost.cpuSeconds = ProcessCpuSeconds() - cpu0;
  cost.wallSeconds = static_cast<double>(MonotonicNowNs() - wall0) / 1e9;
  return cost;
}

int FrameCost(uint64_t pairs) {
  CBenchBackend backend;
  CBenchSession session(0);
  if (!session.IsUp()) {
    ReportNote("frame-cost: the program's window could not be made");
    return 1;
  }
  CDragScript drag(ReadCornerPoints());
  backend.SetPassHook([&](uint64_t pass) { drag.Step(backend, pass); });
  const uint64_t block = drag.RoundLength();  // each program block runs whole drag rounds

  // Warm-up: the first pass makes and starts the scene (its images load there).
  for (uint64_t i = 0; i < 2 * block; ++i) session.RunProgramPass();
  for (uint64_t i = 0; i < block; ++i) session.RunBarePass();

  std::vector<double> ratios;
  double programCpu = 0;
  double bareCpu = 0;
  double programWall = 0;
  double bareWall = 0;
  const uint64_t shown0 = backend.FramesShown();
  uint64_t programPasses = 0;
  for (uint64_t pair = 0; pair < pairs; ++pair) {
    BlockCost program;
    BlockCost bare;
    // Alternating which goes first cancels a steady drift of the machine.
    const auto runProgram = [&] {
      program = TimeBlock(block, [&] { session.RunProgramPass(); });
    };
    const auto runBare = [&] { bare = TimeBlock(block, [&] { session.RunBarePass(); }); };
    if (pair % 2 == 0) {
      runProgram();
      runBare();
    } else {
      runBare();
      runProgram();
    }
    programPasses += block;
    ratios.push_back(program.cpuSeconds / bare.cpuSeconds);
    programCpu += program.cpuSeconds;
    bareCpu += bare.cpuSeconds;
    programWall += program.wallSeconds;
    bareWall += bare.wallSeconds;
  }
  const double frames = static_cast<double>(pairs * block);
  const uint64_t drawn = backend.FramesShown() - shown0;
  ReportNote("frame-cost: " + std::to_string(pairs) + " pairs of blocks of " +
             std::to_string(block) + " passes; program passes drawn: " + std::to_string(drawn) +
             " of " + std::to_string(programPasses));
  ReportFigure("1", "frame CPU, program / bare loop (median of block pairs)", Median(ratios), "x",
               TargetKind::AtMost, 1.15);
  ReportInfo("1", "frame CPU, program / bare loop (all blocks)", programCpu / bareCpu, "x");
  ReportInfo("1", "frame CPU, program loop", programCpu / frames * 1e6, "us");
  ReportInfo("1", "frame CPU, bare loop", bareCpu / frames * 1e6, "us");
  ReportInfo("1", "frame wall time, program loop", programWall / frames * 1e6, "us");
  ReportInfo("1", "frame wall time, bare loop", bareWall / frames * 1e6, "us");

  // Where a program pass spends its CPU time, over one more round of the drag.
  PassSteps steps;
  for (uint64_t i = 0; i < block; ++i) session.RunProgramPass(steps);
  for (int step = 0; step < PassSteps::StepCount; ++step) {
    ReportInfo("1", std::string("program pass: ") + PassSteps::Name(step),
               static_cast<double>(steps.cpuNs[step]) / static_cast<double>(steps.passes) / 1e3,
               "us");
  }
  return 0;
}

// --- pacing ---

struct PassRecord {
  uint64_t startNs = 0;
  uint64_t sleeps = 0;        // sleeps of the frame wait so far
  uint64_t deadlineNs = 0;    // of the last of them
  uint64_t shown = 0;         // frames shown before this pass
  uint64_t activations = 0;   // activations seen so far, this pass's pump included
  double cpuSeconds = 0;
};

// Whether pass k presented its frame (sending what changed, if anything), or would have but for
// an activation seen in its pump (the first present after one shows nothing).
bool Presented(const std::vector<PassRecord>& passes, uint64_t k) {
  const uint64_t activatedBefore = k == 0 ? 0 : passes[k - 1].activations;
  return passes[k + 1].shown != passes[k].shown || passes[k].activations != activatedBefore;
}

int Pacing(uint64_t frames, uint64_t warmUp) {
  CBenchBackend backend;
  CRecordingClock clock;
  CDragScript drag(ReadCornerPoints());
  std::vector<PassRecord> passes;
  passes.reserve(frames + warmUp + 2);
  backend.SetPassHook([&](uint64_t pass) {
    PassRecord record;
    record.startNs = MonotonicNowNs();
    record.sleeps = clock.SleepCount();
    record.deadlineNs = clock.LastSleep().deadlineNs;
    record.shown = backend.FramesShown();
    record.activations = backend.Activations();
    record.cpuSeconds = RusageCpuSeconds();
    passes.push_back(record);
    drag.Step(backend, pass);
    if (pass == warmUp + frames) backend.RequestClose();
  });
  const int status = RunProgram();
  if (passes.size() < warmUp + frames + 1) {
    ReportNote("pacing: the program ran only " + std::to_string(passes.size()) + " passes");
    return 1;
  }

  // Pass k (from 0) is the k-th frame wait since the frame rate was set. A pass that slept
  // started against its deadline; one that did not is late against the schedule point that the
  // timer's grid gives it (the previous one plus this frame's length).
  CFrameLengths lengths(60);
  std::vector<double> errorsMs;
  uint64_t lateFrames = 0;
  uint64_t skipped = 0;
  bool anchored = false;
  uint64_t scheduleNs = 0;
  for (uint64_t k = 0; k + 1 < passes.size(); ++k) {
    const PassRecord& now = passes[k];
    const uint64_t lengthNs = static_cast<uint64_t>(lengths.Next()) * 1000000u;
    const uint64_t sleepsBefore = k == 0 ? 0 : passes[k - 1].sleeps;
    const bool slept = now.sleeps != sleepsBefore;
    double errorMs = 0;
    if (slept) {
      scheduleNs = now.deadlineNs;
      anchored = true;
      errorMs = static_cast<double>(now.startNs - now.deadlineNs) / kNsPerMs;
    } else if (anchored) {
      scheduleNs += lengthNs;
      errorMs = now.startNs >= scheduleNs ? static_cast<double>(now.startNs - scheduleNs) / kNsPerMs
                                          : 0.0;
      if (errorMs >= 250.0) scheduleNs = now.startNs;  // the timer forgets such a lateness
    }
    if (k < warmUp) continue;
    if (!slept) ++lateFrames;
    errorsMs.push_back(errorMs);
    if (!Presented(passes, k)) ++skipped;
  }
  const PassRecord& first = passes[warmUp];
  const PassRecord& last = passes[warmUp + frames];
  const double wallSeconds = static_cast<double>(last.startNs - first.startNs) / 1e9;
  const double cpuShare = (last.cpuSeconds - first.cpuSeconds) / wallSeconds * 100.0;

  uint64_t startupSkipped = 0;
  for (uint64_t k = 0; k < warmUp; ++k) {
    if (!Presented(passes, k)) ++startupSkipped;
  }
  ReportNote("pacing: " + std::to_string(frames) + " frames at 60 fps after " +
             std::to_string(warmUp) + " frames of start-up, " + std::to_string(wallSeconds) +
             " s; frames that found no time to wait: " + std::to_string(lateFrames) +
             "; exit status " + std::to_string(status));
  ReportFigure("3", "frame start error, median", Median(errorsMs), "ms", TargetKind::AtMost, 0.25);
  ReportFigure("3", "frame start error, p99", Quantile(errorsMs, 0.99), "ms", TargetKind::AtMost,
               0.5);
  ReportInfo("3", "frame start error, max", Maximum(errorsMs), "ms");
  ReportFigure("3", "skipped frames", static_cast<double>(skipped), "frames", TargetKind::AtMost,
               0);
  ReportInfo("3", "skipped frames in the first second (scene start)",
             static_cast<double>(startupSkipped), "frames");
  ReportFigure("3", "CPU share at 60 fps (getrusage)", cpuShare, "% of a core",
               TargetKind::AtMost, 3.0);
  ReportInfo("5", "peak RSS, in-process run of the same 10 s with a drag",
             static_cast<double>(PeakRssBytes()) / kMB, "MB");
  return status;
}

// --- soak ---

int Soak(uint64_t frames, uint64_t early) {
  CBenchBackend backend;
  CRandomInput input(ReadCornerPoints(), 20240613u);
  uint64_t rssEarly = 0;
  uint64_t rssEnd = 0;
  double cpuEarly = 0;
  double cpuEnd = 0;
  uint64_t wallEarly = 0;
  uint64_t wallEnd = 0;
  backend.SetPassHook([&](uint64_t pass) {
    input.Step(backend, pass);
    if (pass == early) {
      rssEarly = CurrentRssBytes();
      cpuEarly = ProcessCpuSeconds();
      wallEarly = MonotonicNowNs();
    }
    if (pass == frames) {
      rssEnd = CurrentRssBytes();
      cpuEnd = ProcessCpuSeconds();
      wallEnd = MonotonicNowNs();
      backend.RequestClose();
    }
  });
  const int status = RunProgram();
  if (backend.Passes() < frames + 1 || early >= frames) {
    ReportNote("soak: the program ran only " + std::to_string(backend.Passes()) + " passes");
    return 1;
  }
  const double measured = static_cast<double>(frames - early);
  ReportNote("soak: " + std::to_string(frames) + " unpaced frames with random input, " +
             std::to_string(backend.Presents()) + " presented; exit status " +
             std::to_string(status));
  ReportInfo("5", "RSS after " + std::to_string(early) + " frames",
             static_cast<double>(rssEarly) / kMB, "MB");
  ReportInfo("5", "RSS after " + std::to_string(frames) + " frames",
             static_cast<double>(rssEnd) / kMB, "MB");
  ReportFigure("5", "RSS growth over the soak",
               (static_cast<double>(rssEnd) - static_cast<double>(rssEarly)) / kMB, "MB",
               TargetKind::LessThan, 1.0);
  ReportInfo("1", "frame CPU, the program's own loop unpaced (soak)",
             (cpuEnd - cpuEarly) / measured * 1e6, "us");
  ReportInfo("1", "frame wall time, the program's own loop unpaced (soak)",
             static_cast<double>(wallEnd - wallEarly) / measured / 1e3, "us");
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "frame-cost") return FrameCost(Option(argc, argv, "--pairs", 20));
  if (mode == "pacing") {
    return Pacing(Option(argc, argv, "--frames", 600), Option(argc, argv, "--warm-up", 60));
  }
  if (mode == "soak") {
    return Soak(Option(argc, argv, "--frames", 100000), Option(argc, argv, "--early", 1000));
  }
  std::fprintf(stderr, "usage: %s frame-cost|pacing|soak [--pairs N] [--frames N]\n", argv[0]);
  return 2;
}
