// Benchmarks: the system calls of a running process, counted by strace from outside.
//
// CSyscallTrace attaches strace to every thread of the process, with a timestamp on each call,
// and reads the log when stopped: how often each call was made and how often it failed, over the
// stretch from the first to the last call seen. strace stops the process at every call, so the
// counts are right but the process runs slower meanwhile; time nothing under it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>

struct SyscallCount {
  uint64_t calls = 0;
  uint64_t failures = 0;  // returned -1
};

struct SyscallLog {
  std::map<std::string, SyscallCount> byName;
  uint64_t calls = 0;
  double spanSeconds = 0;  // from the first call seen to the last
};

// Reads an strace log written with -f -ttt: one line per call ("PID SECONDS name(...) = result",
// the PID padded with blanks, or left out while a single thread is traced; a call split over two
// lines by another thread is counted at its first one).
SyscallLog ParseSyscallLog(const std::string& path);

class CSyscallTrace {
 public:
  CSyscallTrace() = default;
  ~CSyscallTrace();  // stops a trace still running
  CSyscallTrace(const CSyscallTrace&) = delete;
  CSyscallTrace& operator=(const CSyscallTrace&) = delete;

  // Attaches to `pid`, logging to `logPath`; false when strace could not be started.
  bool Start(pid_t pid, const std::string& logPath);
  // Detaches and reads the log.
  SyscallLog Stop();

 private:
  pid_t strace_ = -1;
  std::string logPath_;
};
