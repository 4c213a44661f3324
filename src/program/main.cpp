// Start-up: the command line's answers, then the program's forms (the control
// panel, whose creation makes the view window, the main window; the hidden
// formula form), the surface file the command line names, and the message loop.

#include "platform/application.h"
#include "program/command_line.h"
#include "program/program_identity.h"
#include "program/program_start.h"

#include <iostream>

int main(int argc, char* argv[])
{
    if (const auto status = HandleCommandLine(argc, argv, std::cout, std::cerr))
        return *status;
    Application->SetIdentity(OrvaneIdentity());
    Application->Initialize();
    CreateProgramForms(SurfaceFileArgument(argc, argv));
    Application->Run();
    return 0;
}
