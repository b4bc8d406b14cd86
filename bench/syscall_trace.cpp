// Benchmarks: system calls counted by strace.
#include "bench/syscall_trace.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

// Counts a process's system calls by running strace as a child and parsing the log it leaves.
// Start forks strace with its log path, Stop interrupts it, waits for it to end and only then
// hands the log to the parser, so the file is complete when read. The child's pid is the state
// that links the two.
SyscallLog ParseSyscallLog(const std::string& path) {
  SyscallLog log;
  std::ifstream in(path);
  std::string line;
  double first = -1;
  double last = -1;
  while (std::getline(in, line)) {
    // "[PID ]SECONDS rest": strace pads the pid with blanks, and leaves it out while it traces a
    // single thread.
    size_t timeStart = line.find_first_not_of(' ');
    if (timeStart == std::string::npos) continue;
    size_t timeEnd = line.find(' ', timeStart);
    if (timeEnd == std::string::npos) continue;
    // Tells a pid from a time by the decimal point. In "101 1000.000000 poll(" the first point
    // lies beyond the first blank, so "101" is a pid and the time is the next word.
    if (line.find('.', timeStart) > timeEnd) {
      timeStart = line.find_first_not_of(' ', timeEnd);
      if (timeStart == std::string::npos) continue;
      timeEnd = line.find(' ', timeStart);
      if (timeEnd == std::string::npos) continue;
    }
    const size_t restStart = line.find_first_not_of(' ', timeEnd);
    if (restStart == std::string::npos) continue;
    const std::string rest = line.substr(restStart);
    // "<... name resumed>", "--- SIGNAL", "+++ exited" are no calls of their own.
    if (rest.empty() || rest[0] == '<' || rest[0] == '-' || rest[0] == '+') continue;
    const size_t open = rest.find('(');
    if (open == std::string::npos || open == 0) continue;
    const double seconds = std::strtod(line.c_str() + timeStart, nullptr);
    if (first < 0) first = seconds;
    last = seconds;
    SyscallCount& count = log.byName[rest.substr(0, open)];
    ++count.calls;
    ++log.calls;
    // Searched from the end, so that an " = " among the arguments is not taken for the result.
    const size_t equals = rest.rfind(" = ");
    if (equals != std::string::npos && rest.compare(equals + 3, 2, "-1") == 0) ++count.failures;
  }
  if (first >= 0) log.spanSeconds = last - first;
  return log;
}

CSyscallTrace::~CSyscallTrace() { Stop(); }

bool CSyscallTrace::Start(pid_t pid, const std::string& logPath) {
  logPath_ = logPath;
  const std::string target = std::to_string(pid);
  strace_ = fork();
  if (strace_ == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
    }
    execlp("strace", "strace", "-f", "-qq", "-ttt", "-o", logPath.c_str(), "-p", target.c_str(),
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // True means only that the fork worked; a failed exec is seen in Stop, as exit status 127.
  return strace_ > 0;
}

SyscallLog CSyscallTrace::Stop() {
  if (strace_ <= 0) return {};
  kill(strace_, SIGINT);
  int status = 0;
  waitpid(strace_, &status, 0);
  // Makes a second Stop, such as the destructor's, return an empty log at once instead of
  // signalling a pid that has already been reaped.
  strace_ = -1;
  // strace ends by the signal it was sent; 127 is an exec that failed.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return {};
  return ParseSyscallLog(logPath_);
}
