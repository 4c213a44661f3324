// The axes around the surface: they only add lines and labels to the picture as
// always, the box's far edges pass behind the surface and its near edges in front,
// the triad keeps to its corner, the layout keeps its share of a larger picture, the
// build-up ends on the full render's picture, and no fault comes from the axes.

#include "glyphs/freetype_glyphs.h"
#include "glyphs/label_glyphs.h"
#include "numbers/float_fault.h"
#include "render/axes_drawing.h"
#include "render/axes_layout.h"
#include "render/line_walk.h"
#include "support/render_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const TRgb kBackground{kBackgroundRed, kBackgroundGreen, kBackgroundBlue};

TRgb PixelAt(const TBitmap& frame, int x, int y)
{
    const std::uint8_t* pixel = frame.ScanLine(y) + 3 * x;
    return {pixel[2], pixel[1], pixel[0]};
}

// A scene as ReadPanel leaves it: the view's fields and the render's inputs.
using TSceneSetUp = std::function<void(TView3D&, TSurfaceInputs&)>;

void DefaultSurface(TView3D& view, TSurfaceInputs& inputs) { inputs = SetDefaultView(view); }

// The plane z = 0 over x and y from -2 to 2, round ends: the whole box inside the
// picture.
void FlatSquare(TView3D& view, TSurfaceInputs& inputs)
{
    inputs = SetDefaultView(view);
    inputs.FormulaX = "r";
    inputs.FormulaY = "s";
    inputs.FormulaZ = "0";
    view.R1 = -2;
    view.R2 = 2;
    view.S1 = -2;
    view.S2 = 2;
}

// A ball filling the box from -2 to 2: the corner nearest the eye lies inside the
// box's outline, so its edges pass in front of the ball, and the far ones behind.
void Ball(TView3D& view, TSurfaceInputs& inputs)
{
    inputs = SetDefaultView(view);
    inputs.FormulaX = "2*sin(r)*cos(s)";
    inputs.FormulaY = "2*sin(r)*sin(s)";
    inputs.FormulaZ = "2*cos(r)";
    view.R1 = 0;
    view.R2 = 3.2;
    view.S1 = 0;
    view.S2 = 6.3;
}

// A full render with the axes shown, and the layout it drew.
struct TAxesPicture {
    TBitmap frame;
    TAxesLayout layout;
};

std::unique_ptr<TAxesPicture> RenderWithAxes(TAxesShown axes, const TSceneSetUp& setUp, int size = kDefaultFrameSize)
{
    auto picture = std::make_unique<TAxesPicture>();
    picture->frame.SetWidth(size);
    picture->frame.SetHeight(size);
    TView3D view(picture->frame);
    TSurfaceInputs inputs;
    setUp(view, inputs);
    inputs.Picture.Axes = axes;
    TFormulaVariables variables;
    // The surface's bounds from a sampling of its own, as the render takes them.
    std::vector<TFacet> sampled(kFacetCapacity);
    ClearFaultFlags();
    const TRenderReport sampling = SampleSurface(view, variables, inputs, sampled);
    TSurfaceBounds bounds;
    bounds.Take(std::span(sampled).subspan(kRodFacetCount, sampling.FacetCount - kRodFacetCount));
    picture->layout = LayOutAxes(view, axes, bounds);
    RenderSurface(view, variables, inputs);
    return picture;
}

// Whether pixel (x, y) may be touched by a label of layout: within its text's box.
bool UnderALabel(const TAxesLayout& layout, int x, int y)
{
    for (const TAxesLabel& label : layout.Labels) {
        const double halfWidth = LabelGlyphs().MaskOf(label.Text, layout.LabelSize).Advance / 2.0 + 2;
        if (std::abs(x - label.Centre.x) <= halfWidth && std::abs(y - label.Centre.y) <= layout.LabelSize)
            return true;
    }
    return false;
}

// Visits the pixels DrawAxesLines sets for line.
template <class Visit>
void WalkAxesLine(const TAxesLine& line, Visit visit)
{
    const TPixelPos from{static_cast<std::int32_t>(std::lround(line.From.x)),
                         static_cast<std::int32_t>(std::lround(line.From.y))};
    const TPixelPos to{static_cast<std::int32_t>(std::lround(line.To.x)),
                       static_cast<std::int32_t>(std::lround(line.To.y))};
    WalkLine(from, to, [&](std::int64_t x, std::int64_t y) { visit(static_cast<int>(x), static_cast<int>(y)); });
}

class AxesShownTest : public testing::TestWithParam<TAxesShown> {};

}  // namespace

