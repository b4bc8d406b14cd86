// Game kit: window texts. The system's captions and class names are byte strings of the code page
// it was written for (932, Shift-JIS); the window system here takes UTF-8.
#pragma once

#include <cstddef>
#include <string>

// The longest window text handed to the window system, in bytes of UTF-8. Far more than a title
// bar shows; a longer one (a settings value may be megabytes long) is more than the X server
// takes in one property.
constexpr size_t kMaxWindowTextBytes = 1024;

// `bytes` as UTF-8: unchanged when it is valid UTF-8 already, else decoded as code page 932, with
// U+FFFD for each byte that starts no character of that code page; then cut to at most
// kMaxWindowTextBytes at a character boundary.
std::string WindowTextToUtf8(const std::string& bytes);
