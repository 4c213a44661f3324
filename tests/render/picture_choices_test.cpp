// The picture's colour, light and sampling choices by their properties: a colour
// map runs through its entries in the order of the tints, both sides lit lights
// what the light missed and keeps every other shade, the grid gives its facets, and
// the traced pass the vector pictures draw fills the raster's pixels with each choice.

#include "render/colour_map.h"
#include "render/paint_trace.h"
#include "render/picture_options.h"
#include "render/shading.h"
#include "support/render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kRodTint = std::numeric_limits<double>::quiet_NaN();

// The map's entry a colour is, or -1.
int EntryOf(TColourMap map, TRgb colour)
{
    for (int i = 0; i < kColourMapEntries; ++i)
        if (ColourMapEntry(map, i) == colour)
            return i;
    return -1;
}

TEST(ColourMap, TakesThePublishedEndsAndRoundsEachComponent)
{
    // viridis from (0.267004, 0.004874, 0.329415) to (0.993248, 0.906157, 0.143936);
    // cividis from (0, 0.135112, 0.304751) to (0.995737, 0.909344, 0.217772).
    EXPECT_EQ(ColourMapEntry(TColourMap::Viridis, 0), (TRgb{68, 1, 84}));
    EXPECT_EQ(ColourMapEntry(TColourMap::Viridis, 255), (TRgb{253, 231, 37}));
    EXPECT_EQ(ColourMapEntry(TColourMap::Cividis, 0), (TRgb{0, 34, 78}));
    EXPECT_EQ(ColourMapEntry(TColourMap::Cividis, 255), (TRgb{254, 232, 56}));
    for (const TColourMap map : {TColourMap::Viridis, TColourMap::Cividis}) {
        EXPECT_EQ(ColourMapAt(map, -1), ColourMapEntry(map, 0));
        EXPECT_EQ(ColourMapAt(map, std::nanl("")), ColourMapEntry(map, 0));
        EXPECT_EQ(ColourMapAt(map, 2), ColourMapEntry(map, 255));
        EXPECT_EQ(ColourMapAt(map, 0.5L), ColourMapEntry(map, 128));  // 127.5 rounds up
    }
}

TEST(FacetLook, ColourByTintRunsThroughTheMapInOrder)
{
    for (const TColourMap map : {TColourMap::Viridis, TColourMap::Cividis}) {
        SCOPED_TRACE(map == TColourMap::Viridis ? "viridis" : "cividis");
        const TFacetLook look{.Colouring = TFacetColouring::Height, .Map = map, .Range = {-2, 6}};
        // Fully lit from the front, a facet shows its base colour unscaled.
        const auto entryAt = [&](double tint) { return EntryOf(map, FacetColour(1, 1, tint, look)); };
        int previous = 0;
        for (double tint = -2; tint <= 6; tint += 1.0 / 64) {
            const int entry = entryAt(tint);
            ASSERT_GE(entry, previous) << "tint " << tint;
            previous = entry;
        }
        EXPECT_EQ(entryAt(-2), 0);
        EXPECT_EQ(entryAt(6), 255);
        EXPECT_EQ(entryAt(-1e300), 0);
        EXPECT_EQ(entryAt(1e300), 255);
        EXPECT_EQ(entryAt(std::numeric_limits<double>::infinity()), 255);
        // The rod keeps the side colours; a height range of one value sits mid-map.
        EXPECT_EQ(FacetColour(1, 1, kRodTint, look), kFrontColour);
        EXPECT_EQ(FacetColour(-1, -1, kRodTint, look), kBackColour);
        TFacetLook flat = look;
        flat.Range = {3, 3};
        EXPECT_EQ(EntryOf(map, FacetColour(1, 1, 3, flat)), 128);
    }
}

// Every choice of light and colour leaves the shading's rule alone: the base colour
// scaled by |lightCos|, truncated, on both sides.
TEST(FacetLook, ScalesTheMapsAndTheUsersColoursAsTheSideColours)
{
    const TRgb front{200, 100, 50};
    const TRgb back{10, 20, 250};
    const TFacetLook sides{.Front = front, .Back = back};
    const TFacetLook byR{.Colouring = TFacetColouring::ParameterR, .Range = {0, 1}};
    for (const double lightCos : {1.0, 0.75, 0.5, 0.25, 0.125}) {  // exact: no rounding in the products
        SCOPED_TRACE(lightCos);
        const auto scaled = [&](TRgb c) {
            return TRgb{static_cast<std::uint8_t>(std::trunc(lightCos * c.Red)),
                        static_cast<std::uint8_t>(std::trunc(lightCos * c.Green)),
                        static_cast<std::uint8_t>(std::trunc(lightCos * c.Blue))};
        };
        EXPECT_EQ(FacetColour(0.5, lightCos, 0, sides), scaled(front));
        EXPECT_EQ(FacetColour(-0.5, -lightCos, 0, sides), scaled(back));
        EXPECT_EQ(FacetColour(0.5, lightCos, 1, byR), scaled(ColourMapEntry(TColourMap::Viridis, 255)));
        EXPECT_EQ(FacetColour(-0.5, -lightCos, 0, byR), scaled(ColourMapEntry(TColourMap::Viridis, 0)));
    }
}

