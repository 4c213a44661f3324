#pragma once
// Who the program is: its name, version and desktop identity, one place for the
// window system, --version and the About box.

#include "platform/application.h"

#include <string>

// The version, as the build gives it ("1.0.0").
std::string ProgramVersion();

// The identity the desktop sees: name "orvane", title "Orvane", the organisation, the version, the
// desktop entry org.orvane.Orvane and the window icon.
TProgramIdentity OrvaneIdentity();

// The running executable's path (UTF-8), where the bundled examples are looked for.
std::string ExecutablePath();
