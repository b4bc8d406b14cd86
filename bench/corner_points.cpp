// Benchmarks: the key frames' corner points.
#include "bench/corner_points.h"

#include <string>

#include "kit/settings/key_value_store.h"

namespace {

// Reads the corner points from the settings file, taking at most ten key frames (a count of 12
// reads 1 to 10) and 0 for a missing coordinate.
constexpr int kMaxKeyFrames = 10;

}  // namespace

std::vector<KitPoint> ReadCornerPoints() {
  CKeyValueStore store;
  std::vector<KitPoint> points;
  if (store.ReadSettingsFile("Resource/Mekuri.ini") == 0) {
    int32_t count = store.LookupNumber("MekuriCount", 0);
    if (count > kMaxKeyFrames) count = kMaxKeyFrames;
    for (int32_t n = 1; n <= count; ++n) {
      const std::string prefix = "Mekuri" + std::to_string(n);
      points.push_back({store.LookupNumber(prefix + "RightX", 0),
                        store.LookupNumber(prefix + "RightY", 0)});
    }
  }
  // A drag needs two ends, so a single point read is replaced too, not added to.
  if (points.size() < 2) points = {{592, 344}, {608, 65}};
  return points;
}
