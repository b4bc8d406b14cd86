// Game kit: the per-thread registry of applications.
#include "kit/app/app_manager.h"

#include <map>
#include <mutex>
#include <thread>

namespace {

struct ThreadEntry {
  CWindowedApp* App;
  CWindow* Window;
};

std::mutex& EntriesLock() {
  static std::mutex lock;
  return lock;
}

// The application of each thread that has one.
std::map<std::thread::id, ThreadEntry>& Entries() {
  static std::map<std::thread::id, ThreadEntry> entries;
  return entries;
}

// The calling thread's entry, or nullptr. Call with the lock held.
const ThreadEntry* FindOwnEntry() {
  auto found = Entries().find(std::this_thread::get_id());
  return found == Entries().end() ? nullptr : &found->second;
}

}  // namespace

void CAppManager::Add(CWindowedApp* app, CWindow* window) {
  std::lock_guard<std::mutex> hold(EntriesLock());
  Entries()[std::this_thread::get_id()] = ThreadEntry{app, window};
}

void CAppManager::Remove(CWindowedApp* app) {
  std::lock_guard<std::mutex> hold(EntriesLock());
  auto found = Entries().find(std::this_thread::get_id());
  if (found != Entries().end() && found->second.App == app) Entries().erase(found);
}

CWindowedApp* CAppManager::GetCurrentApp() {
  std::lock_guard<std::mutex> hold(EntriesLock());
  const ThreadEntry* entry = FindOwnEntry();
  return entry != nullptr ? entry->App : nullptr;
}

CWindow* CAppManager::GetCurrentWindow() {
  std::lock_guard<std::mutex> hold(EntriesLock());
  const ThreadEntry* entry = FindOwnEntry();
  return entry != nullptr ? entry->Window : nullptr;
}
