#include "orvane-render/formula_eval.h"

#include "formula/Calcul.h"
#include "numbers/float_fault.h"
#include "orvane-render/exit_status.h"
#include "panel/edit_text.h"
#include "panel/fault_guard.h"
#include "panel/panel_reading.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string>

namespace {

// A parameter as the panel reads a light angle (ReadDoubleText); a value beyond the
// double's range (an infinite one included) is an overflow.
double ReadParameter(const std::optional<std::string>& text) { return text ? ReadDoubleText(*text) : 0; }

// The shortest text of at most 17 significant digits, as %.17g in the C locale.
std::string SeventeenDigits(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    return std::string(buffer, result.ptr);
}

}  // namespace

int EvaluateFormula(const TToolCommand& command)
{
    try {
        ClearFaultFlags();
        TFormulaVariables variables;
        variables.ParamR = ReadParameter(command.R);
        variables.ParamS = ReadParameter(command.S);
        double value = 0;
        std::string errorText;
        Evaluate(variables, Utf8ToLatin1(*command.Formula), value, errorText);
        std::cout << SeventeenDigits(value) << '\n';
        if (!errorText.empty())
            std::cout << errorText << '\n';
        return kExitDone;
    } catch (const FloatFault& fault) {
        // Not a formula error: the evaluation has no value to print.
        std::cerr << "orvane-render: a fault ended the evaluation: " << WithFullStop(fault.Message()) << '\n';
        return kExitFaultEnded;
    }
}
