// Game kit: CRefPtr, a reference-counted pointer with an owner flag.
//
// An owning reference shares a count with every other owning reference to the same object; the
// last one released deletes the object (through the type it was made with, so a reference to a
// base deletes the derived object correctly). A non-owning reference only points: it counts
// nothing and deletes nothing. Both kinds can refer to one object at the same time.
#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

#include "kit/base/kit_exceptions.h"

namespace kit_detail {

// The shared count of the owning references to one object, and how to delete it.
struct RefCount {
  std::atomic<long> owners{1};
  virtual void DeleteObject() = 0;
  virtual ~RefCount() = default;
};

template <class T>
struct RefCountFor final : RefCount {
  explicit RefCountFor(T* object) : object(object) {}
  void DeleteObject() override { delete object; }
  T* object;
};

}  // namespace kit_detail

template <class T>
class CRefPtr {
 public:
  CRefPtr() = default;

  // Refers to `object`; with `owner` set this reference owns it (a new count of one).
  explicit CRefPtr(T* object, bool owner = true) : object_(object) {
    if (object != nullptr && owner) count_ = new kit_detail::RefCountFor<T>(object);
  }

  CRefPtr(const CRefPtr& other) : object_(other.object_), count_(other.count_) { AddOwner(); }
  CRefPtr(CRefPtr&& other) noexcept : object_(other.object_), count_(other.count_) {
    other.object_ = nullptr;
    other.count_ = nullptr;
  }

  // A reference to a derived class converts to one to its base and shares its count.
  template <class U>
  CRefPtr(const CRefPtr<U>& other) : object_(other.object_), count_(other.count_) {  // NOLINT
    AddOwner();
  }

  CRefPtr& operator=(const CRefPtr& other) {
    CRefPtr copy(other);
    Swap(copy);
    return *this;
  }
  CRefPtr& operator=(CRefPtr&& other) noexcept {
    CRefPtr moved(std::move(other));
    Swap(moved);
    return *this;
  }

  ~CRefPtr() { Release(); }

  // Drops this reference; the object is deleted when it was the last owning one. Empty afterwards.
  void Release() {
    kit_detail::RefCount* count = count_;
    object_ = nullptr;
    count_ = nullptr;
    if (count != nullptr && count->owners.fetch_sub(1) == 1) {
      count->DeleteObject();
      delete count;
    }
  }

  // Access; an empty reference raises CNullPointerException.
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  T* Get() const { return object_; }
  bool IsEmpty() const { return object_ == nullptr; }
  bool IsOwner() const { return count_ != nullptr; }
  long OwnerCount() const { return count_ == nullptr ? 0 : count_->owners.load(); }

 private:
  template <class U>
  friend class CRefPtr;

  T& Checked() const {
    if (object_ == nullptr) throw CNullPointerException();
    return *object_;
  }
  void AddOwner() {
    if (count_ != nullptr) count_->owners.fetch_add(1);
  }
  void Swap(CRefPtr& other) noexcept {
    std::swap(object_, other.object_);
    std::swap(count_, other.count_);
  }

  T* object_ = nullptr;
  kit_detail::RefCount* count_ = nullptr;
};
