// Game kit: the handle of an application window, as GetWindowHandle gives it.
#pragma once

class CWindow;
using HWND = CWindow*;
