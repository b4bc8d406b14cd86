// Application shell: the executable's icon "MAIN" (a 32 x 32 BMP of 256 colours), built into the
// program from shell/icon/main_icon.bmp.
#pragma once

#include <cstddef>
#include <cstdint>

extern const uint8_t kMainIconBytes[];
extern const size_t kMainIconSize;
