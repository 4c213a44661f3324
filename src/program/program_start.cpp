/*
 * Starts the windowing system, creates the forms and opens a surface file if one is named.
 * TProgramForms ties this to a scope: its constructor initializes the application before any form
 * is made, and its destructor shuts it down.
 */
#include "program/program_start.h"

#include "platform/application.h"
#include "platform/fault_report.h"
#include "program/ControlPanel.h"
#include "program/calcul_form.h"
#include "program/surface_commands.h"

void CreateProgramForms(const std::string& surfaceFile)
{
    Application->CreateForm(Control_Panel);
    Application->CreateForm(CalculForm);
    if (!surfaceFile.empty())
        OpenStartFile(surfaceFile);
}

void OpenStartFile(const std::string& path)
{
    // Reading the file and opening it both run inside InvokeHandler; an unreadable file leaves the
    // panel untouched.
    InvokeHandler(
        [&path](TObject*) {
            if (const std::optional<TOpenedSurface> surface = ReadSurfaceFileOrWarn(path))
                Control_Panel->OpenSurface(surface->File, surface->Path);
        },
        Control_Panel);
}

TProgramForms::TProgramForms(const std::string& surfaceFile)
{
    Application->Initialize();
    CreateProgramForms(surfaceFile);
}

TProgramForms::~TProgramForms() { Application->Shutdown(); }
