// Game kit: WindowSettings, the window options that the application frame fills before it
// creates the application's window. Texts are byte strings of code page 932 or UTF-8.
#pragma once

#include <cstdint>
#include <string>

// Window style bits that the kit maps onto the window system, and the kit's default style.
constexpr uint32_t WS_MAXIMIZEBOX = 0x00010000;  // a maximise box
constexpr uint32_t WS_MINIMIZEBOX = 0x00020000;  // a minimise box
constexpr uint32_t WS_THICKFRAME = 0x00040000;   // a sizing border: the window is resizable
constexpr uint32_t WS_CAPTION = 0x00C00000;      // a title bar: the window is decorated
constexpr uint32_t WS_OVERLAPPEDWINDOW = 0x00CF0000;

struct WindowSettings {
  std::string Caption = "GameKit";
  std::string ClassName = "GameKitApplication.";
  int32_t Width = 640;   // client width in pixels
  int32_t Height = 480;  // client height in pixels
  uint32_t Style = WS_OVERLAPPEDWINDOW;
  bool Centre = true;    // centre the window on the screen at creation
};
