// Game kit: tests of CRefPtr, owning and non-owning references to one object.
#include "kit/base/ref_ptr.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Adds one to the caller's counter while it lives, so a missing delete leaves the counter too high
// and a double one takes it too low. The counter is held by reference and must outlive the object.
struct Tracked {
  explicit Tracked(int& alive) : alive(alive) { ++alive; }
  virtual ~Tracked() { --alive; }
  int& alive;
  int value = 7;
};

// Has its own counter for the derived part: a delete that skipped this destructor would leave
// derivedAlive at 1.
struct Derived : Tracked {
  Derived(int& alive, int& derivedAlive) : Tracked(alive), derivedAlive(derivedAlive) {
    ++derivedAlive;
  }
  ~Derived() override { --derivedAlive; }
  int& derivedAlive;
};

// No virtual destructor: only deleting through the type it was made with frees it correctly.
struct PlainBase {
  int tag = 1;
};
struct PlainDerived : PlainBase {
  explicit PlainDerived(int& alive) : alive(alive) { ++alive; }
  ~PlainDerived() { --alive; }
  int& alive;
};

TEST(RefPtrTest, LastOwningReferenceDeletesAndNonOwningOnesNever) {
  int alive = 0;
  auto* object = new Tracked(alive);
  CRefPtr<Tracked> owner(object, true);
  {
    // Non-owning references stay out of the count: four references exist in this block, but
    // OwnerCount is 2, for owner and secondOwner.
    CRefPtr<Tracked> look(object, false);
    CRefPtr<Tracked> lookCopy = look;
    EXPECT_FALSE(lookCopy.IsOwner());
    CRefPtr<Tracked> secondOwner = owner;
    EXPECT_EQ(owner.OwnerCount(), 2);
    EXPECT_EQ(look->value, 7);
  }
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(owner.OwnerCount(), 1);

  // This reference outlives the object, so its own destructor must leave the pointer alone.
  CRefPtr<Tracked> look(object, false);
  owner.Release();
  EXPECT_EQ(alive, 0);
  EXPECT_TRUE(owner.IsEmpty());
  owner.Release();  // releasing an empty reference does nothing
}

TEST(RefPtrTest, AccessThroughAnEmptyReferenceThrows) {
  CRefPtr<Tracked> empty;
  EXPECT_THROW(empty->value, CNullPointerException);
  EXPECT_THROW(*empty, CNullPointerException);
  // A null pointer makes no owner, even when ownership is asked for.
  CRefPtr<Tracked> nullOwner(nullptr, true);
  EXPECT_FALSE(nullOwner.IsOwner());
  EXPECT_THROW(nullOwner->value, CNullPointerException);
  EXPECT_EQ(empty.Get(), nullptr);
}

TEST(RefPtrTest, BaseReferenceSharesTheCountAndDeletesTheDerivedObject) {
  int alive = 0;
  int derivedAlive = 0;
  int plainAlive = 0;
  {
    CRefPtr<Derived> derived(new Derived(alive, derivedAlive), true);
    // The converted reference joins the same count, so the object survives the release of derived.
    CRefPtr<Tracked> base = derived;
    EXPECT_EQ(base.OwnerCount(), 2);
    derived.Release();
    EXPECT_EQ(derivedAlive, 1);

    // The temporary reference dies at the end of this statement and leaves plain as the only
    // owner. plainAlive returns to 0 only if the delete still goes through PlainDerived.
    CRefPtr<PlainBase> plain = CRefPtr<PlainDerived>(new PlainDerived(plainAlive), true);
    EXPECT_EQ(plain->tag, 1);
  }
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(derivedAlive, 0);
  EXPECT_EQ(plainAlive, 0);
}

TEST(RefPtrTest, AssignmentAndMoveKeepTheCountRight) {
  int alive = 0;
  CRefPtr<Tracked> a(new Tracked(alive), true);
  CRefPtr<Tracked> b(new Tracked(alive), true);
  EXPECT_EQ(alive, 2);

  a = b;  // a's first object loses its only owner
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(b.OwnerCount(), 2);

  CRefPtr<Tracked>& same = a;
  a = same;  // self-assignment keeps everything
  EXPECT_EQ(a.OwnerCount(), 2);

  // A move hands on its share without adding one, so the count stays 2, for moved and b.
  CRefPtr<Tracked> moved = std::move(a);
  EXPECT_TRUE(a.IsEmpty());  // NOLINT: a moved-from reference is empty by contract
  EXPECT_EQ(moved.OwnerCount(), 2);

  b = CRefPtr<Tracked>();
  // With b emptied, moved is the only owner. A self-move that let go of its object first would
  // destroy it here.
  moved = std::move(moved);
  EXPECT_EQ(alive, 1);
  moved.Release();
  EXPECT_EQ(alive, 0);
}

}  // namespace
