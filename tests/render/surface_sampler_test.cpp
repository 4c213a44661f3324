// The sampler, which runs prepared formulas and tests the fault flags once per facet,
// against a sampling written out with the literal engine and a test after every
// operation: the same facets bit for bit, the same first formula failure, and the same
// fault ending the render after the same facets.

#include "formula/Calcul.h"
#include "numbers/float_fault.h"
#include "render/facets.h"
#include "support/default_scene.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

struct TSampling {
    std::vector<TFacet> Facets;  // the surface facets written, in order
    std::optional<FaultKind> Fault;
    std::optional<TFormulaFailure> FirstFailure;
};

// value := value + step as the sampler steps a parameter.
void Step(double& value, double step)
{
    value = static_cast<long double>(value) + step;
    CheckFault(value);
}

// The sampling as written: every corner through Evaluate, a flag test after each step.
TSampling LiteralSampling(const TView3D& view, const TSurfaceInputs& inputs)
{
    TSampling sampling;
    TFormulaVariables variables;
    std::string errorText;
    const auto evaluate = [&](const std::string& formula, char coordinate, double& value) {
        Evaluate(variables, formula, value, errorText);
        if (!errorText.empty() && !sampling.FirstFailure)
            sampling.FirstFailure = TFormulaFailure{coordinate, errorText, variables.ParamR, variables.ParamS};
    };
    const auto corner = [&](TVector3& vertex) {
        evaluate(inputs.FormulaX, 'x', vertex.x);
        evaluate(inputs.FormulaY, 'y', vertex.y);
        evaluate(inputs.FormulaZ, 'z', vertex.z);
    };
    ClearFaultFlags();
    try {
        variables.ParamR = view.R1;
        do {
            variables.ParamS = view.S1;
            do {
                sampling.Facets.emplace_back();
                TFacet& facet = sampling.Facets.back();
                corner(facet.Vertex[0]);
                facet.EyeDist2 = EyeDistance2(view.Eye, facet.Vertex[0]);
                Step(variables.ParamS, view.SStep);
                corner(facet.Vertex[1]);
                Step(variables.ParamR, view.RStep);
                corner(facet.Vertex[2]);
                Step(variables.ParamS, -view.SStep);
                corner(facet.Vertex[3]);
                Step(variables.ParamR, -view.RStep);
                Step(variables.ParamS, view.SStep);
            } while (variables.ParamS <= view.S2);
            Step(variables.ParamR, view.RStep);
        } while (variables.ParamR <= view.R2);
    } catch (const FloatFault& fault) {
        sampling.Fault = fault.Kind();
    }
    return sampling;
}

TSampling SamplerSampling(TView3D& view, const TSurfaceInputs& inputs, std::vector<TFacet>& buffer)
{
    TSampling sampling;
    TFormulaVariables variables;
    ClearFaultFlags();
    std::optional<TSurfaceSampler> sampler;
    sampler.emplace(buffer, view, variables, TSurfaceFormulas{inputs.FormulaX, inputs.FormulaY, inputs.FormulaZ});
    try {
        variables.ParamR = view.R1;
        do {
            sampler->SampleBand();
            Step(variables.ParamR, view.RStep);
        } while (variables.ParamR <= view.R2);
    } catch (const FloatFault& fault) {
        sampling.Fault = fault.Kind();
    }
    sampling.FirstFailure = sampler->FirstFailure();
    return sampling;
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// Samples scene with the sampler and with the literal sampling and compares them;
// literalFault receives the literal sampling's fault.
void ExpectSamplerSamplesAsLiteral(TDefaultScene& scene, std::optional<FaultKind>& literalFault)
{
    ClearFaultFlags();
    SetSamplingSteps(scene.view);
    scene.view.Eye = {40, 30, 20};
    const TSampling literal = LiteralSampling(scene.view, scene.inputs);
    literalFault = literal.Fault;
    std::vector<TFacet> buffer(kFacetCapacity);
    const TSampling sampler = SamplerSampling(scene.view, scene.inputs, buffer);
    EXPECT_EQ(sampler.Fault, literal.Fault);
    ASSERT_EQ(sampler.FirstFailure.has_value(), literal.FirstFailure.has_value());
    if (literal.FirstFailure) {
        EXPECT_EQ(sampler.FirstFailure->Coordinate, literal.FirstFailure->Coordinate);
        EXPECT_EQ(sampler.FirstFailure->Text, literal.FirstFailure->Text);
        EXPECT_EQ(Bits(sampler.FirstFailure->R), Bits(literal.FirstFailure->R));
        EXPECT_EQ(Bits(sampler.FirstFailure->S), Bits(literal.FirstFailure->S));
    }
    // Every record the literal sampling wrote, a faulted one as far as it got (both
    // start from zeros), and nothing after them.
    const std::size_t written = literal.Facets.size();
    ASSERT_LT(kRodFacetCount + written, buffer.size());
    EXPECT_EQ(Bits(buffer[kRodFacetCount + written].Vertex[0].x), 0u);
    EXPECT_EQ(Bits(buffer[kRodFacetCount + written].EyeDist2), 0u);
    for (std::size_t i = 0; i < written; ++i) {
        const TFacet& expected = literal.Facets[i];
        const TFacet& actual = buffer[kRodFacetCount + i];
        for (int v = 0; v < 4; ++v) {
            ASSERT_EQ(Bits(actual.Vertex[v].x), Bits(expected.Vertex[v].x)) << "facet " << i << " vertex " << v;
            ASSERT_EQ(Bits(actual.Vertex[v].y), Bits(expected.Vertex[v].y)) << "facet " << i << " vertex " << v;
            ASSERT_EQ(Bits(actual.Vertex[v].z), Bits(expected.Vertex[v].z)) << "facet " << i << " vertex " << v;
        }
        ASSERT_EQ(Bits(actual.EyeDist2), Bits(expected.EyeDist2)) << "facet " << i;
    }
}

TEST(SurfaceSampler, SamplesAsTheLiteralEngineDoes)
{
    const char* zFormulas[] = {
        "2*sin(s)",
        "EXP(R*300)",            // overflows part way through a band
        "LN(R)",                 // an error at some corners
        "1/(R-R)+LN(S)",         // an error at every corner
        "SQRT(R)*EXP(S*115)",    // errors, then an overflow
        "(R^0.5)*0+S",           // a NaN-free fractional power of negative bases
        "R*10^305*S",            // overflow only where |r s| is large
        "FA(S*R*R)",             // factorial errors and values
        "(1+r/1000000)^9999",
        // Shared corners: an error on one side of s = 4 and clean corners on the other,
        // and an overflow first met at a corner whose neighbours were clean.
        "LN(S-4)",
        "EXP(S*R*R*30)",
    };
    for (const char* z : zFormulas) {
        SCOPED_TRACE(z);
        TDefaultScene scene;
        scene.inputs.FormulaZ = z;
        std::optional<FaultKind> fault;
        ExpectSamplerSamplesAsLiteral(scene, fault);
    }
    ClearFaultFlags();
}

// A parameter step that overflows inside a facet: the render ends there, the facet's
// record as far as the literal sampling got.
TEST(SurfaceSampler, EndsAtAnOverflowingParameterStepAsTheLiteralSamplingDoes)
{
    TDefaultScene scene;
    scene.view.S1 = -1.7e308;
    scene.view.S2 = 1.7e308;
    std::optional<FaultKind> fault;
    ExpectSamplerSamplesAsLiteral(scene, fault);
    EXPECT_EQ(fault, FaultKind::Overflow);
    ClearFaultFlags();
}

}  // namespace
