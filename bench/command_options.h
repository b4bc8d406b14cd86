// Benchmarks: the options of the bench programs' command lines, each a name followed by its value
// (`--runs 20`).
#pragma once

#include <cstdint>

// The value after the first `name` in `argv`, or `fallback` when there is none.
const char* StringOption(int argc, char** argv, const char* name, const char* fallback);
// The same read as a decimal number.
uint64_t NumberOption(int argc, char** argv, const char* name, uint64_t fallback);
