// Benchmarks: figure lines.
#include "bench/figure_report.h"

#include <cstdio>

namespace {

// Prints figures as tab-separated lines and notes as '#' lines, with values and targets at three
// decimals.
std::string Format(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

}  // namespace

void ReportFigure(const std::string& item, const std::string& name, double value,
                  const std::string& unit, TargetKind kind, double target) {
  std::string targetText = "-";
  std::string verdict = "-";
  if (kind == TargetKind::AtMost) {
    targetText = "<= " + Format(target);
    // The verdict compares the unrounded value: 5.0004 against at most 5 prints as 5.000 and still
    // reads MISSED.
    verdict = value <= target ? "met" : "MISSED";
  } else if (kind == TargetKind::LessThan) {
    targetText = "< " + Format(target);
    verdict = value < target ? "met" : "MISSED";
  }
  std::printf("FIGURE\t%s\t%s\t%s\t%s\t%s\t%s\n", item.c_str(), name.c_str(),
              Format(value).c_str(), unit.c_str(), targetText.c_str(), verdict.c_str());
  // Flushed per line, so finished figures get out even if the program later dies.
  std::fflush(stdout);
}

void ReportInfo(const std::string& item, const std::string& name, double value,
                const std::string& unit) {
  // With Info the target and verdict stay "-", so the 0.0 is never printed.
  ReportFigure(item, name, value, unit, TargetKind::Info, 0.0);
}

void ReportNote(const std::string& text) {
  std::printf("# %s\n", text.c_str());
  std::fflush(stdout);
}
