#pragma once
// The application's title: what the message boxes are titled with. The program
// gives it with its identity; until then it is the executable's name.

#include <string>

// The title set last by SetApplicationTitle, or the application's name when none is.
std::string ApplicationTitle();

// Makes title the application's title ("" goes back to the application's name).
void SetApplicationTitle(const std::string& title);
