// Benchmarks: what the process has used: CPU time and resident memory.
#pragma once

#include <cstdint>

// CPU time of the whole process (all threads, user and system), in seconds: from getrusage, and
// from the process's CPU-time clock (finer, for short stretches).
double RusageCpuSeconds();
double ProcessCpuSeconds();
// Resident set size now, and its peak so far (VmHWM), in bytes; 0 when unreadable.
uint64_t CurrentRssBytes();
uint64_t PeakRssBytes();

// The same of another process, from /proc: CPU time of all its threads in ns (the scheduler's
// own sum of run time, finer than the clock ticks of /proc/PID/stat), and its peak resident
// memory in bytes; 0 when unreadable.
uint64_t ProcessCpuNsOf(int pid);
uint64_t PeakRssBytesOf(int pid);
