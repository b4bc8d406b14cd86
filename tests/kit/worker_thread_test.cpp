// Game kit: tests of kit threads, StartThread and the thread registry.
#include "kit/process/worker_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "kit/process/start_thread.h"
#include "kit/process/thread_registry.h"

namespace {

// Records where it ran and where it was deleted.
class CRecordingThread : public CWorkerThread {
 public:
  CRecordingThread(std::thread::id& ranOn, std::thread::id& deletedOn)
      : ranOn_(ranOn), deletedOn_(deletedOn) {}
  ~CRecordingThread() override { deletedOn_ = std::this_thread::get_id(); }

 protected:
  void ThreadMain() override { ranOn_ = std::this_thread::get_id(); }

 private:
  // References to the test's own locals, since the object is already deleted when the results are
  // read; the locals must outlive the thread.
  std::thread::id& ranOn_;
  std::thread::id& deletedOn_;
};

TEST(WorkerThreadTest, RunsOnItsOwnThreadAndIsDeletedOnTheOneThatDropsTheRegistry) {
  std::thread::id ranOn;
  std::thread::id deletedOn;
  ASSERT_EQ(0, StartThread(new CRecordingThread(ranOn, deletedOn)));
  // Holds whether or not ThreadMain has returned by now: a thread stays registered until it is
  // dropped.
  EXPECT_EQ(1u, CThreadRegistry::Count());
  CThreadRegistry::DropAllAfterTheirEnd();
  EXPECT_EQ(0u, CThreadRegistry::Count());
  EXPECT_NE(std::this_thread::get_id(), ranOn);
  // A default id belongs to no thread, so this catches a ThreadMain that never ran, which the
  // check above would let pass.
  EXPECT_NE(std::thread::id(), ranOn);
  EXPECT_EQ(std::this_thread::get_id(), deletedOn);
}

// Starts another kit thread from its own, and waits for a stop request.
class CStarter : public CWorkerThread {
 public:
  CStarter(std::atomic<int>& ended, std::thread::id& ranOn, std::thread::id& deletedOn)
      : ended_(ended), ranOn_(ranOn), deletedOn_(deletedOn) {}

 protected:
  void ThreadMain() override {
    // The test may already be waiting in StopAndWaitForOthers when this registers a thread, so
    // that wait must cover late arrivals too.
    StartThread(new CRecordingThread(ranOn_, deletedOn_));
    while (!IsStopRequested()) std::this_thread::yield();
    // Reached only once the stop request has ended the loop, so the test's count of 1 proves both
    // the request and the wait.
    ++ended_;
  }

 private:
  std::atomic<int>& ended_;
  std::thread::id& ranOn_;
  std::thread::id& deletedOn_;
};

TEST(WorkerThreadTest, ThreadsStartedMeanwhileAreWaitedForAndAStopRequestEndsALoop) {
  std::atomic<int> ended{0};
  std::thread::id ranOn;
  std::thread::id deletedOn;
  auto* starter = new CStarter(ended, ranOn, deletedOn);
  ASSERT_EQ(0, StartThread(starter));
  CThreadRegistry::StopAndWaitForOthers(nullptr);
  EXPECT_EQ(1, ended.load());
  CThreadRegistry::DropAllAfterTheirEnd();
  EXPECT_EQ(0u, CThreadRegistry::Count());
  EXPECT_EQ(std::this_thread::get_id(), deletedOn) << "the thread it started is dropped too";
}

TEST(WorkerThreadTest, AThreadNeverStartedEndsAtOnce) {
  std::thread::id ranOn;
  std::thread::id deletedOn;
  {
    CRecordingThread idle(ranOn, deletedOn);
    // Must return although no thread will ever signal an end; otherwise the test hangs here.
    idle.WaitForEnd();
    EXPECT_FALSE(idle.HasEnded());
  }
  EXPECT_EQ(std::thread::id(), ranOn);
  // A null thread is refused with 1, where a successful start gives 0.
  EXPECT_EQ(1, StartThread(nullptr));
}

}  // namespace
