// Game kit: the process entry that the system supplies. The kit's main calls it with the module
// instance, no previous instance, the command line and the show command.
#pragma once

#include "kit/process/module_instance.h"

constexpr int SW_SHOWDEFAULT = 10;

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, char* lpCmdLine, int nCmdShow);
