// Game kit: CLoopCounter, the stepping with wrap-around.
#include "kit/base/loop_counter.h"

#include <algorithm>

// Steps the value and swaps one that leaves the range for the opposite bound.
void CLoopCounter::StepCount() {
  const int64_t low = std::min(start_, end_);
  const int64_t high = std::max(start_, end_);
  const int64_t next = static_cast<int64_t>(value_) + step_;
  // In 0 to 10, 9 plus 3 gives 12 and becomes 0; the excess is dropped.
  if (next > high) {
    value_ = static_cast<int32_t>(low);
  } else if (next < low) {
    value_ = static_cast<int32_t>(high);
  } else {
    value_ = static_cast<int32_t>(next);
  }
}
