// Benchmarks: the side-by-side figures.
#include "bench/side_report.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/figure_report.h"
#include "bench/sample_stats.h"

namespace {

// Turns pairs of blocks into reported figures: CPU and drawing costs for one pointer state, start
// time and memory over all the pairs given. Ratios are formed inside each pair and only then
// reduced to a median, so a slowdown that hits both neighbouring blocks largely cancels. A pair
// with a failed half is left out whole, which keeps both programs' samples equal in number.
constexpr double kMB = 1e6;

double CpuShare(uint64_t cpuNs, uint64_t wallNs) {
  // 50 ms of CPU in a 2.5 s window is a share of 0.02. Several busy threads can push it above 1.
  // An empty window gives 0 instead of a division by zero.
  return wallNs == 0 ? 0.0 : static_cast<double>(cpuNs) / static_cast<double>(wallNs);
}

std::string Join(const std::vector<double>& values) {
  std::string text;
  for (double value : values) {
    char one[32];
    // The separator goes before each value but the first: 1.5 and 2 become "1.50 2.00".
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
  // The median is a nearest-rank one, so an even count gives the lower middle value: 0.2, 0.3, 0.4
  // and 0.5 give 0.3, which is a pair that was really measured.
  ReportFigure("6", name + " (median of pairs)", Median(ratios), "x",
               targeted ? TargetKind::AtMost : TargetKind::Info, target);
  ReportInfo("6", name + ", lowest pair", Minimum(ratios), "x");
  ReportInfo("6", name + ", highest pair", Maximum(ratios), "x");
  ReportNote(name + ", each pair: " + Join(ratios));
}

}  // namespace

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
    // A ratio needs both halves, so one failed block removes its partner's figures too.
    if (!pair.Ok()) continue;
    double share[SubjectCount];
    double serverShare[SubjectCount];
    for (int s = 0; s < SubjectCount; ++s) {
      const BlockResult& block = pair.of[s];
      share[s] = CpuShare(block.programCpuNs, block.wallNs);
      serverShare[s] = CpuShare(block.serverCpuNs, block.wallNs);
      cpu[s].push_back(share[s]);
      server[s].push_back(serverShare[s]);
      // Uses the time that really passed, not the planned frame count: 2.5 s at 16,666.67 us is
      // 150 periods, and a window that overran is divided by its longer length. The factor turns
      // microseconds into nanoseconds.
      const double periods = static_cast<double>(block.wallNs) / (frameUs * 1e3);
      rectangles[s].push_back(static_cast<double>(block.drawn.rectangles) / periods);
      pixels[s].push_back(static_cast<double>(block.drawn.pixels) / periods);
    }
    programRatio.push_back(share[Program] / share[Bare]);
    serverRatio.push_back(serverShare[Program] / serverShare[Bare]);
    // The shares are added before dividing, so the larger cost weighs more: (0.02 + 0.01) / (0.04
    // + 0.02) is 0.5.
    bothRatio.push_back((share[Program] + serverShare[Program]) /
                        (share[Bare] + serverShare[Bare]));
  }
  // The median of no samples is 0, which would look like a met target, so nothing is reported
  // without a good pair.
  if (programRatio.empty()) return;
  // Upper limits on the ratio: 0.30 lets the program use at most 30% of the bare loop's CPU time,
  // and 1.0 lets it use as much.
  const double target = state == PointerState::Idle ? 0.30
                        : state == PointerState::Hover ? 0.60
                                                       : 1.0;
  ReportRatio(name + ": CPU, program / bare loop", programRatio, true, target);
  // The server's ratio is held to a target only when idle; in the other states it is reported for
  // information.
  ReportRatio(name + ": X server CPU, program's / bare loop's", serverRatio,
              state == PointerState::Idle, 0.30);
  ReportFigure("6", name + ": CPU and X server CPU, program / bare loop (median of pairs)",
               Median(bothRatio), "x", TargetKind::Info, 0);
  for (int s = 0; s < SubjectCount; ++s) {
    const std::string who = kSubjectNames[s];
    // A share times the period's length is the cost of one period: 0.02 of 16,666.67 us is about
    // 333 us.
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

void ReportStartAndMemory(const std::vector<Pair>& pairs) {
  std::vector<double> ratio;
  std::vector<double> first[SubjectCount];
  std::vector<double> mapped[SubjectCount];
  double peak[SubjectCount] = {0, 0};
  for (const Pair& pair : pairs) {
    if (!pair.Ok()) continue;
    for (int s = 0; s < SubjectCount; ++s) {
      first[s].push_back(pair.of[s].firstPictureMs);
      mapped[s].push_back(pair.of[s].mappedMs);
      // Keeps the largest run, since a memory limit has to hold for the worst one. The unit is a
      // million bytes, so 41,943,040 bytes read as 41.94 MB.
      peak[s] = std::max(peak[s], static_cast<double>(pair.of[s].peakRssBytes) / kMB);
    }
    // The median of these ratios can differ from the ratio of the medians reported below: 100/50,
    // 90/100 and 120/100 have a median of 1.2, though both programs' median times are 100.
    ratio.push_back(pair.of[Program].firstPictureMs / pair.of[Bare].firstPictureMs);
  }
  // As with CPU, no good pair means no figures, so zeros never pass for met limits.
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
  // Only the program is held to the memory limit; the bare loop's peak is there for comparison.
  ReportFigure("5", "peak RSS of the program, largest of the side-by-side runs", peak[Program],
               "MB", TargetKind::AtMost, 40.0);
  ReportInfo("5", "peak RSS of the bare loop, largest of the side-by-side runs", peak[Bare], "MB");
}

