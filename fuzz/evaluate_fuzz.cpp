// The formula engine on any bytes: the first 16 are the doubles R and S (any bit
// pattern), the rest is the formula text. A floating-point fault is one of the
// engine's results; a crash, a sanitizer report or a hang is a finding.

#include "formula/Calcul.h"
#include "fuzz_input.h"
#include "numbers/float_fault.h"

#include <bit>
#include <cstdint>
#include <string>

namespace {

struct TOutcome {
    bool Faulted = false;
    double Value = 0;
    std::string ErrorText;
};

TOutcome EvaluateOnce(const TFormulaVariables& variables, std::string_view formula)
{
    TOutcome outcome;
    ClearFaultFlags();  // as every handler starts
    try {
        Evaluate(variables, formula, outcome.Value, outcome.ErrorText);
    } catch (const FloatFault&) {
        outcome.Faulted = true;
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFuzzInput input(data, size);
    TFormulaVariables variables;
    variables.ParamR = input.TakeDouble();
    variables.ParamS = input.TakeDouble();
    const std::string_view formula = input.Rest();

    const TOutcome first = EvaluateOnce(variables, formula);
    // The contract: an error text comes with the value 1e20.
    if (!first.Faulted && !first.ErrorText.empty())
        FUZZ_EXPECT(first.Value == kErrorResult);
    // Nothing survives a call, so a second one gives the same bits.
    const TOutcome second = EvaluateOnce(variables, formula);
    FUZZ_EXPECT(second.Faulted == first.Faulted && second.ErrorText == first.ErrorText);
    FUZZ_EXPECT(std::bit_cast<std::uint64_t>(second.Value) == std::bit_cast<std::uint64_t>(first.Value));
    return 0;
}
