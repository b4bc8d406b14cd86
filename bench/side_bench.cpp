// Benchmarks: the side-by-side bench's blocks.
#include "bench/side_bench.h"

#include <utility>

#include "bench/figure_report.h"

// Runs a block for either program from a shared base plan, reporting and counting failures while
// still returning the result, so the caller can go on with the next block.
const char* const kSubjectNames[SubjectCount] = {"program", "bare loop"};

CSideBench::CSideBench(CXSession& x, BlockPlan base, const std::string (&paths)[SubjectCount])
    : x_(x), base_(std::move(base)) {
  for (int s = 0; s < SubjectCount; ++s) paths_[s] = paths[s];
}

BlockResult CSideBench::Run(Subject subject, PointerState state, BlockPlan plan) {
  // `plan` is a copy, so setting the program and state here leaves the base plan unchanged for
  // later blocks.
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
