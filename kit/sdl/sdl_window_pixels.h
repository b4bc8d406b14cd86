// Game kit, SDL backend: windows whose pixels can be drawn. SDL gives a window pixels of its own
// (the window surface) only for the pixel formats it knows; an X screen 30 or 8 bits deep has a
// default visual outside them, and a window made with it stays blank. Other visuals of the same
// screen often serve (a 30-bit screen offers 32-bit ones): the window is then made with one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

// Creates a window as SDL_CreateWindow does and makes sure that SDL has pixels for it, making it
// anew with another visual of the X screen when the default one gives none. nullptr when the
// window cannot be made or no visual serves; the reason is then on the kit's error sink.
SDL_Window* CreateWindowWithPixels(const char* caption, int width, int height, uint32_t flags);

// What a window's pixels can be drawn in, of one X visual.
struct WindowVisual {
  unsigned long id = 0;
  int depth = 0;
  bool trueColor = true;  // else DirectColor
  unsigned long redMask = 0;
  unsigned long greenMask = 0;
  unsigned long blueMask = 0;
};

// The visuals worth a try, best first, one of each kind (many visuals differ only in what OpenGL
// makes of them): 24 bits deep first (the planes' own format, drawn without conversion), then
// 32, 16 and 15, then any other depth from the deepest; TrueColor before DirectColor, and red,
// green, blue from the high bytes down (the planes' order) before other orders.
std::vector<WindowVisual> RankWindowVisuals(std::vector<WindowVisual> visuals);
