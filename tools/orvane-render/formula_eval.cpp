#include "orvane-render/formula_eval.h"

#include "formula/Calcul.h"
#include "formula/formula_errors.h"
#include "numbers/float_fault.h"
#include "numbers/text_to_real.h"
#include "orvane-render/exit_status.h"
#include "orvane-render/standard_output.h"
#include "panel/edit_text.h"
#include "panel/fault_guard.h"
#include "panel/panel_reading.h"
#include "text/printable_text.h"
#include "panel/strict_reading.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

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

// With --strict, what the evaluation reads otherwise than written: a parameter read
// only in part, a letter read as 0. Returns whether there is any.
bool ReportReadOtherwise(const TToolCommand& command)
{
    if (!command.Strict)
        return false;
    bool any = false;
    for (const auto& [name, text] : {std::pair{"--r", &command.R}, std::pair{"--s", &command.S}}) {
        if (*text && !IsWholeNumberText(Utf8ToLatin1(**text))) {
            std::cerr << "orvane-render: " << name << ": \"" << PrintableExcerpt(**text)
                      << "\" is read only in part, as " << SeventeenDigits(ReadDoubleText(**text)) << '\n';
            any = true;
        }
    }
    for (const std::string& line : StrayLetterLines(StrayLetters(Utf8ToLatin1(*command.Formula)), *command.Formula)) {
        std::cerr << "orvane-render: " << line << '\n';
        any = true;
    }
    return any;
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
        TFormulaError error = TFormulaError::None;
        Evaluate(variables, Utf8ToLatin1(*command.Formula), value, error);
        std::string printed = SeventeenDigits(value) + '\n';
        if (error != TFormulaError::None)
            printed += std::string(FormulaErrorText(error)) + '\n';
        const bool readOtherwise = ReportReadOtherwise(command);
        const bool strictFailure = command.Strict && (error != TFormulaError::None || readOtherwise);
        return WriteStandardOutput(printed, strictFailure ? kExitStrictFailure : kExitDone);
    } catch (const FloatFault& fault) {
        // Not a formula error: the evaluation has no value to print.
        std::cerr << "orvane-render: a fault ended the evaluation: " << WithFullStop(fault.Message()) << '\n';
        return kExitFaultEnded;
    }
}
