// Game kit: UTF-8 text. Window texts and file names are UTF-8 when they are well-formed UTF-8, and
// read as code page 932 (Shift-JIS) when they are not.
#pragma once

#include <string>

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsValidUtf8(const std::string& bytes);
