// Benchmarks: order statistics of a set of measurements.
#pragma once

#include <vector>

// The q-quantile (q from 0 to 1) by the nearest rank; 0 for no samples.
double Quantile(std::vector<double> samples, double q);
double Median(const std::vector<double>& samples);
double Minimum(const std::vector<double>& samples);
double Maximum(const std::vector<double>& samples);
