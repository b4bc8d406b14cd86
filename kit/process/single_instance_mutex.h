// Game kit: CSingleInstanceMutex, the lock that lets one instance of the program run per
// executable path and per user.
//
// The lock is an flock on a file in the user's private runtime directory, so it goes with the
// process however that ends and can never go stale. While it holds the lock the instance listens
// on a socket beside it, over which a second start asks it to bring its window to the front.
#pragma once

#include <string>

#include "kit/process/instance_raise_channel.h"

class CSingleInstanceMutex {
 public:
  CSingleInstanceMutex() = default;  // holds no lock yet
  ~CSingleInstanceMutex();           // stops listening, then releases the lock
  CSingleInstanceMutex(const CSingleInstanceMutex&) = delete;
  CSingleInstanceMutex& operator=(const CSingleInstanceMutex&) = delete;

  // Takes the lock named `name` (empty: the executable's full path). True when no other instance
  // holds it: this object now holds it. False when another instance does; that instance has been
  // asked to bring its window to the front. A lock that cannot be made at all counts as no other
  // instance.
  bool CheckSingleInstance(const std::string& name);

  bool HoldsLock() const { return lockFd_ >= 0; }

 private:
  int lockFd_ = -1;
  CInstanceRaiseChannel channel_;
};

// The full path of the running executable, or the empty string.
std::string GetExecutablePath();

// The file name under which the lock `name` lives: "gamekit-" and 16 hex digits of its hash.
std::string InstanceLockBaseName(const std::string& name);
