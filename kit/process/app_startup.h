// Game kit: CAppStartup, the kit's start-up object for the life of the process's entry.
//
// Making it keeps the instance handle (the executable's resources), records the start directory
// against which relative file names are resolved, and installs the close-signal handlers. Ending
// it waits until every kit thread has ended and lets the thread registry delete the thread
// objects, on the calling thread.
#pragma once

#include "kit/process/module_instance.h"

class CAppStartup {
 public:
  // The previous instance, the command line and the show command mean nothing to this kit.
  CAppStartup(HINSTANCE instance, HINSTANCE previousInstance, const char* commandLine,
              int showCommand);
  ~CAppStartup();
  CAppStartup(const CAppStartup&) = delete;
  CAppStartup& operator=(const CAppStartup&) = delete;
};

// The instance handle kept by the start-up object (nullptr before one was made).
HINSTANCE GetKitInstance();

// The exit status that the kit's entry gives the process when WinMain returns 0: 1 once a window
// could not be made (the program then showed nothing), else 0.
void MarkKitFailure();
int GetKitExitStatus();
// Back to 0. For tests.
void ResetKitExitStatusForTesting();
