// Start-up: the control panel (whose creation makes the view window, the main
// window), then the hidden formula form, then the message loop.

#include "platform/application.h"
#include "program/ControlPanel.h"
#include "program/calcul_form.h"

int main()
{
    Application->Initialize();
    Application->CreateForm(Control_Panel);
    Application->CreateForm(CalculForm);
    Application->Run();
    return 0;
}
