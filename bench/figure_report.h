// Benchmarks: the lines by which every bench program reports its figures.
//
// A figure is one line "FIGURE<TAB>item<TAB>name<TAB>value<TAB>unit<TAB>target<TAB>verdict" on
// standard output, where the verdict is "met", "MISSED" or "-" (no target); run_benchmarks.sh
// gathers them into one table. Everything else a bench program prints starts with '#'.
#pragma once

#include <string>

enum class TargetKind {
  AtMost,    // the value must not exceed the target
  LessThan,  // the value must stay under the target
  Info,      // shown for information, no target
};

void ReportFigure(const std::string& item, const std::string& name, double value,
                  const std::string& unit, TargetKind kind, double target);

// A figure without a target.
void ReportInfo(const std::string& item, const std::string& name, double value,
                const std::string& unit);

// A "#" line of free text.
void ReportNote(const std::string& text);
