// Game kit: the per-thread registry of applications.
#include "kit/app/app_manager.h"

#include <map>
#include <mutex>
#include <thread>

#include "kit/app/windowed_app.h"

namespace {

std::mutex& EntriesLock() {
  static std::mutex lock;
  return lock;
}

// The application of each thread that has one.
std::map<std::thread::id, CWindowedApp*>& Entries() {
  static std::map<std::thread::id, CWindowedApp*> entries;
  return entries;
}

}  // namespace

void CAppManager::Add(CWindowedApp* app) {
  std::lock_guard<std::mutex> hold(EntriesLock());
  Entries()[std::this_thread::get_id()] = app;
}

void CAppManager::Remove(CWindowedApp* app) {
  std::lock_guard<std::mutex> hold(EntriesLock());
  auto found = Entries().find(std::this_thread::get_id());
  if (found != Entries().end() && found->second == app) Entries().erase(found);
}

CWindowedApp* CAppManager::GetCurrentApp() {
  std::lock_guard<std::mutex> hold(EntriesLock());
  auto found = Entries().find(std::this_thread::get_id());
  return found == Entries().end() ? nullptr : found->second;
}

CWindow* CAppManager::GetCurrentWindow() {
  CWindowedApp* app = GetCurrentApp();
  return app != nullptr ? app->GetWindowHandle() : nullptr;
}
