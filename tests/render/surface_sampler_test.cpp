// The sampler, which runs prepared formulas and tests the fault flags once per facet,
// against a sampling written out with the literal engine and a test after every
// operation: the same facets bit for bit, the same first formula failure, and the same
// fault ending the render after the same facets.

#include "numbers/float_fault.h"
#include "render/facets.h"
#include "support/default_scene.h"
#include "support/surface_sampling.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>

namespace {

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// What the sampler's render of the surface follows.
enum class TBefore {
    OtherSurface,  // a render of other formulas: its corners start from nothing
    OtherView,     // a render of the same formulas from another eye and over a longer r:
                   // its corners start with what that one remembered
};

// Samples scene with the sampler and with the literal sampling, bands in the given
// order, and compares them; literalFault receives the literal sampling's fault.
void ExpectSamplerSamplesAsLiteral(TDefaultScene& scene, std::optional<FaultKind>& literalFault,
                                   TBandOrder order = TBandOrder::Render, TBefore before = TBefore::OtherSurface)
{
    const TSurfaceFormulas formulas{scene.inputs.FormulaX, scene.inputs.FormulaY, scene.inputs.FormulaZ};
    if (before == TBefore::OtherView) {
        TView3D other = scene.view;
        other.R2 += 1;
        other.Eye = {-10, 35, -25};
        SetSamplingSteps(other);
        ClearFaultFlags();
        SampleSurface<TSurfaceSampler>(other, formulas, kFacetCapacity, order);
    }
    ClearFaultFlags();
    SetSamplingSteps(scene.view);
    scene.view.Eye = {40, 30, 20};
    const TSurfaceSampling literal = SampleSurface<TLiteralSurfaceSampler>(scene.view, formulas, kFacetCapacity, order);
    literalFault = literal.Fault;
    const TSurfaceSampling sampler = SampleSurface<TSurfaceSampler>(scene.view, formulas, kFacetCapacity, order);
    EXPECT_EQ(sampler.Fault, literal.Fault);
    ASSERT_EQ(sampler.FirstFailure.has_value(), literal.FirstFailure.has_value());
    if (literal.FirstFailure) {
        EXPECT_EQ(sampler.FirstFailure->Coordinate, literal.FirstFailure->Coordinate);
        EXPECT_EQ(sampler.FirstFailure->Error, literal.FirstFailure->Error);
        EXPECT_EQ(Bits(sampler.FirstFailure->R), Bits(literal.FirstFailure->R));
        EXPECT_EQ(Bits(sampler.FirstFailure->S), Bits(literal.FirstFailure->S));
    }
    // Every record the literal sampling wrote, a faulted one as far as it got (both
    // start from zeros), and nothing after them; the counts and where r and s ended.
    EXPECT_FALSE(literal.BufferFull);
    EXPECT_EQ(SamplingDifference(sampler, literal), "");
}

TEST(SurfaceSampler, SamplesAsTheLiteralEngineDoes)
{
    const char* zFormulas[] = {
        "2*sin(s)",
        "EXP(R*300)",          // overflows part way through a band
        "LN(R)",               // an error at some corners
        "1/(R-R)+LN(S)",       // an error at every corner
        "SQRT(R)*EXP(S*115)",  // errors, then an overflow
        "(R^0.5)*0+S",         // a NaN-free fractional power of negative bases
        "R*10^305*S",          // overflow only where |r s| is large
        "FA(S*R*R)",           // factorial errors and values
        "(1+r/1000000)^9999",
        // Shared corners: an error on one side of s = 4 and clean corners on the other,
        // and an overflow first met at a corner whose neighbours were clean.
        "LN(S-4)",
        "EXP(S*R*R*30)",
    };
    // The animation samples each frame's first band a second time, from corners the
    // sampler remembers; a render after another view of the same surface (a drag) starts
    // with the corners that one remembered.
    for (const TBefore before : {TBefore::OtherSurface, TBefore::OtherView}) {
        for (const TBandOrder order : {TBandOrder::Render, TBandOrder::Animation}) {
            for (const char* z : zFormulas) {
                SCOPED_TRACE(std::string(z) + (order == TBandOrder::Render ? ", render" : ", animation") +
                             (before == TBefore::OtherView ? ", after another view" : ""));
                TDefaultScene scene;
                scene.inputs.FormulaZ = z;
                std::optional<FaultKind> fault;
                ExpectSamplerSamplesAsLiteral(scene, fault, order, before);
            }
        }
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
