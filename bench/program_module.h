// Benchmarks: the module instance of the program (its icon "MAIN"), as the program's own entry
// builds it.
#pragma once

#include "kit/process/module_instance.h"

HINSTANCE ProgramModule();
