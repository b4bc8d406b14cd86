// Benchmarks: what the side-by-side bench's parts share: the two programs it compares, a pair
// of their blocks, and CSideBench, which runs a block of either (side_block.h) and counts the
// blocks that failed.
#pragma once

#include <string>

#include "bench/pointer_paths.h"
#include "bench/side_block.h"
#include "bench/x_session.h"

enum Subject { Program, Bare, SubjectCount };
extern const char* const kSubjectNames[SubjectCount];

// One block of each, run back to back in the same state.
struct Pair {
  BlockResult of[SubjectCount];
  bool Ok() const { return of[Program].ok && of[Bare].ok; }
};

class CSideBench {
 public:
  // `base`: the plan of every block; `paths`: the two programs' executables.
  CSideBench(CXSession& x, BlockPlan base, const std::string (&paths)[SubjectCount]);

  // A block of `subject` in `state` by `plan` (by the base plan without one); a failure is
  // noted and counted.
  BlockResult Run(Subject subject, PointerState state, BlockPlan plan);
  BlockResult Run(Subject subject, PointerState state) { return Run(subject, state, base_); }

  const BlockPlan& Base() const { return base_; }
  int Failures() const { return failures_; }

 private:
  CXSession& x_;
  BlockPlan base_;
  std::string paths_[SubjectCount];
  int failures_ = 0;
};
