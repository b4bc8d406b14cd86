// Benchmarks: the program under test started as a process of its own, for the probes that watch
// it from outside.
#pragma once

#include <sys/types.h>

// Forks and runs `program` without arguments in the current directory `folder`, with this
// process's environment, standard streams and open descriptors; the child's pid, -1 when the
// fork fails. The child exits with 126 when it cannot enter `folder`, 127 when the exec fails.
pid_t StartProgram(const char* program, const char* folder);
