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
// Blanks around keys and values are dropped; blank lines are skipped. A key not
// given keeps the panel's text; y2 not given is derived as the panel derives it.

#include "panel/panel_texts.h"

#include <string>
#include <string_view>
#include <vector>

// What a surface file gives, or why it gives nothing.
struct TSurfaceFile {
    std::string Name;   // "" when the file names none
    TGivenTexts Texts;  // the keys the file gives
    // "" when the file was read; otherwise "FILE:LINE: problem" (an unknown key, a
    // key given twice, a line without "=", an unclosed quote) or "FILE: problem"
    // (it cannot be read), and Name and Texts are empty.
    std::string Error;
};

// Parses text, the contents of the file fileName (which errors name).
TSurfaceFile ParseSurfaceFile(std::string_view text, std::string_view fileName);

// Reads the file at path and parses it.
TSurfaceFile ReadSurfaceFile(const std::string& path);

// The file text that gives texts (all sixteen) and name ("" writes no name line).
// A value that a plain line would not keep (blanks at its ends, a leading double
// quote) is written in double quotes; a line break inside a text becomes a blank.
std::string WriteSurfaceFile(const TPanelTexts& texts, std::string_view name);

// A surface file that comes with the program.
struct TExampleFile {
    std::string Path;
    std::string Name;  // the file's name line, or the file name without ".orvane"
};

// The bundled examples, by file name: those installed beside the executable
// (<prefix>/share/orvane/examples for <prefix>/bin/orvane), else those of the
// source tree the executable was built from. Empty when neither exists.
std::vector<TExampleFile> FindExampleFiles(const std::string& executablePath);
