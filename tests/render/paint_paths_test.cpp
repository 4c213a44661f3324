// The fast sort-and-paint path against the literal one it replaces: the span fill
// against the outline-and-fill rasteriser on random triangles, the painter against
// SortFacets and PaintFacets on random scenes, and whole renders and animations on
// both paths. Every pixel, every fault and the buffer's order must agree.

#include "render/span_fill.h"
#include "support/default_scene.h"
#include "support/paint_paths.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Random triangles, and random facets as two triangles in one colour, with corners
// a little beyond the frame on every side so that some boxes reach out.
TEST(SpanFill, SetsThePixelsOfTheOutlineAndFillOnRandomTrianglesAndFacets)
{
    constexpr int kWidth = 48, kHeight = 40;
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> column(-3, kWidth + 2), row(-3, kHeight + 2), byte(0, 253);
    TBitmap literal, spans;
    for (TBitmap* frame : {&literal, &spans}) {
        frame->SetWidth(kWidth);
        frame->SetHeight(kHeight);
    }
    TView3D literalView(literal);
    for (int i = 0; i < 40000; ++i) {
        // What earlier triangles left: any colour but the marker.
        const int shade = byte(random);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < 3 * kWidth; ++x)
                literal.ScanLine(y)[x] = spans.ScanLine(y)[x] =
                    static_cast<std::uint8_t>((x * 7 + y * 13 + shade) & 0xF0);
        TPixelPos K[4];
        for (TPixelPos& k : K)
            k = {column(random), row(random)};
        if (i % 5 == 0)
            K[2] = K[i % 2];  // a line or a point
        if (i % 7 == 0)
            K[3] = K[1];  // a facet folded onto its diagonal
        const std::uint8_t red = byte(random), green = byte(random), blue = byte(random);
        const bool facet = i % 2 == 1;
        literalView.FillTriangle(K[0], K[1], K[2], red, green, blue);
        if (facet) {
            literalView.FillTriangle(K[2], K[3], K[0], red, green, blue);
            FillFacetSpans(spans, K, red, green, blue);
        } else {
            FillTriangleSpans(spans, K[0], K[1], K[2], red, green, blue);
        }
        bool same = true;
        for (int y = 0; y < kHeight && same; ++y)
            same = std::equal(literal.ScanLine(y), literal.ScanLine(y) + 3 * kWidth, spans.ScanLine(y));
        ASSERT_TRUE(same) << (facet ? "facet " : "triangle ") << K[0].x << "," << K[0].y << " " << K[1].x << ","
                          << K[1].y << " " << K[2].x << "," << K[2].y << " " << K[3].x << "," << K[3].y;
    }
}

TEST(FacetPainter, PaintsRandomScenesAsTheLiteralPasses)
{
    std::mt19937 random(20261218);
    int faulted = 0;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("scene " + std::to_string(round));
        const TPaintScene scene = MakePaintScene([&] { return static_cast<std::uint32_t>(random()); });
        const TPaintRecord literal = RunPaintPasses(scene, TPaintPath::Literal);
        const TPaintRecord fast = RunPaintPasses(scene, TPaintPath::Fast);
        ASSERT_EQ(fast.Fault, literal.Fault);
        ASSERT_EQ(fast.PassesDone, literal.PassesDone);
        ASSERT_EQ(fast.PassFrames, literal.PassFrames);
        ASSERT_TRUE(fast.Frame == literal.Frame);
        ASSERT_TRUE(fast.Buffer == literal.Buffer);
        ASSERT_TRUE(fast == literal);
        faulted += literal.Fault.has_value();
    }
    // The scenes reach the fault paths too, not only clean pictures.
    EXPECT_GT(faulted, 10);
    EXPECT_LT(faulted, 200);
}

// The same with each choice of colour and light, the facets' tints as a sampler
// would leave them (heights, parameters, the rod's NaN) and now and then wild.
TEST(FacetPainter, PaintsRandomScenesAsTheLiteralPassesWithEachChoice)
{
    const std::pair<const char*, TPictureOptions> choices[] = {
        {"both sides lit", {.TwoSided = true}},
        {"height", {.Colouring = TFacetColouring::Height}},
        {"height, both sides lit", {.TwoSided = true, .Colouring = TFacetColouring::Height}},
        {"r, cividis", {.Colouring = TFacetColouring::ParameterR, .Map = TColourMap::Cividis}},
        {"two colours", {.FrontColour = {200, 40, 40}, .BackColour = {40, 40, 200}}},
    };
    std::mt19937 random(20261219);
    for (int round = 0; round < 200; ++round) {
        TPaintScene scene = MakePaintScene([&] { return static_cast<std::uint32_t>(random()); });
        for (TFacet& facet : scene.Facets) {
            switch (random() % 8) {
            case 0:
                facet.Tint = __builtin_nan("");  // a rod piece
                break;
            case 1:
                facet.Tint = random() % 2 == 0 ? 1e300 : -__builtin_inf();
                break;
            default:
                facet.Tint = (facet.Vertex[0].z + facet.Vertex[2].z) / 2;
            }
        }
        for (const auto& [name, options] : choices) {
            SCOPED_TRACE("scene " + std::to_string(round) + ", " + name);
            const TPaintRecord literal = RunPaintPasses(scene, TPaintPath::Literal, options);
            const TPaintRecord fast = RunPaintPasses(scene, TPaintPath::Fast, options);
            ASSERT_EQ(fast.Fault, literal.Fault);
            ASSERT_EQ(fast.PassFrames, literal.PassFrames);
            ASSERT_TRUE(fast == literal);
        }
    }
}

