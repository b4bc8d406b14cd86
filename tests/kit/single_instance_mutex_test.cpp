// Game kit: tests of the single-instance lock, its private directory and its raise channel.
#include "kit/process/single_instance_mutex.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "kit/process/instance_raise_channel.h"
#include "kit/process/private_runtime_directory.h"
#include "support/scratch_directory.h"

namespace {

// Sets an environment variable for the scope of a test and restores it.
class CEnvironmentScope {
 public:
  // A null value unsets the variable for the scope.
  CEnvironmentScope(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    // Kept apart from saved_, so that a variable that was unset is not restored as an empty
    // string.
    had_ = old != nullptr;
    // Copied before the change below, because setenv and unsetenv may invalidate the pointer from
    // getenv.
    if (had_) saved_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~CEnvironmentScope() {
    if (had_) {
      setenv(name_.c_str(), saved_.c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  std::string saved_;
  bool had_ = false;
};

// Points XDG_RUNTIME_DIR at a scratch directory of the test's own, so lock and socket files do not
// meet those of a real running instance or of another test.
class SingleInstanceMutexTest : public ::testing::Test {
 protected:
  // The scope saves the old value and unsets the variable; the body then sets the scratch path,
  // which the scope's destructor undoes.
  SingleInstanceMutexTest() : runtime_("XDG_RUNTIME_DIR", nullptr) {
    // The kit takes the runtime directory only when it is closed to others, so the mode is set
    // here whatever the scratch directory was made with.
    chmod(scratch.Path().c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", scratch.Path().c_str(), 1);
  }

  CScratchDirectory scratch;

 private:
  // Declared after scratch, so it is destroyed first and the variable no longer names the
  // directory when scratch goes.
  CEnvironmentScope runtime_;
};

TEST_F(SingleInstanceMutexTest, ASecondHolderOfTheSameNameIsRefusedUntilTheFirstGoes) {
  // Held by pointer so that the lock can be let go in the middle of the test. Both holders live in
  // one process, so the lock must conflict between two objects of the same process, which classic
  // fcntl record locks do not.
  auto first = std::make_unique<CSingleInstanceMutex>();
  EXPECT_FALSE(first->HoldsLock());
  ASSERT_TRUE(first->CheckSingleInstance("/opt/a/mekuri"));
  EXPECT_TRUE(first->HoldsLock());
  CSingleInstanceMutex second;
  EXPECT_FALSE(second.CheckSingleInstance("/opt/a/mekuri"));
  EXPECT_FALSE(second.HoldsLock());
  CSingleInstanceMutex elsewhere;
  EXPECT_TRUE(elsewhere.CheckSingleInstance("/opt/b/mekuri")) << "another path runs beside it";
  first.reset();
  CSingleInstanceMutex third;
  EXPECT_TRUE(third.CheckSingleInstance("/opt/a/mekuri"));
}

TEST_F(SingleInstanceMutexTest, ARefusedStartAsksTheRunningInstanceToRaiseItsWindow) {
  CSingleInstanceMutex first;
  ASSERT_TRUE(first.CheckSingleInstance("raise-me"));
  // The request flag belongs to the process, so one left over from an earlier test would show
  // here.
  EXPECT_FALSE(TakeProcessRaiseRequest());
  CSingleInstanceMutex second;
  EXPECT_FALSE(second.CheckSingleInstance("raise-me"));
  // Read without waiting: the request must already be noted when the refused check returns.
  EXPECT_TRUE(TakeProcessRaiseRequest());
  EXPECT_FALSE(TakeProcessRaiseRequest()) << "one request, taken once";
}

TEST_F(SingleInstanceMutexTest, TheEmptyNameIsTheExecutablesPath) {
  CSingleInstanceMutex byPath;
  ASSERT_TRUE(byPath.CheckSingleInstance(""));
  CSingleInstanceMutex explicitPath;
  EXPECT_FALSE(explicitPath.CheckSingleInstance(GetExecutablePath()));
  // Ties the test to the name of its binary, which must have kit_tests in its path.
  EXPECT_NE(std::string::npos, GetExecutablePath().find("kit_tests"));
}

TEST_F(SingleInstanceMutexTest, TheLockFileIsClosedOnExecAndTheSocketGoesWithTheLock) {
  // Declared outside the block so that the path can be checked again after the holder is gone.
  std::string socketPath;
  {
    CSingleInstanceMutex holder;
    ASSERT_TRUE(holder.CheckSingleInstance("cloexec"));
    const std::string base = scratch.Path() + "/" + InstanceLockBaseName("cloexec");
    socketPath = base + ".sock";
    struct stat info;
    EXPECT_EQ(0, stat(socketPath.c_str(), &info));
    // Find the descriptor of the lock file and read its flags.
    bool found = false;
    DIR* fds = opendir("/proc/self/fd");
    ASSERT_NE(nullptr, fds);
    while (dirent* entry = readdir(fds)) {
      char target[4096];
      const std::string link = std::string("/proc/self/fd/") + entry->d_name;
      // readlink adds no terminating zero, so the text is built from the returned length. Entries
      // that are no links, such as "." and "..", give -1 and are skipped.
      const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
      if (length <= 0 || std::string(target, static_cast<size_t>(length)) != base + ".lock") {
        continue;
      }
      std::ifstream info(std::string("/proc/self/fdinfo/") + entry->d_name);
      std::string key;
      std::string flags;
      // The file holds pairs of a key and a value, such as "pos:" and "0". Leaving the loop at
      // "flags:" keeps its value in flags.
      while (info >> key >> flags) {
        if (key == "flags:") break;
      }
      // The kernel prints the flags in octal, hence base 8 and the octal mask.
      EXPECT_NE(0, std::stoi(flags, nullptr, 8) & 02000000) << "O_CLOEXEC";
      found = true;
    }
    closedir(fds);
    EXPECT_TRUE(found);
  }
  struct stat info;
  // The socket file must be gone from the directory, not just closed.
  EXPECT_NE(0, stat(socketPath.c_str(), &info));
}

TEST(PrivateRuntimeDirectoryTest, UsesTheRuntimeDirectoryOnlyWhenItIsPrivate) {
  CScratchDirectory scratch;
  CEnvironmentScope temp("TMPDIR", scratch.Path().c_str());
  // The name the kit is expected to build under TMPDIR when the runtime directory will not do:
  // "gamekit-" and the user's number.
  const std::string fallback = scratch.Path() + "/gamekit-" + std::to_string(getuid());

  const std::string runtime = scratch.Path() + "/run";
  mkdir(runtime.c_str(), 0700);
  {
    CEnvironmentScope xdg("XDG_RUNTIME_DIR", runtime.c_str());
    std::string directory;
    ASSERT_TRUE(GetPrivateRuntimeDirectory(directory));
    EXPECT_EQ(runtime, directory);
  }
  // Group and others can now read and enter the directory, which is enough for it to be passed
  // over.
  chmod(runtime.c_str(), 0755);
  // Three reasons for the fallback: open to others, not absolute, not set. The first round finds
  // no fallback directory and the later ones find it there, so both making and reusing it are
  // covered. The cast gives the list a single element type.
  for (const char* value : {runtime.c_str(), "relative/dir", static_cast<const char*>(nullptr)}) {
    CEnvironmentScope xdg("XDG_RUNTIME_DIR", value);
    std::string directory;
    ASSERT_TRUE(GetPrivateRuntimeDirectory(directory));
    EXPECT_EQ(fallback, directory);
    struct stat info;
    // lstat looks at the name itself, so a symlink would not pass for the directory it leads to.
    ASSERT_EQ(0, lstat(fallback.c_str(), &info));
    EXPECT_EQ(0700u, info.st_mode & 0777);
  }
}

TEST(PrivateRuntimeDirectoryTest, AnUnsafeFallbackIsRefusedAndTheLockIsSkipped) {
  CScratchDirectory scratch;
  CEnvironmentScope xdg("XDG_RUNTIME_DIR", nullptr);
  CEnvironmentScope temp("TMPDIR", scratch.Path().c_str());
  const std::string fallback = scratch.Path() + "/gamekit-" + std::to_string(getuid());
  const std::string elsewhere = scratch.Path() + "/elsewhere";
  mkdir(elsewhere.c_str(), 0700);

  // Open to others, then a symlink to a private directory: neither is used.
  mkdir(fallback.c_str(), 0777);
  // mkdir's mode is cut by the umask, 022 for example leaving 0755, so the full 0777 has to be set
  // separately.
  chmod(fallback.c_str(), 0777);
  std::string directory;
  EXPECT_FALSE(GetPrivateRuntimeDirectory(directory));
  CSingleInstanceMutex open;
  EXPECT_TRUE(open.CheckSingleInstance("unsafe")) << "no usable lock counts as no other instance";
  EXPECT_FALSE(open.HoldsLock());

  // symlink fails on a name that exists, so the directory has to go first.
  rmdir(fallback.c_str());
  // The target has mode 0700, so the link itself is the only ground for refusing it.
  ASSERT_EQ(0, symlink(elsewhere.c_str(), fallback.c_str()));
  EXPECT_FALSE(GetPrivateRuntimeDirectory(directory));
}

TEST(InstanceRaiseChannelTest, ARequestToNobodyFailsQuietly) {
  CScratchDirectory scratch;
  EXPECT_FALSE(CInstanceRaiseChannel::SendRequest(scratch.Path() + "/nobody.sock"));
  // A Unix socket address has room for 108 bytes of path on Linux, so 200 characters cannot fit.
  EXPECT_FALSE(CInstanceRaiseChannel::SendRequest(std::string(200, 'x')));  // too long a path
  CInstanceRaiseChannel channel;
  EXPECT_FALSE(channel.Listen(std::string(200, 'x')));
  EXPECT_FALSE(channel.TakeRequests());
}

TEST(InstanceRaiseChannelTest, AStaleSocketIsReplaced) {
  CScratchDirectory scratch;
  const std::string path = scratch.Path() + "/stale.sock";
  {
    CInstanceRaiseChannel gone;
    ASSERT_TRUE(gone.Listen(path));
  }
  // An ordinary file now holds the name. bind fails on a name that exists, so Listen has to clear
  // it away first.
  scratch.WriteFile("stale.sock", "left behind");
  CInstanceRaiseChannel channel;
  ASSERT_TRUE(channel.Listen(path));
  // Both calls return true before TakeRequests is called on this same thread, so the channel must
  // answer senders without waiting for it.
  EXPECT_TRUE(CInstanceRaiseChannel::SendRequest(path));
  EXPECT_TRUE(CInstanceRaiseChannel::SendRequest(path));
  EXPECT_TRUE(channel.TakeRequests()) << "both connections taken at once";
  EXPECT_FALSE(channel.TakeRequests());
}

TEST(InstanceRaiseChannelTest, ListensAgainAfterClosingAndTakesRequestsFromManyAtOnce) {
  CScratchDirectory scratch;
  const std::string path = scratch.Path() + "/again.sock";
  CInstanceRaiseChannel channel;
  ASSERT_TRUE(channel.Listen(path));
  channel.Close();
  EXPECT_FALSE(CInstanceRaiseChannel::SendRequest(path)) << "closed: nobody listens";
  EXPECT_FALSE(channel.TakeRequests());

  ASSERT_TRUE(channel.Listen(path));
  // Atomic because the eight senders count at the same time.
  std::atomic<int> answered{0};
  std::vector<std::thread> senders;
  for (int i = 0; i < 8; ++i) {
    senders.emplace_back([&] {
      if (CInstanceRaiseChannel::SendRequest(path)) ++answered;
    });
  }
  // The threads use path and answered by reference, so all must end before the count is read.
  for (std::thread& sender : senders) sender.join();
  EXPECT_EQ(8, answered.load()) << "each request is answered once it is noted";
  EXPECT_TRUE(channel.TakeRequests());
  EXPECT_FALSE(channel.TakeRequests()) << "many requests, one raise";
}

TEST(InstanceRaiseChannelTest, AListenerThatNeverTakesTheConnectionIsNoAnswer) {
  CScratchDirectory scratch;
  const std::string path = scratch.Path() + "/deaf.sock";
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Copies at most one byte less than the field holds; the address was zeroed above, so the path
  // stays terminated.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  const int deaf = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(deaf, 0);
  ASSERT_EQ(0, bind(deaf, reinterpret_cast<const sockaddr*>(&address), sizeof address));
  // The kernel completes a connection into this queue without any accept, so the sender does
  // connect. Only a reply may count as an answer, not the connection.
  ASSERT_EQ(0, listen(deaf, 8));
  EXPECT_FALSE(CInstanceRaiseChannel::SendRequest(path, 0)) << "connected, never taken";
  close(deaf);
}

}  // namespace
