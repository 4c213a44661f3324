#pragma once
// The program's forms started as main starts them, for everything that runs them
// without the message loop: widget tests and fuzz targets.

// While it lives: the windowing system (made with the program's own command line
// unless one exists already), Control_Panel (and with it Draw3D) and CalculForm.
// Its end destroys the forms, then a windowing system it made, before Qt's own
// globals go at exit.
class TProgramForms {
public:
    TProgramForms();
    ~TProgramForms();
    TProgramForms(const TProgramForms&) = delete;
    TProgramForms& operator=(const TProgramForms&) = delete;
};
