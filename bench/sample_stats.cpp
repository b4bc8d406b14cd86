// Benchmarks: order statistics.
#include "bench/sample_stats.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

double Quantile(std::vector<double> samples, double q) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  // Nearest rank: the smallest sample with at least q of all samples at or below it.
  double rank = std::ceil(q * static_cast<double>(samples.size()));
  if (rank < 1.0) rank = 1.0;
  const size_t index = static_cast<size_t>(rank) - 1;
  return samples[std::min(index, samples.size() - 1)];
}

double Median(const std::vector<double>& samples) { return Quantile(samples, 0.5); }

double Minimum(const std::vector<double>& samples) {
  return samples.empty() ? 0.0 : *std::min_element(samples.begin(), samples.end());
}

double Maximum(const std::vector<double>& samples) {
  return samples.empty() ? 0.0 : *std::max_element(samples.begin(), samples.end());
}