TEST(FacetLook, BothSidesLitLightsTheSeenSideFromEitherSideAndKeepsEveryLitShade)
{
    const TFacetLook twoSided{.TwoSided = true};
    const double cosines[] = {1, 0.75, 0.5, 0.1, 1e-9, 0, -1e-9, -0.1, -0.5, -0.75, -1};
    for (const double viewCos : cosines) {
        for (const double lightCos : cosines) {
            SCOPED_TRACE("view " + std::to_string(viewCos) + ", light " + std::to_string(lightCos));
            const TRgb asAlways = FacetColour(viewCos, lightCos);
            const TRgb both = FacetColour(viewCos, lightCos, 0, twoSided);
            // Unlit as always: as the same side lit from the other side, as far away.
            const TRgb expected = asAlways != kUnlitColour ? asAlways : FacetColour(viewCos, -lightCos);
            EXPECT_EQ(both, expected);
        }
    }
}

// The default scene with the choices given; the full render on the literal path
// leaves the buffer sorted as the traced pass takes it.
class PictureChoicesTest : public RenderTest {
protected:
    TRenderReport Render(const TPictureOptions& options, TPaintPath path = TPaintPath::Fast)
    {
        inputs.Picture = options;
        return RenderSurface(view, variables, inputs, path);
    }

    std::vector<std::uint8_t> FrameBytes() const
    {
        std::vector<std::uint8_t> bytes;
        for (int y = 0; y < frame.Height(); ++y)
            bytes.insert(bytes.end(), frame.ScanLine(y), frame.ScanLine(y) + 3 * frame.Width());
        return bytes;
    }
};

TEST_F(PictureChoicesTest, SurfaceSeenFromBelowIsNoLongerDarkAndLitPixelsKeepTheirShade)
{
    inputs.Beta = -80;  // from below, the light above: it falls on the surface's other side
    view.BetaLight = 60;
    Render({});
    const std::vector<std::uint8_t> asAlways = FrameBytes();
    const int darkAsAlways = CountPixels(frame, kUnlitColour);
    Render({.TwoSided = true});
    const std::vector<std::uint8_t> bothSides = FrameBytes();
    const int darkBothSides = CountPixels(frame, kUnlitColour);
    ASSERT_GT(darkAsAlways, 80000);  // nearly all the surface: the scene shows the fault it is here for
    EXPECT_LT(darkBothSides, darkAsAlways / 100);
    // The same facets cover the same pixels: only the black ones change.
    for (std::size_t i = 0; i < asAlways.size(); i += 3) {
        const bool black = asAlways[i] == 0 && asAlways[i + 1] == 0 && asAlways[i + 2] == 0;
        ASSERT_TRUE(black || std::equal(&asAlways[i], &asAlways[i] + 3, &bothSides[i])) << "byte " << i;
    }
}

TEST_F(PictureChoicesTest, ColourByHeightOrdersTheMapsColoursByZ)
{
    // A tilted plane: every facet has the same normal, so the same light, and only
    // its height tells its colour. Both maps' green rises along the whole map.
    inputs.FormulaX = "r";
    inputs.FormulaY = "s";
    inputs.FormulaZ = "r/2";
    view.R1 = view.S1 = -4;
    view.R2 = view.S2 = 4;
    inputs.Beta = 60;
    view.AlfaLight = 180;  // near the plane's normal (-1/2, 0, 1), for a wide range of shades
    view.BetaLight = 63;
    for (const TColourMap map : {TColourMap::Viridis, TColourMap::Cividis}) {
        SCOPED_TRACE(map == TColourMap::Viridis ? "viridis" : "cividis");
        const TPictureOptions options{.TwoSided = true, .Colouring = TFacetColouring::Height, .Map = map};
        const TRenderReport report = Render(options, TPaintPath::Literal);
        std::vector<std::pair<double, TRgb>> byHeight;
        int k = report.FacetCount - 1;  // the trace visits from the last record down
        TracePaintFacets(
            view, Facets, report.FacetCount - 1,
            [&](const TTracedFacet& traced) {
                if (!std::isnan(Facets[k].Tint))
                    byHeight.emplace_back(Facets[k].Tint, traced.Colour);
                --k;
            },
            options);
        ASSERT_EQ(byHeight.size(), static_cast<std::size_t>(report.FacetCount - kRodFacetCount));
        std::sort(byHeight.begin(), byHeight.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 1; i < byHeight.size(); ++i)
            ASSERT_LE(byHeight[i - 1].second.Green, byHeight[i].second.Green) << "z " << byHeight[i].first;
        EXPECT_GT(byHeight.back().second.Green - byHeight.front().second.Green, 100);
        // Each facet's mean z, r / 2 + 0.025: the bands start at r = -4 to 3.9 in
        // steps of 0.1 (the rounding of the steps leaves out r = 4).
        EXPECT_NEAR(byHeight.front().first, -1.975, 1e-9);
        EXPECT_NEAR(byHeight.back().first, 1.975, 1e-9);
    }
}

