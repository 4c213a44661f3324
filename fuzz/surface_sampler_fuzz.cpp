// The sampler against the literal sampling (support/surface_sampling.h) on a surface
// made from the input: the buffer's every record bit for bit, the facet and band
// counts, whether the buffer filled, the first formula failure, the fault and where
// r and s stood when it came must agree; any difference is a finding.
//
// The input: a byte of choices (kStepsFromInput, kBandsAsAnimated), a byte for the
// buffer's room, the numbers r1, r2, s1, s2 (then the steps of r and s when the choices
// say so) and the eye's x, y, z, each a tagged number (TakeNumber), then the formulas
// of x, y and z, each ended by a line feed. The buffer holds at most kMaxSurfaceFacets
// facets after the rod, so that an input stays within some 2500 evaluations: the
// literal engine rewrites the text at each.

#include "formula/formula_variables.h"
#include "fuzz_input.h"
#include "numbers/float_fault.h"
#include "render/bitmap.h"
#include "render/facets.h"
#include "render/view3d.h"
#include "support/surface_sampling.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

constexpr int kMaxSurfaceFacets = 100;  // room for 81 bands of one facet (s2 below s1)
// The choice byte's bits: the steps as given rather than from the limits; the bands in
// the build-up animation's order rather than the full render's.
constexpr std::uint8_t kStepsFromInput = 1;
constexpr std::uint8_t kBandsAsAnimated = 2;

// Limits and coordinates a render meets or that make the steps misbehave: zeros of
// both signs, the panel's default limits, steps lost in rounding, the double range's
// edges, and values that fault or spread NaN.
constexpr double kNotableNumbers[] = {
    0.0,
    -0.0,
    1,
    -1,
    0.5,
    2,
    4,
    3.14,
    6.28,
    -3.14,
    1e-20,
    1e20,
    1e16,
    1e154,
    1e-300,
    5e-324,
    1e308,
    1.7e308,
    -1.7e308,
    40,
    1 + std::numeric_limits<double>::epsilon(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
};

// A number by its tag byte: one of kNotableNumbers, a tenth or an eighth of a small
// whole number (a decimal as typed, an exact binary fraction), or any 8 bytes' bits.
double TakeNumber(TFuzzInput& input)
{
    const std::uint8_t tag = input.TakeByte();
    constexpr std::size_t kNotableCount = sizeof kNotableNumbers / sizeof kNotableNumbers[0];
    switch (tag % 4) {
    case 0:
        return kNotableNumbers[(tag / 4) % kNotableCount];
    case 1:
        return static_cast<std::int8_t>(input.TakeByte()) / 10.0;
    case 2:
        return static_cast<std::int8_t>(input.TakeByte()) / 8.0;
    default:
        return input.TakeDouble();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFuzzInput input(data, size);
    const std::uint8_t choices = input.TakeByte();
    const int capacity = kRodFacetCount + input.TakeByte() % (kMaxSurfaceFacets + 1);
    TBitmap frame;
    TView3D view(frame);
    view.R1 = TakeNumber(input);
    view.R2 = TakeNumber(input);
    view.S1 = TakeNumber(input);
    view.S2 = TakeNumber(input);
    if (choices & kStepsFromInput) {
        view.RStep = TakeNumber(input);
        view.SStep = TakeNumber(input);
    } else {
        ClearFaultFlags();
        try {
            SetSamplingSteps(view);
        } catch (const FloatFault&) {
            return 0;  // the render ends before it samples anything
        }
    }
    view.Eye.x = TakeNumber(input);
    view.Eye.y = TakeNumber(input);
    view.Eye.z = TakeNumber(input);
    const std::string formulaX(input.TakeText('\n'));
    const std::string formulaY(input.TakeText('\n'));
    const std::string formulaZ(input.TakeText('\n'));
    const TSurfaceFormulas formulas{formulaX, formulaY, formulaZ};

    const TBandOrder order = choices & kBandsAsAnimated ? TBandOrder::Animation : TBandOrder::Render;
    const TSurfaceSampling literal = SampleSurface<TLiteralSurfaceSampler>(view, formulas, capacity, order);
    const TSurfaceSampling sampler = SampleSurface<TSurfaceSampler>(view, formulas, capacity, order);
    ClearFaultFlags();
    const std::string difference = SamplingDifference(sampler, literal);
    if (!difference.empty()) {
        std::fprintf(stderr, "surface_sampler_fuzz: the sampler differs from the literal sampling: %s\n",
                     difference.c_str());
        std::abort();
    }
    return 0;
}
