// One Evaluate call per iteration: the three default formulas of the panel against a
// single literal, which costs the wrapping, encoding, extraction and one closing step
// but no arithmetic.

#include "formula/Calcul.h"
#include "numbers/float_fault.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void EvaluateFormula(benchmark::State& state, const char* formula)
{
    TFormulaVariables form;
    form.ParamR = 0.5;
    form.ParamS = 2;
    std::string errorText;
    double value = 0;
    ClearFaultFlags();
    for (auto _ : state) {
        Evaluate(form, formula, value, errorText);
        benchmark::DoNotOptimize(value);
    }
    if (!errorText.empty())
        state.SkipWithError("the formula reported an error");
}

}  // namespace

BENCHMARK_CAPTURE(EvaluateFormula, baseline_literal, "2");
BENCHMARK_CAPTURE(EvaluateFormula, default_x, "sin(r)*(4+2*cos(s))");
BENCHMARK_CAPTURE(EvaluateFormula, default_y, "cos(r)*(4+2*cos(s))");
BENCHMARK_CAPTURE(EvaluateFormula, default_z, "2*sin(s)");
