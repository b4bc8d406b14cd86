// Game kit: tests of CSceneStack's scene changes, passes and ownership, with recording scenes.
#include "kit/scene/scene_stack.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Writes each call, and its own destruction, into a log shared with the maker, so a test can
// compare the order of events across several scenes as one list. The destructor writes too, so the
// log must outlive the scene.
class CRecordingScene : public CSceneNode {
 public:
  CRecordingScene(int number, Log& log) : number_(number), log_(log) {}
  ~CRecordingScene() override { Record("destroyed"); }

  void Paint(CRefPtr<CFastPlane>* target) override {
    Record("paint");
    // Keeps the address it was given, so a test can check that the stack passes on the caller's
    // own reference and not a copy.
    lastTarget = target;
  }
  void Advance(CRefPtr<CFastPlane>* target) override {
    Record("advance");
    lastTarget = target;
    // Lets a test act from inside a pass. The check is needed because calling an empty
    // std::function throws.
    if (onAdvance) onAdvance();
  }
  void Start() override { Record("start"); }
  void Resume(int n) override { Record("resume " + std::to_string(n)); }

  CRefPtr<CFastPlane>* lastTarget = nullptr;
  std::function<void()> onAdvance;

 private:
  void Record(const std::string& what) { log_.push_back(what + " " + std::to_string(number_)); }
  int number_;
  Log& log_;
};

// Gives each scene away as an owning reference and keeps a bare pointer to the latest one. That
// pointer is good only while the stack still holds the scene.
class CRecordingMaker : public CSceneMaker {
 public:
  explicit CRecordingMaker(Log& log) : log_(log) {}
  ~CRecordingMaker() override { log_.push_back("maker destroyed"); }

  CRefPtr<CSceneNode> MakeScene(int sceneNumber) override {
    log_.push_back("make " + std::to_string(sceneNumber));
    // Returns before made is set, so made keeps its earlier value after a refused number.
    if (sceneNumber < 0) return CRefPtr<CSceneNode>();  // no such scene
    made = new CRecordingScene(sceneNumber, log_);
    return CRefPtr<CSceneNode>(made, true);
  }

  CRecordingScene* made = nullptr;

 private:
  Log& log_;
};

class SceneStackTest : public testing::Test {
 protected:
  SceneStackTest() {
    // The only owning reference made from the bare pointer; a second one would start a count of
    // its own and delete the maker twice. maker_ stays usable as long as stack_ holds its copy.
    CRefPtr<CSceneMaker> owned(maker_, true);
    stack_.SetSceneMaker(owned);
  }  // the local reference goes; the stack's copy keeps the maker

  // Must stay the first member: the maker's initialiser takes it, and members are destroyed in
  // reverse order, so stack_ can still log the end of its scene and maker.
  Log log_;
  CRecordingMaker* maker_ = new CRecordingMaker(log_);
  CSceneStack stack_;
  CRefPtr<CFastPlane> backPlane_;  // stands for the non-owning reference to the back plane
};

TEST_F(SceneStackTest, FirstUpdatePassMakesStartsAndAdvancesThenDrawPassPaints) {
  // The request alone makes nothing; the update pass carries it out and then advances the new
  // scene in the same pass.
  stack_.RequestJump(0);
  stack_.RunUpdatePass(&backPlane_);
  EXPECT_EQ(log_, (Log{"make 0", "start 0", "advance 0"}));
  EXPECT_EQ(maker_->made->lastTarget, &backPlane_);

  log_.clear();
  CRefPtr<CFastPlane> otherTarget;
  stack_.RunDrawPass(&otherTarget);
  EXPECT_EQ(log_, (Log{"paint 0"}));
  EXPECT_EQ(maker_->made->lastTarget, &otherTarget);

  // Later passes only advance and paint; Start and MakeScene ran once.
  log_.clear();
  stack_.RunUpdatePass(&backPlane_);
  stack_.RunUpdatePass(&backPlane_);
  stack_.RunDrawPass(&backPlane_);
  EXPECT_EQ(log_, (Log{"advance 0", "advance 0", "paint 0"}));
}

TEST_F(SceneStackTest, NothingRunsWithoutAnEntry) {
  // Tried both before the first update pass and after one that had nothing to do.
  stack_.RunDrawPass(&backPlane_);
  stack_.RunUpdatePass(&backPlane_);
  stack_.RunDrawPass(&backPlane_);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(stack_.EntryCount(), 0u);
  EXPECT_EQ(stack_.TopScene(), nullptr);
}

TEST_F(SceneStackTest, AnEntryWithoutASceneRunsNothing) {
  stack_.RequestJump(-1);
  stack_.RunUpdatePass(&backPlane_);
  stack_.RunDrawPass(&backPlane_);
  EXPECT_EQ(log_, (Log{"make -1"}));
  // The empty reference still takes up an entry, so the count is 1 while TopScene is null, and
  // start, advance and paint are all skipped.
  EXPECT_EQ(stack_.EntryCount(), 1u);
  EXPECT_EQ(stack_.TopScene(), nullptr);
}

TEST_F(SceneStackTest, TheEntryIsTheSceneOnlyOwner) {
  stack_.RequestJump(0);
  stack_.RunUpdatePass(&backPlane_);

  // A jump replaces the top entry; dropping the old reference destroys the old scene.
  log_.clear();
  stack_.RequestJump(1);
  stack_.RunUpdatePass(&backPlane_);
  // The new scene is made while the old one still exists, and the old one is gone before the new
  // one starts.
  EXPECT_EQ(log_, (Log{"make 1", "destroyed 0", "start 1", "advance 1"}));
  EXPECT_EQ(stack_.EntryCount(), 1u);
}

TEST_F(SceneStackTest, DestroyingTheStackFreesTheSceneAndTheMaker) {
  {
    CSceneStack stack;
    CRefPtr<CSceneMaker> maker(new CRecordingMaker(log_), true);
    stack.SetSceneMaker(maker);
    EXPECT_EQ(maker.OwnerCount(), 2);
    // From here the stack is the maker's only owner, so its end must free the maker, after the
    // scene.
    maker.Release();
    stack.RequestJump(3);
    stack.RunUpdatePass(&backPlane_);
    log_.clear();
  }
  EXPECT_EQ(log_, (Log{"destroyed 3", "maker destroyed"}));
}

TEST_F(SceneStackTest, AJumpRequestedDuringAPassRunsInTheNextPass) {
  stack_.RequestJump(0);
  stack_.RunUpdatePass(&backPlane_);
  // The request comes from inside scene 0's own Advance. Carried out at once, it would destroy the
  // scene, and this very function object, while they run.
  maker_->made->onAdvance = [this] { stack_.RequestJump(2); };
  log_.clear();
  stack_.RunUpdatePass(&backPlane_);
  EXPECT_EQ(log_, (Log{"advance 0"}));
  log_.clear();
  stack_.RunUpdatePass(&backPlane_);
  EXPECT_EQ(log_, (Log{"make 2", "destroyed 0", "start 2", "advance 2"}));
}

TEST(SceneStackWithoutMakerTest, APendingJumpRaisesNullPointer) {
  CSceneStack stack;
  CRefPtr<CFastPlane> target;
  stack.RunUpdatePass(&target);  // nothing pending: fine
  stack.RequestJump(0);
  // The maker is needed only to carry out a jump, so the throw comes from the pass and not from
  // RequestJump.
  EXPECT_THROW(stack.RunUpdatePass(&target), CNullPointerException);
}

}  // namespace
