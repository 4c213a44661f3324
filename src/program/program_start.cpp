#include "program/program_start.h"

#include "platform/application.h"
#include "program/ControlPanel.h"
#include "program/calcul_form.h"

void CreateProgramForms()
{
    Application->CreateForm(Control_Panel);
    Application->CreateForm(CalculForm);
}

TProgramForms::TProgramForms()
{
    Application->Initialize();
    CreateProgramForms();
}

TProgramForms::~TProgramForms() { Application->Shutdown(); }
