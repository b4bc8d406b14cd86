// Benchmarks: side-by-side blocks under strace and perf.
#include "bench/side_tools.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "bench/figure_report.h"
#include "bench/pointer_paths.h"
#include "bench/syscall_trace.h"

namespace {

// Starts `perf record` of every thread of `pid` in the background; its pid. Sampled often (a
// process at 3 % of a core gives few samples) with DWARF call chains (neither the program's
// release build nor the X server keeps frame pointers).
pid_t StartPerf(pid_t pid, const std::string& output) {
  // Three outcomes: the child goes on to become perf, the parent returns the child's pid, and a
  // failed fork gives -1, which StopPerf takes as nothing to stop.
  const pid_t perf = fork();
  if (perf == 0) {
    const std::string target = std::to_string(pid);
    execlp("perf", "perf", "record", "-q", "-F", "15000", "--call-graph", "dwarf,16384", "-p",
           target.c_str(), "-o", output.c_str(), static_cast<char*>(nullptr));
    // Reached only when the exec failed. _exit ends the child without running the exit handlers or
    // flushing the stdio buffers it copied from the bench, which would otherwise write pending
    // output twice.
    _exit(127);
  }
  return perf;
}

// SIGINT lets perf finish its recording and write out the data file, and the wait holds the caller
// until that is done and reaps the child. The check on top matters because kill with 0 or -1 would
// signal the bench's own process group or every process it may signal.
void StopPerf(pid_t perf) {
  if (perf <= 0) return;
  kill(perf, SIGINT);
  int status = 0;
  waitpid(perf, &status, 0);
}

}  // namespace

// Per state, one block of each under strace: system calls per frame period.
void TraceSyscalls(CSideBench& bench, uint64_t frames, const std::string& work, double frameUs) {
  for (PointerState state : kPointerStates) {
    const std::string name = PointerStateName(state);
    // A subject whose trace gave nothing keeps its 0, which leaves out the ratio at the end of the
    // state.
    double perFrame[SubjectCount] = {0, 0};
    for (int s = 0; s < SubjectCount; ++s) {
      CSyscallTrace trace;
      SyscallLog log;
      const std::string path = work + "/strace-" + name + "-" + std::to_string(s) + ".log";
      BlockPlan plan = bench.Base();
      plan.frames = frames;
      plan.settleMs = 300;
      bool started = false;
      // The callbacks write to locals of this iteration by reference, so Run has to call them
      // before it returns; the checks below read what they stored.
      plan.beforeWindow = [&](pid_t pid) { started = trace.Start(pid, path); };
      plan.afterWindow = [&](pid_t) { log = trace.Stop(); };
      const BlockResult block = bench.Run(static_cast<Subject>(s), state, plan);
      // Start reports only whether the fork worked. A strace that could not be executed shows up
      // here instead, as an empty log with no calls.
      if (!block.ok || !started || log.calls == 0) {
        ReportNote("side-by-side: " + name + ", " + kSubjectNames[s] + ": strace gave nothing");
        continue;
      }
      // Periods come from the time the log spans, not from the number of frames asked for. With
      // frameUs 10000, a span of 2 s is 200 periods, and 500 calls in it make 2.5 per period.
      const double periods = log.spanSeconds * 1e6 / frameUs;
      perFrame[s] = static_cast<double>(log.calls) / periods;
      // The count stands first in the pair so that sorting over reverse iterators puts the most
      // frequent call first; equal counts fall in reverse order of name.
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
      // Both names are looked up because a program may accept connections through either call; one
      // that is absent from the log adds 0. Failed accepts count too.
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
    // Both must be above 0, so a failed trace gives no ratio and nothing is divided by 0.
    if (perFrame[Program] > 0 && perFrame[Bare] > 0) {
      ReportInfo("7", name + ": system calls per frame period, program / bare loop",
                 perFrame[Program] / perFrame[Bare], "x");
    }
  }
}

void Profile(CSideBench& bench, const std::string& folder, pid_t serverPid) {
  for (PointerState state : kPointerStates) {
    for (int s = 0; s < SubjectCount; ++s) {
      const std::string stem = folder + "/" + PointerStateName(state) + "-" +
                               (s == Program ? "program" : "bare");
      // Stays 0 until the window opens, which StopPerf ignores, so a recorder that was not started
      // is never signalled.
      pid_t programPerf = 0;
      pid_t serverPerf = 0;
      BlockPlan plan = bench.Base();
      plan.settleMs = 500;
      // Two recorders run side by side over the same window, one on the block's process and one on
      // the X server, each with a data file of its own.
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

