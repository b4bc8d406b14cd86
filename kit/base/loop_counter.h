// Game kit: CLoopCounter, a value stepped between a start and an end with wrap-around.
//
// StepCount adds the step; a value above max(start, end) becomes min(start, end) and one below
// min(start, end) becomes max(start, end). SetCount takes any value without a range check. The
// sum is taken in 64 bits, so a step past the 32-bit range wraps to the other end of the counter's
// range rather than overflowing.
#pragma once

#include <cstdint>

class CLoopCounter {
 public:
  // Value 0, start 0, end 0x7FFFFFFF, step 1.
  CLoopCounter() = default;

  int32_t GetCount() const { return value_; }
  void SetCount(int32_t value) { value_ = value; }
  void StepCount();

  void SetStart(int32_t start) { start_ = start; }
  void SetEnd(int32_t end) { end_ = end; }
  void SetStep(int32_t step) { step_ = step; }

  int32_t GetStart() const { return start_; }
  int32_t GetEnd() const { return end_; }
  int32_t GetStep() const { return step_; }

 private:
  int32_t value_ = 0;
  int32_t start_ = 0;
  int32_t end_ = 0x7FFFFFFF;
  int32_t step_ = 1;
};
