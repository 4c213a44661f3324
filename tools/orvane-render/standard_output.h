#pragma once
// What the tool prints reaches standard output, or the tool says why not (a full
// disk, a closed pipe).

#include <string_view>

// Writes text to standard output and flushes it; returns status when all of it
// was written, else says why on standard error and returns kExitCannotWrite.
int WriteStandardOutput(std::string_view text, int status);
