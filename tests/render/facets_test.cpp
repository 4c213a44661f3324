// The facet buffer and its sampling through the full render: bands and facets per
// limits, the axis rod, the corners of a facet, formula failures, the full buffer
// and a fault in the sampling.

#include "numbers/float_fault.h"
#include "panel/render_status.h"
#include "render/facets.h"
#include "render/surface_render.h"
#include "support/render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

TEST_F(RenderTest, DefaultLimitsAreTheSixByteRoundings)
{
    EXPECT_EQ(view.R1, -3.139999999999418);
    EXPECT_EQ(view.R2, 3.139999999999418);
    EXPECT_EQ(view.S1, 3.139999999999418);
    EXPECT_EQ(view.S2, 6.279999999998836);
}

TEST_F(RenderTest, DefaultRenderMakes81BandsOf21Facets)
{
    const TRenderReport report = RenderSurface(view, variables, inputs);
    EXPECT_EQ(view.RStep, 0.07849999999998544);
    EXPECT_EQ(view.SStep, 0.15699999999997089);
    EXPECT_EQ(report.Bands, 81);
    EXPECT_EQ(report.FacetCount - 1, 1721);
    EXPECT_EQ(report.Passes, 1);
    EXPECT_FALSE(report.BufferFull);
    EXPECT_FALSE(report.FirstFormulaFailure);
    EXPECT_EQ(RenderStatusText(report), "");
}

struct SamplingCase {
    const char* name;
    double R1, R2, S1, S2;  // kDefault keeps the panel's default
    int bands;
    int facetsPerBand;
};

class SamplingCount : public RenderTest, public ::testing::WithParamInterface<SamplingCase> {};

TEST_P(SamplingCount, BandsAndFacets)
{
    const SamplingCase& c = GetParam();
    for (auto [field, value] : {std::pair{&view.R1, c.R1}, {&view.R2, c.R2}, {&view.S1, c.S1}, {&view.S2, c.S2}})
        if (!std::isnan(value))
            *field = value;
    const TRenderReport report = RenderSurface(view, variables, inputs);
    EXPECT_EQ(report.Bands, c.bands);
    EXPECT_EQ(report.FacetCount, kRodFacetCount + c.bands * c.facetsPerBand);
    EXPECT_FALSE(report.BufferFull);
}

constexpr double kDefault = std::numeric_limits<double>::quiet_NaN();

// The band count hangs on the last bit of every step: the nearest doubles of the
// texts give one band fewer than the six-byte limits. A negative step makes one
// facet per band (s) or one band (r).
INSTANTIATE_TEST_SUITE_P(Limits, SamplingCount,
                         ::testing::Values(SamplingCase{"NearestDoubles", -3.14, 3.14, 3.14, 6.28, 80, 21},
                                           SamplingCase{"S2BelowS1", kDefault, kDefault, 6.28, 3.14, 81, 1},
                                           SamplingCase{"R2BelowR1", 3.14, -3.14, kDefault, kDefault, 1, 21}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, EveryRodPieceIsInEveryRender)
{
    struct Variant {
        const char* name;
        TSurfaceInputs inputs;
    };
    const Variant variants[] = {
        {"defaults", inputs},
        {"other surface and view", {"r", "s", "r*s", 120, -40}},
    };
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        inputs = variant.inputs;
        const TRenderReport report = RenderSurface(view, variables, inputs);
        for (int i = 0; i < kRodFacetCount; ++i) {
            const double z0 = 0.5 * i - 7;
            const double z1 = z0 + 0.5;
            TFacet piece;
            piece.Vertex[0] = {0.05, -0.05, z0};
            piece.Vertex[1] = {0.05, 0.05, z0};
            piece.Vertex[2] = {0.05, -0.05, z1};
            piece.Vertex[3] = {0.05, 0.05, z1};
            piece.EyeDist2 = EyeDistance2(view.Eye, piece.Vertex[0]);
            const int found =
                std::count_if(Facets, Facets + report.FacetCount, [&](const TFacet& f) { return SameFacet(f, piece); });
            EXPECT_EQ(found, 1) << "rod piece " << i;
        }
    }
}