struct GridCase {
    const char* name;
    int gridR, gridS;
    int facets;  // surface facets sampled
    bool bufferFull;
};

class PictureGridTest : public PictureChoicesTest, public ::testing::WithParamInterface<GridCase> {};

// r from 0 to GridR and s from 0 to GridS: every step is exactly 1, so each band
// starts at a whole r and holds GridS + 1 facets, the last starting at s = S2.
TEST_P(PictureGridTest, SamplesTheGridsStepsUpToTheBuffersRoom)
{
    const GridCase& c = GetParam();
    inputs.FormulaX = "r";
    inputs.FormulaY = "s";
    inputs.FormulaZ = "0";
    view.R1 = view.S1 = 0;
    view.R2 = c.gridR;
    view.S2 = c.gridS;
    inputs.Picture.GridR = c.gridR;
    inputs.Picture.GridS = c.gridS;
    const TRenderReport report = SampleSurface(view, variables, inputs, Facets);
    EXPECT_EQ(view.RStep, 1);
    EXPECT_EQ(view.SStep, 1);
    EXPECT_EQ(report.FacetCount, kRodFacetCount + c.facets);
    EXPECT_EQ(report.BufferFull, c.bufferFull);
    for (int k = kRodFacetCount; k < report.FacetCount; ++k) {
        const int index = k - kRodFacetCount;
        const TFacet& facet = Facets[k];
        ASSERT_EQ(facet.Vertex[0].x, index / (c.gridS + 1)) << "facet " << index;
        ASSERT_EQ(facet.Vertex[0].y, index % (c.gridS + 1)) << "facet " << index;
        ASSERT_EQ(facet.Vertex[2].x, facet.Vertex[0].x + 1);
        ASSERT_EQ(facet.Vertex[2].y, facet.Vertex[0].y + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, PictureGridTest,
                         ::testing::Values(GridCase{"Coarse8x4", 8, 4, 9 * 5, false},
                                           GridCase{"Clear160x40", 160, 40, 161 * 41, false},
                                           GridCase{"Fine400x100", 400, 100, 401 * 101, false},
                                           // 401 x 201 facets do not fit: the buffer's limit holds.
                                           GridCase{"Full400x200", 400, 200, kFacetCapacity - kRodFacetCount, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ChoiceCase {
    const char* name;
    TPictureOptions options;
};

class TracedChoiceTest : public PictureChoicesTest, public ::testing::WithParamInterface<ChoiceCase> {};

// The traced facets, filled by the rasteriser in their order, give the full render's
// pixels: the vector pictures take every choice's colours from the same pass.
TEST_P(TracedChoiceTest, TracedTrianglesFillTheRastersPixels)
{
    const TPictureOptions& options = GetParam().options;
    const TRenderReport report = Render(options, TPaintPath::Literal);
    const std::vector<std::uint8_t> raster = FrameBytes();
    view.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
    TracePaintFacets(
        view, Facets, report.FacetCount - 1,
        [&](const TTracedFacet& traced) {
            TPixelPos K[4];
            for (int i = 0; i < 4; ++i)
                K[i] = {static_cast<std::int32_t>(std::nearbyint(traced.Corner[i].x)),
                        static_cast<std::int32_t>(std::nearbyint(traced.Corner[i].y))};
            const TRgb c = traced.Colour;
            if (traced.Filled[0])
                view.FillTriangle(K[0], K[1], K[2], c.Red, c.Green, c.Blue);
            if (traced.Filled[1])
                view.FillTriangle(K[2], K[3], K[0], c.Red, c.Green, c.Blue);
        },
        options);
    EXPECT_TRUE(FrameBytes() == raster);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, TracedChoiceTest,
    ::testing::Values(ChoiceCase{"AsAlways", {}}, ChoiceCase{"BothSidesLit", {.TwoSided = true}},
                      ChoiceCase{"Height", {.Colouring = TFacetColouring::Height}},
                      ChoiceCase{"RCividis", {.Colouring = TFacetColouring::ParameterR, .Map = TColourMap::Cividis}},
                      ChoiceCase{"S", {.Colouring = TFacetColouring::ParameterS}},
                      ChoiceCase{"TwoColours", {.FrontColour = {200, 40, 40}, .BackColour = {40, 40, 200}}},
                      ChoiceCase{"Grid160x40", {.GridR = 160, .GridS = 40}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
