// A prepared formula against the literal engine on any bytes: the first 16 are the
// doubles R and S (any bit pattern), the rest is the formula text. One prepared formula
// is evaluated at several points in turn, so that later points meet remembered results
// of earlier ones; at every point the value bits, the error text, the fault and the
// flags left up must be the literal engine's.

#include "formula/Calcul.h"
#include "formula/prepared_formula.h"
#include "fuzz_input.h"
#include "support/evaluation_outcome.h"

#include <cstdint>
#include <limits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFuzzInput input(data, size);
    const double r = input.TakeDouble();
    const double s = input.TakeDouble();
    const std::string formula(input.Rest());

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double points[][2] = {{0.5, 2}, {r, s}, {s, r}, {r, s}, {nan, s}, {r, r}, {0.5, 2}};
    TPreparedFormula prepared(formula);
    for (const auto& point : points) {
        TFormulaVariables variables;
        variables.ParamR = point[0];
        variables.ParamS = point[1];
        const TEvaluationOutcome literal =
            OutcomeOf([&](double& value, std::string& errorText) { Evaluate(variables, formula, value, errorText); });
        const TEvaluationOutcome fast =
            OutcomeOf([&](double& value, std::string& errorText) { prepared.Evaluate(variables, value, errorText); });
        FUZZ_EXPECT(fast == literal);
    }
    return 0;
}
