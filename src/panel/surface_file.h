#pragma once
// Surface files (.orvane): a surface's panel texts as plain UTF-8 text that a
// person can write by hand, one "key = value" a line:
//
//   # Moebius strip            a line starting with # is a comment
//   name = Moebius strip       the surface's name (optional)
//   x = (3+r*cos(s/2))*cos(s)  keys: x y z x1 x2 y1 y2 r1 r2 s1 s2 alfa beta
//   r1 = -1                         light-alfa light-beta dist
//   z = "  r "                 double quotes keep the blanks inside them
//
// Blanks around keys and values are dropped; blank lines are skipped; lines end in
// LF, CRLF or CR alike. The picture's options have keys of their own
// (panel/picture_option_texts.h: "edges = clip", "size = 1200"); one not given is
// off. A key not given takes the panel's default text; y2 not
// given is derived as the panel derives it. A file is UTF-8 text of at most 1 MB
// that gives at least one key; it may come from anyone, so nothing of it is used
// unless all of it reads, and its bytes reach messages only escaped.

#include "panel/panel_texts.h"
#include "render/picture_options.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What a surface file gives, or why it gives nothing.
struct TSurfaceFile {
    std::string Name;  // "" when the file names none
    // Every text but Y2: the file's, or the panel's default for a key it does not
    // give; Y2 only when the file gives it.
    TGivenTexts Texts;
    TPictureOptions Picture;  // the file's picture options, every other one off
    // "" when the file was read; otherwise "FILE:LINE: problem" (an unknown key, a
    // key given twice, a line without "=", an unclosed or stray quote, a NUL byte,
    // invalid UTF-8, a picture option's value out of its range), "FILE: holds no surface (...)" or "FILE: cannot be
    // read: reason" (the system's reason, "not a regular file (a FIFO)", "larger than 1 MB"), FILE and the quoted keys
    // escaped as PrintableText shows them; Name and Texts are then empty.
    std::string Error;
};

// The most a surface file may hold.
inline constexpr std::size_t kSurfaceFileMaxBytes = std::size_t{1} << 20;

// Parses text, the contents of the file fileName (which errors name).
TSurfaceFile ParseSurfaceFile(std::string_view text, std::string_view fileName);

// Reads the regular file at path, or standard input for "-" (errors then name
// "standard input"), as ReadBoundedFile does, and parses it.
TSurfaceFile ReadSurfaceFile(const std::string& path);

// The file text that gives texts (all sixteen), name ("" writes no name line) and
// the picture options that are on (none: the file as it always was). A value that
// a plain line would not keep (blanks at its ends, a double quote) is written in
// double quotes; a line break or a NUL inside a text becomes a blank.
std::string WriteSurfaceFile(const TPanelTexts& texts, std::string_view name, const TPictureOptions& picture = {});

// A surface file that comes with the program.
struct TExampleFile {
    std::string Path;
    std::string Name;  // the file's name line, or the file name without ".orvane"
};

// The bundled examples, by file name: those installed beside the executable
// (<prefix>/share/orvane/examples for <prefix>/bin/orvane), else, in a build
// tree, those of the source tree it was built from. Empty when neither exists.
std::vector<TExampleFile> FindExampleFiles(const std::string& executablePath);
