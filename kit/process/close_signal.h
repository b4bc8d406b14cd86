// Game kit: SIGTERM and SIGINT, which end the program as the close box does. The handlers only
// note the signal; the main application's message pump turns it into WM_CLOSE.
#pragma once

// Installs the handlers (once per process; later calls do nothing).
void InstallCloseSignalHandlers();

// True once for each time a close signal has arrived since the last call.
bool TakeCloseSignal();
