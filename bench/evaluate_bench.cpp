// Formula evaluation. One Evaluate call per iteration: the three default formulas of the
// panel against a single literal, which costs the wrapping, encoding, extraction and one
// closing step but no arithmetic. Then the evaluations of a whole render: every corner
// of the default surface through the literal engine against the same corners through
// formulas prepared once per render, and a z formula of twelve long whole powers.
// Last, one long whole power against the same steps written plainly.

#include "formula/Calcul.h"
#include "formula/formula_functions.h"
#include "formula/prepared_formula.h"
#include "numbers/float_fault.h"
#include "render/facets.h"
#include "render/view3d.h"
#include "support/default_scene.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void EvaluateFormula(benchmark::State& state, const char* formula)
{
    TFormulaVariables variables;
    variables.ParamR = 0.5;
    variables.ParamS = 2;
    std::string errorText;
    double value = 0;
    ClearFaultFlags();
    for (auto _ : state) {
        Evaluate(variables, formula, value, errorText);
        benchmark::DoNotOptimize(value);
    }
    if (!errorText.empty())
        state.SkipWithError("the formula reported an error");
}

BENCHMARK_CAPTURE(EvaluateFormula, baseline_literal, "2");
BENCHMARK_CAPTURE(EvaluateFormula, default_x, "sin(r)*(4+2*cos(s))");
BENCHMARK_CAPTURE(EvaluateFormula, default_y, "cos(r)*(4+2*cos(s))");
BENCHMARK_CAPTURE(EvaluateFormula, default_z, "2*sin(s)");

struct TCorner {
    double R;
    double S;
};

// The (r, s) of every facet corner of a render at the panel's default limits, in the
// order the sampler evaluates them, r and s stepped with the same roundings.
std::vector<TCorner> DefaultCorners()
{
    TBitmap frame;
    TView3D view(frame);
    SetDefaultView(view);
    ClearFaultFlags();
    SetSamplingSteps(view);
    std::vector<TCorner> corners;
    double r = view.R1;
    do {
        double s = view.S1;
        do {
            corners.push_back({r, s});
            AdvanceParameter(s, view.SStep);
            corners.push_back({r, s});
            AdvanceParameter(r, view.RStep);
            corners.push_back({r, s});
            AdvanceParameter(s, -view.SStep);
            corners.push_back({r, s});
            AdvanceParameter(r, -view.RStep);
            AdvanceParameter(s, view.SStep);
        } while (s <= view.S2);
        AdvanceParameter(r, view.RStep);
    } while (r <= view.R2);
    return corners;  // 6,804 corners: 81 bands of 21 facets
}

const TSurfaceInputs kDefaultInputs = DefaultSurfaceInputs();

std::string TwelvePowers()
{
    std::string formula = "(1+r/1000000)^99999";
    for (int i = 1; i < 12; ++i)
        formula += "+(1+r/1000000)^99999";
    return formula;
}

// Every corner of one render, each coordinate evaluated afresh from its text.
void BM_RenderEvaluationsLiteral(benchmark::State& state)
{
    const std::vector<TCorner> corners = DefaultCorners();
    TFormulaVariables variables;
    std::string errorText;
    double value = 0;
    for (auto _ : state) {
        for (const TCorner& corner : corners) {
            variables.ParamR = corner.R;
            variables.ParamS = corner.S;
            for (const std::string* formula :
                 {&kDefaultInputs.FormulaX, &kDefaultInputs.FormulaY, &kDefaultInputs.FormulaZ}) {
                Evaluate(variables, *formula, value, errorText);
                benchmark::DoNotOptimize(value);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(corners.size()) * 3);
}
BENCHMARK(BM_RenderEvaluationsLiteral)->Unit(benchmark::kMillisecond);

// The same corners through formulas prepared once per render, as the sampler runs them.
void RenderEvaluationsPrepared(benchmark::State& state, const std::string& zFormula)
{
    const std::vector<TCorner> corners = DefaultCorners();
    TFormulaVariables variables;
    std::string errorText;
    double value = 0;
    for (auto _ : state) {
        TPreparedFormula formulas[] = {TPreparedFormula(kDefaultInputs.FormulaX),
                                       TPreparedFormula(kDefaultInputs.FormulaY), TPreparedFormula(zFormula)};
        for (const TCorner& corner : corners) {
            variables.ParamR = corner.R;
            variables.ParamS = corner.S;
            for (TPreparedFormula& formula : formulas) {
                formula.Evaluate(variables, value, errorText);
                benchmark::DoNotOptimize(value);
            }
        }
    }
    if (!errorText.empty())
        state.SkipWithError("a formula reported an error");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(corners.size()) * 3);
}
BENCHMARK_CAPTURE(RenderEvaluationsPrepared, default_surface, kDefaultInputs.FormulaZ)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderEvaluationsPrepared, z_twelve_powers, TwelvePowers())->Unit(benchmark::kMillisecond);

// The whole sampling of the default surface as a render runs it: formulas prepared,
// parameters stepped, every corner evaluated, the facets written with their distances.
void BM_SampleDefaultSurface(benchmark::State& state)
{
    TDefaultScene scene;
    ClearFaultFlags();
    SetSamplingSteps(scene.view);
    const TSurfaceFormulas formulas{scene.inputs.FormulaX, scene.inputs.FormulaY, scene.inputs.FormulaZ};
    TFormulaVariables variables;
    for (auto _ : state) {
        TSurfaceSampler sampler(Facets, scene.view, variables, formulas);
        variables.ParamR = scene.view.R1;
        do {
            sampler.SampleBand();
            AdvanceParameter(variables.ParamR, scene.view.RStep);
        } while (variables.ParamR <= scene.view.R2);
        benchmark::DoNotOptimize(sampler.Count());
    }
}
BENCHMARK(BM_SampleDefaultSurface)->Unit(benchmark::kMillisecond);

// (1 + 1/1000000)^99999, the power of the twelve-powers render: 99,999 products, each
// the extended product stored as a double. The baseline takes every step so; Power
// carries the chain in double arithmetic and lets the extended step decide.
constexpr double kLongPowerBase = 1.000001;
constexpr int kLongPowerSteps = 99999;

void BM_LongWholePowerSteppedPlainly(benchmark::State& state)
{
    for (auto _ : state) {
        double result = 1;
        for (int i = 0; i < kLongPowerSteps; ++i)
            result = static_cast<double>(static_cast<long double>(result) * kLongPowerBase);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_LongWholePowerSteppedPlainly)->Unit(benchmark::kMicrosecond);

void BM_LongWholePower(benchmark::State& state)
{
    ClearFaultFlags();
    for (auto _ : state)
        benchmark::DoNotOptimize(Power(kLongPowerBase, kLongPowerSteps));
}
BENCHMARK(BM_LongWholePower)->Unit(benchmark::kMicrosecond);

}  // namespace