// Every pixel the axes change takes the line colour or lies under a label; the
// surface is painted exactly as without them.
TEST_P(AxesShownTest, AxesOnlyAddLinesAndLabels)
{
    const auto plain = RenderWithAxes(TAxesShown::None, DefaultSurface);
    const auto withAxes = RenderWithAxes(GetParam(), DefaultSurface);
    ASSERT_FALSE(withAxes->layout.Empty());
    int changed = 0;
    for (int y = 0; y < kDefaultFrameSize; ++y)
        for (int x = 0; x < kDefaultFrameSize; ++x) {
            const TRgb shown = PixelAt(withAxes->frame, x, y);
            if (shown == PixelAt(plain->frame, x, y))
                continue;
            ++changed;
            if (shown != kAxesColour) {
                ASSERT_TRUE(UnderALabel(withAxes->layout, x, y)) << x << ", " << y;
            }
        }
    EXPECT_GT(changed, 100);
}

// The build-up's last frame is the full render's picture, axes included.
TEST_P(AxesShownTest, TheBuildUpEndsOnTheFullRendersPicture)
{
    TBitmap built;
    {
        TDefaultScene scene;
        scene.inputs.Picture.Axes = GetParam();
        TFormulaVariables variables;
        ClearFaultFlags();
        AnimateSurface(scene.view, variables, scene.inputs, {});
        built = scene.frame;
    }
    const auto full = RenderWithAxes(GetParam(), DefaultSurface);
    for (int y = 0; y < kDefaultFrameSize; ++y)
        ASSERT_EQ(std::memcmp(built.ScanLine(y), full->frame.ScanLine(y), 3 * kDefaultFrameSize), 0) << "row " << y;
}

// Views where the eye stands inside the box, looks along an axis or cannot be
// placed: the render with axes reports and faults exactly as without.
TEST_P(AxesShownTest, AxesRaiseNoFaultOfTheirOwn)
{
    struct TViewCase {
        const char* Name;
        std::function<void(TView3D&, TSurfaceInputs&)> Change;
    };
    const TViewCase cases[] = {
        {"Default", [](TView3D&, TSurfaceInputs&) {}},
        {"EyeInsideTheBox", [](TView3D& view, TSurfaceInputs&) { view.CenterDist = 2; }},
        {"EyeOnTheSurface", [](TView3D& view, TSurfaceInputs&) { view.CenterDist = 0.5; }},
        {"FromStraightAbove", [](TView3D&, TSurfaceInputs& inputs) { inputs.Beta = 90; }},
        {"HugeSurface", [](TView3D&, TSurfaceInputs& inputs) { inputs.FormulaZ = "exp(700)*s"; }},
    };
    const auto outcome = [](TAxesShown axes, const TViewCase& view) {
        return [axes, &view] {
            TDefaultScene scene;
            view.Change(scene.view, scene.inputs);
            scene.inputs.Picture.Axes = axes;
            TFormulaVariables variables;
            ClearFaultFlags();
            try {
                const TRenderReport report = RenderSurface(scene.view, variables, scene.inputs);
                return "facets " + std::to_string(report.FacetCount) + ", failure " +
                       std::to_string(report.FirstFormulaFailure.has_value());
            } catch (const FloatFault& fault) {
                return std::string("fault ") + fault.Message();
            }
        }();
    };
    for (const TViewCase& view : cases)
        EXPECT_EQ(outcome(GetParam(), view), outcome(TAxesShown::None, view)) << view.Name;
}

INSTANTIATE_TEST_SUITE_P(Axes, AxesShownTest, testing::Values(TAxesShown::Box, TAxesShown::Triad),
                         [](const testing::TestParamInfo<TAxesShown>& info) {
                             return info.param == TAxesShown::Box ? "Box" : "Triad";
                         });

// The box's far edges run behind the surface (its pixels show the facets) and its
// near edges in front (they show the line).
TEST(AxesBoxTest, FarEdgesGoBehindTheSurfaceAndNearEdgesInFront)
{
    const auto plain = RenderWithAxes(TAxesShown::None, Ball);
    const auto box = RenderWithAxes(TAxesShown::Box, Ball);
    ASSERT_FALSE(box->layout.Far.empty());
    ASSERT_FALSE(box->layout.Near.empty());
    // Where a near line crosses a far one, the near one is drawn last.
    std::vector<bool> onNearLine(kDefaultFrameSize * kDefaultFrameSize);
    for (const TAxesLine& line : box->layout.Near)
        WalkAxesLine(line, [&](int x, int y) { onNearLine[y * kDefaultFrameSize + x] = true; });
    int farHidden = 0;
    int farShown = 0;
    for (const TAxesLine& line : box->layout.Far)
        WalkAxesLine(line, [&](int x, int y) {
            if (UnderALabel(box->layout, x, y) || onNearLine[y * kDefaultFrameSize + x])
                return;
            const TRgb behind = PixelAt(plain->frame, x, y);
            if (behind == kBackground) {
                EXPECT_EQ(PixelAt(box->frame, x, y), kAxesColour) << x << ", " << y;
                ++farShown;
            } else {
                EXPECT_EQ(PixelAt(box->frame, x, y), behind) << x << ", " << y;
                ++farHidden;
            }
        });
    int nearOverSurface = 0;
    for (const TAxesLine& line : box->layout.Near)
        WalkAxesLine(line, [&](int x, int y) {
            if (UnderALabel(box->layout, x, y))
                return;
            EXPECT_EQ(PixelAt(box->frame, x, y), kAxesColour) << x << ", " << y;
            nearOverSurface += PixelAt(plain->frame, x, y) != kBackground;
        });
    EXPECT_GT(farHidden, 20);
    EXPECT_GT(farShown, 20);
    EXPECT_GT(nearOverSurface, 20);
}