TEST_F(RenderTest, FacetCornersFollowTheParameterRectangle)
{
    inputs = {"r", "s", "0", 30, 25};
    const int count = RenderSurface(view, variables, inputs).FacetCount;
    // A surface facet maps r, s to x, y, so its corners go around its rectangle;
    // find the one that begins at r = R1, s = S1 after the sort.
    const TFacet* first = std::find_if(
        Facets, Facets + count, [&](const TFacet& f) { return f.Vertex[0].x == view.R1 && f.Vertex[0].y == view.S1; });
    ASSERT_NE(first, Facets + count);
    const double sNext = static_cast<long double>(view.S1) + view.SStep;
    const double rNext = static_cast<long double>(view.R1) + view.RStep;
    EXPECT_EQ(first->Vertex[1].x, view.R1);
    EXPECT_EQ(first->Vertex[1].y, sNext);
    EXPECT_EQ(first->Vertex[2].x, rNext);
    EXPECT_EQ(first->Vertex[2].y, sNext);
    EXPECT_EQ(first->Vertex[3].x, rNext);
    EXPECT_EQ(first->Vertex[3].y, static_cast<double>(static_cast<long double>(sNext) - view.SStep));
    EXPECT_EQ(first->EyeDist2, EyeDistance2(view.Eye, first->Vertex[0]));
}

TEST_F(RenderTest, AFormulaFailingEverywhereStillRendersAndIsReported)
{
    inputs.FormulaZ = "ln(r-10)";
    const TRenderReport report = RenderSurface(view, variables, inputs);
    EXPECT_EQ(report.FacetCount, 1722);
    ASSERT_TRUE(report.FirstFormulaFailure);
    EXPECT_EQ(report.FirstFormulaFailure->Coordinate, 'z');
    EXPECT_EQ(report.FirstFormulaFailure->R, view.R1);
    EXPECT_EQ(report.FirstFormulaFailure->S, view.S1);
    EXPECT_EQ(RenderStatusText(report), "z(r,s): Záporný argument logaritmu at r = -3.14, s = 3.14");
    // Every surface facet carries z = 1e20 in Vertex[0], so the rod sorts first.
    for (int k = 0; k < kRodFacetCount; ++k)
        EXPECT_EQ(Facets[k].Vertex[0].x, 0.05) << k;
    for (int k = kRodFacetCount; k < report.FacetCount; ++k)
        ASSERT_EQ(Facets[k].Vertex[0].z, 1e20) << k;
}

TEST_F(RenderTest, EqualLimitsStopAtTheBufferCapacity)
{
    struct Case {
        const char* name;
        double* equalFrom;  // this limit is set to its partner
        double* equalTo;
        int bands;
    };
    const Case cases[] = {
        {"equal s: one band fills the buffer", &view.S2, &view.S1, 1},
        {"equal r: bands of 21 at one r", &view.R2, &view.R1, (kFacetCapacity - kRodFacetCount) / 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double saved = *c.equalFrom;
        *c.equalFrom = *c.equalTo;
        const TRenderReport report = RenderSurface(view, variables, inputs);
        *c.equalFrom = saved;
        EXPECT_TRUE(report.BufferFull);
        EXPECT_EQ(report.FacetCount, kFacetCapacity);
        EXPECT_EQ(report.Bands, c.bands);
        EXPECT_EQ(report.Passes, 1);
        const std::string status = RenderStatusText(report);
        EXPECT_NE(status.find("facet buffer filled up (50,001 facets)"), std::string::npos) << status;
    }
}

TEST_F(RenderTest, AFaultInTheSamplingEndsTheRenderBeforeAnyPainting)
{
    inputs.FormulaX = "10^200";  // the squared distance from the eye leaves the double range
    view.ClearImage(0, 0, 0);
    try {
        RenderSurface(view, variables, inputs);
        ADD_FAILURE() << "no fault";
    } catch (const FloatFault& fault) {
        EXPECT_EQ(fault.Kind(), FaultKind::Overflow);
    }
    EXPECT_EQ(CountPixels(frame, {255, 255, 230}), 600 * 600);
}

}  // namespace
