// Game kit: the per-thread registry of applications.
#include "kit/app/app_manager.h"

#include <map>
#include <mutex>
#include <thread>

#include "kit/app/windowed_app.h"

namespace {

struct ThreadEntry {
  CWindowedApp* App = nullptr;
  CAppLoopBase* Loop = nullptr;
  CFastDraw* Display = nullptr;
};

std::mutex& EntriesLock() {
  static std::mutex lock;
  return lock;
}

std::map<std::thread::id, ThreadEntry>& Entries() {
  static std::map<std::thread::id, ThreadEntry> entries;
  return entries;
}

// The calling thread's entry, made when missing. Call with the lock held.
ThreadEntry& OwnEntry() { return Entries()[std::this_thread::get_id()]; }

// The calling thread's entry, or nullptr. Call with the lock held.
ThreadEntry* FindOwnEntry() {
  auto found = Entries().find(std::this_thread::get_id());
  return found == Entries().end() ? nullptr : &found->second;
}

// Drops the calling thread's entry once nothing is left in it. Call with the lock held.
void DropOwnEntryWhenEmpty() {
  ThreadEntry* entry = FindOwnEntry();
  if (entry != nullptr && entry->App == nullptr && entry->Loop == nullptr &&
      entry->Display == nullptr) {
    Entries().erase(std::this_thread::get_id());
  }
}

}  // namespace

void CAppManager::Add(CWindowedApp* app) {
  std::lock_guard<std::mutex> hold(EntriesLock());
  OwnEntry().App = app;
}

void CAppManager::Remove(CWindowedApp* app) {
  std::lock_guard<std::mutex> hold(EntriesLock());
  ThreadEntry* entry = FindOwnEntry();
  if (entry != nullptr && entry->App == app) entry->App = nullptr;
  DropOwnEntryWhenEmpty();
}

CWindowedApp* CAppManager::GetCurrentApp() {
  std::lock_guard<std::mutex> hold(EntriesLock());
  ThreadEntry* entry = FindOwnEntry();
  return entry != nullptr ? entry->App : nullptr;
}

CWindow* CAppManager::GetCurrentWindow() {
  CWindowedApp* app = GetCurrentApp();
  return app != nullptr ? app->GetWindowHandle() : nullptr;
}

void CAppManager::AttachLoop(CAppLoopBase* loop) {
  std::lock_guard<std::mutex> hold(EntriesLock());
  OwnEntry().Loop = loop;
}

void CAppManager::DetachLoop(CAppLoopBase* loop) {
  std::lock_guard<std::mutex> hold(EntriesLock());
  ThreadEntry* entry = FindOwnEntry();
  if (entry != nullptr && entry->Loop == loop) entry->Loop = nullptr;
  DropOwnEntryWhenEmpty();
}

CAppLoopBase* CAppManager::GetCurrentLoop() {
  std::lock_guard<std::mutex> hold(EntriesLock());
  ThreadEntry* entry = FindOwnEntry();
  return entry != nullptr ? entry->Loop : nullptr;
}

void CAppManager::SetCurrentDisplay(CFastDraw* display) {
  std::lock_guard<std::mutex> hold(EntriesLock());
  OwnEntry().Display = display;
}

void CAppManager::ClearCurrentDisplay(CFastDraw* display) {
  std::lock_guard<std::mutex> hold(EntriesLock());
  ThreadEntry* entry = FindOwnEntry();
  if (entry != nullptr && entry->Display == display) entry->Display = nullptr;
  DropOwnEntryWhenEmpty();
}

CFastDraw* CAppManager::GetCurrentDisplay() {
  std::lock_guard<std::mutex> hold(EntriesLock());
  ThreadEntry* entry = FindOwnEntry();
  return entry != nullptr ? entry->Display : nullptr;
}
