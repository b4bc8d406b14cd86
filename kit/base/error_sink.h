// Game kit: the error sink, where the kit writes its own failure texts (stderr by default).
#pragma once

#include <functional>
#include <string>

// Writes one failure text, followed by a line end, to the current sink.
void WriteKitError(const std::string& text);

// Replaces the sink; an empty function restores stderr. For tests.
void SetKitErrorSinkForTesting(std::function<void(const std::string&)> sink);