// Whole renders on both paths, as the panel runs them.
struct RenderCase {
    const char* name;
    TSurfaceInputs inputs;
    double r1, r2, s1, s2;  // NaN keeps the default
};

class BothPaths : public ::testing::TestWithParam<RenderCase> {
protected:
    struct Outcome {
        TRenderReport report;
        std::optional<FaultKind> fault;
        std::vector<std::vector<std::uint8_t>> shown;  // the frame buffer at every frame shown, and at the end
        std::vector<std::uint8_t> buffer;              // the facet buffer's bytes afterwards
    };

    static Outcome Run(const RenderCase& c, bool animate, TPaintPath path)
    {
        TDefaultScene scene;
        for (auto [field, value] :
             {std::pair{&scene.view.R1, c.r1}, {&scene.view.R2, c.r2}, {&scene.view.S1, c.s1}, {&scene.view.S2, c.s2}})
            if (!std::isnan(value))
                *field = value;
        TFormulaVariables variables;
        Outcome outcome;
        ClearFaultFlags();
        try {
            if (animate) {
                TAnimationCallbacks callbacks;
                callbacks.ShowFrame = [&](const TRenderReport&) {
                    outcome.shown.push_back(paint_paths_detail::FrameBytes(scene.frame));
                };
                callbacks.Pause = [](int) {};
                outcome.report = AnimateSurface(scene.view, variables, c.inputs, callbacks, path);
            } else {
                outcome.report = RenderSurface(scene.view, variables, c.inputs, path);
            }
        } catch (const FloatFault& fault) {
            outcome.fault = fault.Kind();
        }
        outcome.shown.push_back(paint_paths_detail::FrameBytes(scene.frame));
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(Facets);
        outcome.buffer.assign(bytes, bytes + sizeof(TFacet) * std::max(outcome.report.FacetCount, kRodFacetCount));
        return outcome;
    }

    static void ExpectSame(const RenderCase& c, bool animate)
    {
        const Outcome literal = Run(c, animate, TPaintPath::Literal);
        const Outcome fast = Run(c, animate, TPaintPath::Fast);
        EXPECT_EQ(fast.fault, literal.fault);
        EXPECT_EQ(fast.report.FacetCount, literal.report.FacetCount);
        EXPECT_EQ(fast.report.Passes, literal.report.Passes);
        EXPECT_EQ(fast.report.Frames, literal.report.Frames);
        ASSERT_EQ(fast.shown.size(), literal.shown.size());
        for (std::size_t f = 0; f < fast.shown.size(); ++f)
            ASSERT_TRUE(fast.shown[f] == literal.shown[f]) << "frame " << f;
        EXPECT_TRUE(fast.buffer == literal.buffer);
    }
};

TEST_P(BothPaths, FullRenderIsTheSame) { ExpectSame(GetParam(), false); }
TEST_P(BothPaths, AnimationIsTheSameFrameByFrame) { ExpectSame(GetParam(), true); }

constexpr double kKeep = __builtin_nan("");
const TSurfaceInputs kDefaultInputs = DefaultSurfaceInputs();

TSurfaceInputs WithPicture(const TPictureOptions& picture)
{
    TSurfaceInputs inputs = kDefaultInputs;
    inputs.Picture = picture;
    return inputs;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, BothPaths,
    ::testing::Values(
        RenderCase{"Defaults", kDefaultInputs, kKeep, kKeep, kKeep, kKeep},
        RenderCase{"SBelowS1", kDefaultInputs, kKeep, kKeep, 6.28, 3.14},
        RenderCase{"EqualR", kDefaultInputs, 1, 1, kKeep, kKeep},
        RenderCase{"Sphere", {"3*sin(r)*cos(s)", "3*sin(r)*sin(s)", "3*cos(r)", 120, 40}, 0, 3.14, 0, 6.28},
        RenderCase{"FailingFormula", {"r", "s", "ln(r)", 30, 25}, kKeep, kKeep, kKeep, kKeep},
        // The surface passes through the eye: projections divide by zero mid-pass.
        RenderCase{"ThroughTheEye", {"r*31.39542", "r*18.12616", "r*16.90473", 30, 25}, -2, 2, 0, 1},
        RenderCase{"FarOutside", {"r*1e12", "s", "0", 300, -20}, kKeep, kKeep, kKeep, kKeep},
        // The picture's choices of sampling, colour and light.
        RenderCase{"Grid160x40", WithPicture({.GridR = 160, .GridS = 40}), kKeep, kKeep, kKeep, kKeep},
        RenderCase{"BothSidesLit", WithPicture({.TwoSided = true}), kKeep, kKeep, kKeep, kKeep},
        RenderCase{"Height", WithPicture({.Colouring = TFacetColouring::Height}), kKeep, kKeep, kKeep, kKeep},
        RenderCase{"RCividis", WithPicture({.Colouring = TFacetColouring::ParameterR, .Map = TColourMap::Cividis}),
                   kKeep, kKeep, kKeep, kKeep},
        RenderCase{"SBothSidesLit", WithPicture({.TwoSided = true, .Colouring = TFacetColouring::ParameterS}), kKeep,
                   kKeep, kKeep, kKeep},
        RenderCase{"TwoColours", WithPicture({.FrontColour = {200, 40, 40}, .BackColour = {40, 40, 200}}), kKeep, kKeep,
                   kKeep, kKeep},
        // The same band over and over: the height spans one value.
        RenderCase{"HeightEqualR", WithPicture({.Colouring = TFacetColouring::Height}), 1, 1, kKeep, kKeep}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
