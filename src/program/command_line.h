#pragma once
// The orvane executable's command line. The program itself takes no input from
// it (surface files are opened from its menus); --help and --version answer and
// end the program before any window opens.

#include <optional>
#include <ostream>

// Handles argv: "--help"/"-h" prints the help to out, "--version"/"-V" the version;
// anything else is a usage error told on err. Returns the exit status when the
// program must end now, nothing when there are no arguments and it starts.
std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
