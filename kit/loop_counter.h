// Game kit: CLoopCounter, a value stepped between a start and an end with wrap-around.
//
// StepCount adds the step; a value above max(start, end) becomes min(start, end) and one below
// min(start, end) becomes max(start, end). SetCount takes any value without a range check. The
// arithmetic wraps as unsigned 32-bit, never as signed overflow.
#pragma once

#include <cstdint>

class CLoopCounter {
 public:
  // Value 0, start 0, end 0x7FFFFFFF, step 1, sub-step count 0.
  CLoopCounter() = default;

  int32_t GetCount() const { return value_; }
  void SetCount(int32_t value) { value_ = value; }
  void StepCount();

  void SetStart(int32_t start) { start_ = start; }
  void SetEnd(int32_t end) { end_ = end; }
  void SetStep(int32_t step) { step_ = step; }
  // Sub-steps: how many StepCount calls have been made since the value last moved. With the
  // default interval of one call per step, it is always 0 after a call.
  void SetSubStepCount(int32_t count) { subSteps_ = count; }
  void SetSubStepInterval(int32_t interval) { subStepInterval_ = interval; }

  int32_t GetStart() const { return start_; }
  int32_t GetEnd() const { return end_; }
  int32_t GetStep() const { return step_; }
  int32_t GetSubStepCount() const { return subSteps_; }

 private:
  int32_t value_ = 0;
  int32_t start_ = 0;
  int32_t end_ = 0x7FFFFFFF;
  int32_t step_ = 1;
  int32_t subSteps_ = 0;
  int32_t subStepInterval_ = 1;
};
