// Benchmarks: command-line options.
#include "bench/command_options.h"

#include <cstdlib>
#include <cstring>

// Finds an option by scanning for its name and taking the next argument; a name that comes last
// has no value and yields the fallback.
const char* StringOption(int argc, char** argv, const char* name, const char* fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  }
  return fallback;
}

uint64_t NumberOption(int argc, char** argv, const char* name, uint64_t fallback) {
  const char* text = StringOption(argc, argv, name, nullptr);
  // Text that does not start with a number gives 0, not the fallback.
  return text == nullptr ? fallback : std::strtoull(text, nullptr, 10);
}
