#pragma once
// The program's forms started as main starts them, for main itself and for
// everything that runs them without the message loop: widget tests and fuzz targets.

// Creates the program's forms in their order: Control_Panel (whose creation makes
// Draw3D, the main window), then CalculForm. Precondition: Application->Initialize().
void CreateProgramForms();

// While it lives: the windowing system (made with the program's own command line
// unless one exists already) and the forms of CreateProgramForms. Its end
// destroys the forms, then a windowing system it made, before Qt's own globals go
// at exit.
class TProgramForms {
public:
    TProgramForms();
    ~TProgramForms();
    TProgramForms(const TProgramForms&) = delete;
    TProgramForms& operator=(const TProgramForms&) = delete;
};