// The box's labels are its ticks' round numbers and the axes' names.
TEST(AxesBoxTest, LabelsAreRoundNumbersAndNames)
{
    const auto box = RenderWithAxes(TAxesShown::Box, FlatSquare);
    std::vector<std::string> texts;
    for (const TAxesLabel& label : box->layout.Labels)
        texts.push_back(label.Text);
    for (const char* expected : {"x", "y", "z", "-1", "0", "1"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    for (const std::string& text : texts)
        EXPECT_TRUE(text == "x" || text == "y" || text == "z" || text == "-2" || text == "-1" || text == "0" ||
                    text == "1" || text == "2" || text == "-0.5" || text == "0.5")
            << text;
}

// At twice the size the layout is the same drawing twice as large.
TEST(AxesBoxTest, ALargerPictureHasTheSameLayoutScaled)
{
    const auto small = RenderWithAxes(TAxesShown::Box, FlatSquare);
    const auto large = RenderWithAxes(TAxesShown::Box, FlatSquare, 2 * kDefaultFrameSize);
    EXPECT_EQ(large->layout.LabelSize, 2 * small->layout.LabelSize);
    const auto sameScaled = [](const TPixelPoint& big, const TPixelPoint& little) {
        return std::abs(big.x - 2 * little.x) <= 1.5 && std::abs(big.y - 2 * little.y) <= 1.5;
    };
    for (const auto& [bigLines, littleLines] :
         {std::pair{&large->layout.Far, &small->layout.Far}, std::pair{&large->layout.Near, &small->layout.Near}}) {
        ASSERT_EQ(bigLines->size(), littleLines->size());
        for (std::size_t i = 0; i < bigLines->size(); ++i) {
            EXPECT_TRUE(sameScaled((*bigLines)[i].From, (*littleLines)[i].From)) << i;
            EXPECT_TRUE(sameScaled((*bigLines)[i].To, (*littleLines)[i].To)) << i;
        }
    }
    ASSERT_EQ(large->layout.Labels.size(), small->layout.Labels.size());
    for (std::size_t i = 0; i < large->layout.Labels.size(); ++i) {
        EXPECT_EQ(large->layout.Labels[i].Text, small->layout.Labels[i].Text);
        EXPECT_TRUE(sameScaled(large->layout.Labels[i].Centre, small->layout.Labels[i].Centre)) << i;
    }
}

// The triad keeps to the bottom left corner at any size.
TEST(AxesTriadTest, TheTriadStaysInItsCorner)
{
    for (const int size : {kDefaultFrameSize, 2 * kDefaultFrameSize}) {
        SCOPED_TRACE(size);
        const auto plain = RenderWithAxes(TAxesShown::None, DefaultSurface, size);
        const auto triad = RenderWithAxes(TAxesShown::Triad, DefaultSurface, size);
        const int corner = 100 * size / kDefaultFrameSize;
        int lined = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                if (PixelAt(triad->frame, x, y) == PixelAt(plain->frame, x, y))
                    continue;
                ASSERT_TRUE(x < corner && y >= size - corner) << x << ", " << y;
                lined += PixelAt(triad->frame, x, y) == kAxesColour;
            }
        EXPECT_GT(lined, 3 * 25 * size / kDefaultFrameSize);
    }
}

// Without its font the glyph source draws no label, and the lines are still drawn.
TEST(AxesLabelsTest, WithoutAFontTheLabelsAreLeftOut)
{
    const auto box = RenderWithAxes(TAxesShown::Box, DefaultSurface);
    TBitmap frame;
    frame.SetWidth(kDefaultFrameSize);
    frame.SetHeight(kDefaultFrameSize);
    TView3D view(frame);
    view.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
    const TFreeTypeGlyphs noFont("/nonexistent/orvane/label-font.ttf");
    DrawAxesLabels(view, box->layout, noFont);
    EXPECT_EQ(CountPixels(frame, kBackground), kDefaultFrameSize * kDefaultFrameSize);
    DrawAxesLines(view, box->layout.Near);
    EXPECT_GT(CountPixels(frame, kAxesColour), 0);
    DrawAxesLabels(view, box->layout, LabelGlyphs());
    EXPECT_LT(CountPixels(frame, kBackground) + CountPixels(frame, kAxesColour), kDefaultFrameSize * kDefaultFrameSize);
}
