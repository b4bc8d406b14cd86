// Game kit: tests of opening the standard streams that a program was started without. Each case
// runs in a forked child, which closes some of 0, 1 and 2 and reports through a pipe.
#include "kit/process/standard_streams.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace {

std::string Target(int fd) {
  char link[PATH_MAX];
  const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), link,
                                  sizeof link - 1);
  return length <= 0 ? std::string("closed") : std::string(link, static_cast<size_t>(length));
}

// What 0, 1 and 2 lead to after closing those in `closed` and EnsureStandardStreamsOpen, and
// the number the next open file gets, one line each.
std::string RunWithClosed(std::initializer_list<int> closed) {
  int report[2];
  if (pipe(report) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    for (int fd : closed) close(fd);
    EnsureStandardStreamsOpen();
    std::string text;
    for (int fd = 0; fd <= 2; ++fd) text += Target(fd) + "\n";
    const int next = open("/dev/null", O_RDONLY);
    text += next > 2 ? "next above 2" : "next " + std::to_string(next);
    const ssize_t written = write(report[1], text.data(), text.size());
    _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
  }
  close(report[1]);
  std::string text;
  char buffer[4096];
  ssize_t got;
  while ((got = read(report[0], buffer, sizeof buffer)) > 0) text.append(buffer, got);
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed";
  return text;
}

TEST(StandardStreams, ClosedOnesLeadToDevNullAndTheOthersStay) {
  // What the test itself was started with (under a runner without input, 0 may be closed too).
  const auto kept = [](int fd) {
    const std::string target = Target(fd);
    return target == "closed" ? std::string("/dev/null") : target;
  };
  const std::string in = kept(0);
  const std::string out = kept(1);
  const std::string err = kept(2);
  const struct {
    std::initializer_list<int> closed;
    std::string expected;
  } cases[] = {
      {{}, in + "\n" + out + "\n" + err + "\nnext above 2"},
      {{0, 1, 2}, "/dev/null\n/dev/null\n/dev/null\nnext above 2"},
      {{1}, in + "\n/dev/null\n" + err + "\nnext above 2"},
      {{0, 2}, "/dev/null\n" + out + "\n/dev/null\nnext above 2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunWithClosed(c.closed), c.expected);
  }
}

}  // namespace
