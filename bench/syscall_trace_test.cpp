// Benchmarks: the reading of strace logs, on the shapes of line that strace writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bench/syscall_trace.h"

namespace {

// The parser takes a path, so the text goes through a temporary file that is removed again after
// the reading. The path is a writable array because mkstemp replaces its X's in place.
SyscallLog ParseText(const std::string& text) {
  char path[] = "/tmp/mekuri-strace-log-XXXXXX";
  const int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  close(fd);
  SyscallLog log = ParseSyscallLog(path);
  unlink(path);
  return log;
}

// One log and what its reading must give. The accept fields stand for accept4 alone, while calls
// covers every name in the log.
struct LogCase {
  const char* name;
  const char* text;
  uint64_t calls;
  uint64_t accepts;
  uint64_t acceptFailures;
  double spanSeconds;
};

TEST(SyscallLogTest, CountsEveryCallOnceWhateverTheShapeOfItsLine) {
  // In the split case the resumed line neither counts nor stretches the span: the calls start at
  // 1000.0 and 1000.1, so the span is 0.1, not 0.2. In the signal case a single call is left, and
  // first and last being the same gives 0.
  const LogCase cases[] = {
      {"with the pid of each thread",
       "101 1000.000000 poll([{fd=5}], 1, -1) = 1\n"
       "102 1000.250000 accept4(7, NULL, NULL, SOCK_CLOEXEC) = -1 EAGAIN (Resource busy)\n"
       "102 1000.500000 accept4(7, NULL, NULL, SOCK_CLOEXEC) = 9\n",
       3, 2, 1, 0.5},
      {"with a short pid padded with blanks",
       "812   1000.000000 accept4(7, NULL, NULL, SOCK_CLOEXEC) = -1 EAGAIN (Resource busy)\n"
       "813   1000.200000 writev(5, [], 0) = 0\n",
       2, 1, 1, 0.2},
      {"without a pid while one thread is traced",
       "1000.000000 recvmsg(5, {}, 0) = -1 EAGAIN (Resource busy)\n"
       "1000.125000 accept4(7, NULL, NULL, SOCK_CLOEXEC) = -1 EAGAIN (Resource busy)\n",
       2, 1, 1, 0.125},
      {"a call split by another thread counts at its start",
       "101 1000.000000 futex(0x1, FUTEX_WAIT, 0, NULL <unfinished ...>\n"
       "102 1000.100000 accept4(7, NULL, NULL, SOCK_CLOEXEC) = -1 EAGAIN (Resource busy)\n"
       "101 1000.200000 <... futex resumed>) = 0\n",
       2, 1, 1, 0.1},
      {"signals and exits are no calls",
       "101 1000.000000 --- SIGTERM {si_signo=SIGTERM} ---\n"
       "101 1000.000100 accept4(7, NULL, NULL, SOCK_CLOEXEC) = 9\n"
       "101 1000.000200 +++ exited with 0 +++\n",
       1, 1, 0, 0.0},
      {"nothing traced", "", 0, 0, 0, 0.0},
  };
  for (const LogCase& c : cases) {
    // Names the case in any failure message, as all cases share the same expectations below.
    SCOPED_TRACE(c.name);
    const SyscallLog log = ParseText(c.text);
    EXPECT_EQ(log.calls, c.calls);
    // Looked up with find because the log is const and the empty case has no such entry, which
    // must read as 0.
    const auto accept = log.byName.find("accept4");
    EXPECT_EQ(accept == log.byName.end() ? 0 : accept->second.calls, c.accepts);
    EXPECT_EQ(accept == log.byName.end() ? 0 : accept->second.failures, c.acceptFailures);
    // Compared with a tolerance because the span is a difference of two parsed doubles, and 1000.2
    // - 1000.0 is not exactly 0.2.
    EXPECT_NEAR(log.spanSeconds, c.spanSeconds, 1e-6);
  }
}

}  // namespace
