#pragma once
// The formula form: never shown and disabled, as the program has always made it.
// The formula variables it once carried are the render state's (panel/render_state.h).

#include "platform/form.h"

class TCalculForm : public TForm {
public:
    TCalculForm();
};

extern TCalculForm* CalculForm;
