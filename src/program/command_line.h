#pragma once
// The orvane executable's command line: a surface file to open at start (as the
// desktop passes one), or --help and --version, which answer and end the program
// before any window opens.

#include <optional>
#include <ostream>

#include <string>

// Handles argv: "--help"/"-h" prints the help to out, "--version"/"-V" the version;
// one argument that is no option names a surface file; anything else is a usage
// error told on err. Returns the exit status when the program must end now,
// nothing when it starts.
std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// The surface file the command line names, "" when none. Precondition:
// HandleCommandLine returned nothing for the same argv.
std::string SurfaceFileArgument(int argc, const char* const* argv);
