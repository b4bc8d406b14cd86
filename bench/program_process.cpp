// Benchmarks: the program under test, started.
#include "bench/program_process.h"

#include <unistd.h>

// The child either becomes the program or leaves by _exit, which skips the exit handlers and
// buffered output inherited from the parent.
pid_t StartProgram(const char* program, const char* folder) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder) != 0) _exit(126);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}
