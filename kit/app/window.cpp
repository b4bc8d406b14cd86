// Game kit: the application's window over the platform backend.
#include "kit/app/window.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "kit/app/caption_text.h"
#include "kit/app/window_messages.h"
#include "kit/app/window_placement.h"
#include "kit/base/error_sink.h"
#include "kit/process/app_startup.h"

namespace {

// What a registered window class carries: the icon of the module that registered it first.
struct WindowClass {
  const KitModuleResource* Icon = nullptr;
};

std::mutex& ClassLock() {
  static std::mutex lock;
  return lock;
}

std::map<std::string, WindowClass>& RegisteredClasses() {
  static std::map<std::string, WindowClass> classes;
  return classes;
}

// Registers `name` unless it is registered already; gives the registration in force.
WindowClass RegisterWindowClass(const std::string& name, HINSTANCE instance) {
  std::lock_guard<std::mutex> hold(ClassLock());
  auto found = RegisteredClasses().find(name);
  if (found != RegisteredClasses().end()) return found->second;
  WindowClass registration;
  registration.Icon = FindModuleResource(instance, "MAIN");
  RegisteredClasses()[name] = registration;
  return registration;
}

PlatformWindowSpec SpecFromSettings(const WindowSettings& settings) {
  PlatformWindowSpec spec;
  spec.captionUtf8 = WindowTextToUtf8(settings.Caption);
  spec.decorated = (settings.Style & WS_CAPTION) == WS_CAPTION;
  spec.resizable = (settings.Style & WS_THICKFRAME) != 0;
  spec.minimisable = (settings.Style & WS_MINIMIZEBOX) != 0;
  spec.maximisable = (settings.Style & WS_MAXIMIZEBOX) != 0;
  spec.client.width = settings.Width;
  spec.client.height = settings.Height;
  return spec;
}

}  // namespace

CWindow::~CWindow() { Destroy(); }

int CWindow::Create(const WindowSettings& settings, HINSTANCE instance) {
  if (Exists()) return 0;
  settings_ = settings;
  const WindowClass registration = RegisterWindowClass(settings.ClassName, instance);
  IPlatformBackend& backend = GetPlatformBackend();
  // The backend has written why before each of the kit's failure texts; a program without its
  // window ends with status 1.
  if (!backend.StartVideo(WindowTextToUtf8(settings.ClassName))) {
    WriteKitError("CWindow::CreateでRegisterClassEx失敗");
    MarkKitFailure();
    return 1;
  }
  platformId_ = backend.CreateHiddenWindow(SpecFromSettings(settings));
  if (platformId_ == 0) {
    backend.StopVideo();
    WriteKitError("CWindow::CreateでCreateWindowに失敗。");
    MarkKitFailure();
    return 1;
  }
  if (registration.Icon != nullptr) {
    backend.SetWindowIcon(platformId_, registration.Icon->Bytes, registration.Icon->Size);
  }
  if (settings.Width > 0 && settings.Height > 0) {
    const KitSize client{settings.Width, settings.Height};
    const KitPoint centred = CentredOuterTopLeft(backend.GetScreenSize(), client);
    PlaceAndShow(settings.Centre ? &centred : nullptr, client);
  }
  return 0;
}

void CWindow::Destroy() {
  if (!Exists()) return;
  IPlatformBackend& backend = GetPlatformBackend();
  backend.DestroyWindow(platformId_);
  backend.StopVideo();
  platformId_ = 0;
  shown_ = false;
  posted_.clear();
}

void CWindow::AddHook(CWindowHook* hook) {
  if (hook != nullptr && std::find(hooks_.begin(), hooks_.end(), hook) == hooks_.end()) {
    hooks_.push_back(hook);
  }
}

void CWindow::RemoveHook(CWindowHook* hook) {
  hooks_.erase(std::remove(hooks_.begin(), hooks_.end(), hook), hooks_.end());
}

intptr_t CWindow::DispatchMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  // A hook may take itself or another off the chain while it runs: walk a copy, and skip the
  // hooks that are no longer on the chain when their turn comes.
  const std::vector<CWindowHook*> chain = hooks_;
  for (CWindowHook* hook : chain) {
    if (std::find(hooks_.begin(), hooks_.end(), hook) == hooks_.end()) continue;
    const intptr_t answer = hook->HookMessage(this, message, wParam, lParam);
    if (answer != 0) return answer;
  }
  if (message == WM_DESTROY) Hide();
  return 0;
}

void CWindow::PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  posted_.push_back(PostedMessage{message, wParam, lParam});
}

bool CWindow::TakePostedMessage(PostedMessage& posted) {
  if (posted_.empty()) return false;
  posted = posted_.front();
  posted_.pop_front();
  return true;
}

void CWindow::PlaceAndShow(const KitPoint* outerTopLeft, KitSize client) {
  if (!Exists()) return;
  GetPlatformBackend().PlaceAndShowWindow(platformId_, outerTopLeft, client);
  clientSize_ = client;
  shown_ = true;
}

void CWindow::Hide() {
  if (!Exists() || !shown_) return;
  GetPlatformBackend().HideWindow(platformId_);
  shown_ = false;
}

void CWindow::Raise() {
  if (!Exists()) return;
  GetPlatformBackend().RaiseWindow(platformId_);
  shown_ = true;
}
