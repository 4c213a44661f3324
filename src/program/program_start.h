#pragma once
// The program's forms started as main starts them, for main itself and for
// everything that runs them without the message loop: widget tests and fuzz targets.

#include <string>

// Creates the program's forms in their order: Control_Panel (whose creation makes
// Draw3D, the main window), then CalculForm; then opens surfaceFile unless it is
// "" (OpenStartFile). Precondition: Application->Initialize().
void CreateProgramForms(const std::string& surfaceFile = "");

// Opens the surface file at path as File > Open Surface does, inside the fault
// guard: its texts into the panel and the full render; a bad file is told in a
// warning box and the panel stays as it was. Precondition: the forms exist.
void OpenStartFile(const std::string& path);

// While it lives: the windowing system (made with the program's own command line
// unless one exists already) and the forms of CreateProgramForms(surfaceFile). Its
// end destroys the forms, then a windowing system it made, before Qt's own
// globals go at exit.
class TProgramForms {
public:
    explicit TProgramForms(const std::string& surfaceFile = "");
    ~TProgramForms();
    TProgramForms(const TProgramForms&) = delete;
    TProgramForms& operator=(const TProgramForms&) = delete;
};
