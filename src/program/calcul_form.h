#pragma once
// The formula form: never shown, it carries the formula variables that the
// renders write and the formula engine reads.

#include "formula/formula_variables.h"
#include "platform/form.h"

class TCalculForm : public TForm, public TFormulaVariables {
public:
    TCalculForm();
};

extern TCalculForm* CalculForm;
