#pragma once
// Reading a small file that anyone may have made: a pipe, a device or a file
// that never ends is refused or cut off, never waited on or read whole.

#include <cstddef>
#include <string>

// The name that stands for standard input.
inline constexpr char kStandardInputName[] = "-";

// What reading a file gave.
struct TFileContents {
    std::string Text;
    // "" when Text is the whole file; otherwise why it cannot be read, as the
    // system says it ("No such file or directory", "Is a directory") or "not a
    // regular file (a FIFO)" or "larger than 1 MB"; Text is then empty.
    std::string Problem;
};

// The whole regular file at path (symbolic links followed), or standard input
// for kStandardInputName, if it holds at most maxBytes. Reads at most maxBytes + 1
// bytes; opening the file never waits for a writer or a device.
TFileContents ReadBoundedFile(const std::string& path, std::size_t maxBytes);
