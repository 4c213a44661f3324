// Start-up: the control panel (whose creation makes the view window, the main
// window), then the hidden formula form, then the message loop.

#include "ControlPanel.h"
#include "calcul_form.h"
#include "platform/application.h"

int main()
{
    Application->Initialize();
    Application->CreateForm(Control_Panel);
    Application->CreateForm(CalculForm);
    Application->Run();
    return 0;
}
