// Game kit: WindowSettings, the window options that the application frame fills before it
// creates the application's window. Texts are byte strings of code page 932 or UTF-8.
#pragma once

#include <cstdint>
#include <string>

// Window style bits that the kit maps onto the window system.
constexpr uint32_t WS_MAXIMIZEBOX = 0x00010000;
constexpr uint32_t WS_MINIMIZEBOX = 0x00020000;
constexpr uint32_t WS_THICKFRAME = 0x00040000;
constexpr uint32_t WS_SYSMENU = 0x00080000;
constexpr uint32_t WS_CAPTION = 0x00C00000;
constexpr uint32_t WS_VISIBLE = 0x10000000;
constexpr uint32_t WS_OVERLAPPEDWINDOW = 0x00CF0000;

struct WindowSettings {
  std::string Caption = "GameKit";
  std::string ClassName = "GameKitApplication.";
  // When set, the window would be made from that dialog template; this kit has none, and
  // ignores it.
  const char* DialogTemplate = nullptr;
  int32_t Width = 640;   // client width in pixels
  int32_t Height = 480;  // client height in pixels
  uint32_t Style = WS_OVERLAPPEDWINDOW;
  bool Centre = true;    // centre the window on the screen at creation
};
