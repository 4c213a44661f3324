// The painted scene against the raster: filling its traced triangles, rounded to
// pixels, with the rasteriser's own fill gives the full render's frame buffer byte
// for byte. So the vector picture has the painter's facets, order, colours,
// corners and skipped triangles, nothing re-derived.

#include "export/painted_scene.h"
#include "export/pdf_picture.h"
#include "export/svg_picture.h"
#include "panel/headless_panel.h"
#include "render/line_walk.h"
#include "render/view3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Holds the scene from PaintScene against the frame THeadlessPanel renders from the same texts,
// then checks what the SVG and PDF writers make of such a scene. A test sets up a panel and passes
// panel.Texts() to PaintScene, so both sides start from the same input. Where the raster is
// needed, Apply or SetPicture comes before Run, and Run before Frame is read. When axes are
// compared by pixel, the same options must go to the panel and to PaintScene.
struct SceneCase {
    const char* Name;
    TGivenTexts Texts;
};

// Takes pairs of member pointer and text, so a scene names only the fields it changes and the rest
// keep their defaults. A field listed twice keeps the later text.
TGivenTexts With(std::initializer_list<std::pair<std::optional<std::string> TGivenTexts::*, const char*>> texts)
{
    TGivenTexts given;
    for (const auto& [field, text] : texts)
        given.*field = text;
    return given;
}

const SceneCase kScenes[] = {
    {"default torus", {}},
    {"saddle from above", With({{&TGivenTexts::X, "r"},
                                {&TGivenTexts::Y, "s"},
                                {&TGivenTexts::Z, "(sqr(r)-sqr(s))/4"},
                                {&TGivenTexts::R1, "-4"},
                                {&TGivenTexts::R2, "4"},
                                {&TGivenTexts::S1, "-4"},
                                {&TGivenTexts::S2, "4"},
                                {&TGivenTexts::Beta, "60"}})},
    // A small window: many triangles reach outside the frame buffer and are skipped.
    {"surface beyond the window", With({{&TGivenTexts::X1, "-4"}, {&TGivenTexts::X2, "3"}})},
    {"light from below: black facets", With({{&TGivenTexts::LightBeta, "-80"}})},
    {"formula errors", With({{&TGivenTexts::Z, "ln(s-4)"}})},
};

class PaintedSceneTest : public testing::TestWithParam<SceneCase> {};

TEST_P(PaintedSceneTest, TracedTrianglesFillTheRastersPixels)
{
    THeadlessPanel panel;
    ASSERT_EQ(panel.Apply(GetParam().Texts), "");
    const TPanelRunResult run = panel.Run(false, nullptr);
    ASSERT_EQ(run.FaultMessage, "");

    const TPaintedScene scene = PaintScene(panel.Texts());
    // A formula that fails at some points is not a fault: the "ln(s-4)" scene must also leave
    // FaultMessage empty, and what went wrong is compared through Status.
    EXPECT_EQ(scene.FaultMessage, "");
    EXPECT_EQ(scene.Status, run.Status);
    TBitmap frame;
    frame.SetWidth(scene.Width);
    frame.SetHeight(scene.Height);
    TView3D view(frame);
    // The byte comparison also covers pixels no triangle fills, so the frame has to start from the
    // scene's own background.
    view.ClearImage(scene.Background.Red, scene.Background.Green, scene.Background.Blue);
    int skipped = 0;
    for (const TTracedFacet& facet : scene.Facets) {
        TPixelPos K[4];
        // nearbyint follows the current rounding mode, by default halves to even: 2.5 becomes 2
        // and 3.5 becomes 4. lround would turn 2.5 into 3 and could shift an edge by a pixel.
        for (int i = 0; i < 4; ++i)
            K[i] = {static_cast<std::int32_t>(std::nearbyint(facet.Corner[i].x)),
                    static_cast<std::int32_t>(std::nearbyint(facet.Corner[i].y))};
        const TRgb c = facet.Colour;
        // The facet is split along the diagonal from corner 0 to corner 2, and each half has its
        // own flag, so one can be filled while the other is skipped. Facets must be filled in the
        // order they are stored, because later ones overwrite earlier ones.
        if (facet.Filled[0])
            view.FillTriangle(K[0], K[1], K[2], c.Red, c.Green, c.Blue);
        if (facet.Filled[1])
            view.FillTriangle(K[2], K[3], K[0], c.Red, c.Green, c.Blue);
        skipped += !facet.Filled[0] + !facet.Filled[1];
    }
    // Only the three bytes of each visible pixel are compared, so padding at the end of a row
    // would not matter. The assertion stops at the first row that differs.
    for (int y = 0; y < frame.Height(); ++y)
        ASSERT_EQ(
            std::memcmp(frame.ScanLine(y), panel.Frame().ScanLine(y), 3 * static_cast<std::size_t>(frame.Width())), 0)
            << "row " << y;
    // Without this check the scene could stop skipping triangles and the comparison would still
    // pass, no longer testing the Filled flags.
    if (std::string(GetParam().Name) == "surface beyond the window") {
        EXPECT_GT(skipped, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PaintedSceneTest, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<SceneCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs distinct names, so two scenes must still differ after the
                             // replacement. "light from below: black facets" becomes
                             // "light_from_below__black_facets".
                             std::string name = info.param.Name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(PaintedScene, AFaultEndsItAsItEndsTheRender)
{
    THeadlessPanel panel;
    // The value is beyond the largest double, about 1.8e308, so evaluating it overflows.
    panel.Apply(With({{&TGivenTexts::Z, "10^400"}}));
    const TPanelRunResult run = panel.Run(false, nullptr);
    const TPaintedScene scene = PaintScene(panel.Texts());
    EXPECT_EQ(scene.FaultMessage, run.FaultMessage);
    // Equality alone would also hold if both messages were empty.
    EXPECT_NE(scene.FaultMessage, "");
    EXPECT_TRUE(scene.Facets.empty());
}

// The scene's axes are where the raster draws them: every pixel of a near line the
// raster's frame shows in the axes' colour (labels aside, which blend over lines).
TEST(PaintedScene, AxesLieWhereTheRasterDrawsThem)
{
    for (const TAxesShown axes : {TAxesShown::Box, TAxesShown::Triad}) {
        SCOPED_TRACE(static_cast<int>(axes));
        TPictureOptions options;
        options.Axes = axes;
        THeadlessPanel panel;
        panel.SetPicture(options);
        panel.Run(false, nullptr);
        const TPaintedScene scene = PaintScene(panel.Texts(), options);
        ASSERT_FALSE(scene.Axes.Near.empty());
        // Covers a box around each label's centre, three LabelSize to either side and one up and
        // down. With a LabelSize of 10, a pixel 30 across and 10 down still counts as covered, one
        // 31 across does not.
        const auto underALabel = [&scene](std::int64_t x, std::int64_t y) {
            for (const TAxesLabel& label : scene.Axes.Labels)
                if (std::abs(x - label.Centre.x) <= 3 * scene.Axes.LabelSize &&
                    std::abs(y - label.Centre.y) <= scene.Axes.LabelSize)
                    return true;
            return false;
        };
        int checked = 0;
        // Only the near lines are walked: the far ones are drawn before the facets, which may
        // cover them.
        for (const TAxesLine& line : scene.Axes.Near) {
            const TPixelPos from{static_cast<std::int32_t>(std::lround(line.From.x)),
                                 static_cast<std::int32_t>(std::lround(line.From.y))};
            const TPixelPos to{static_cast<std::int32_t>(std::lround(line.To.x)),
                               static_cast<std::int32_t>(std::lround(line.To.y))};
            WalkLine(from, to, [&](std::int64_t x, std::int64_t y) {
                if (underALabel(x, y))
                    return;
                // A pixel is stored blue first, so the indices run 2, 1, 0 to give red, green and
                // blue.
                const std::uint8_t* pixel = panel.Frame().ScanLine(static_cast<int>(y)) + 3 * x;
                EXPECT_EQ((TRgb{pixel[2], pixel[1], pixel[0]}), kAxesColour) << x << ", " << y;
                ++checked;
            });
        }
        // Keeps the test from passing when nearly every pixel was set aside as lying under a
        // label.
        EXPECT_GT(checked, 20);
    }
}

// The search resumes one character after each hit, not past the whole match, so overlapping
// matches count as well: "aa" occurs twice in "aaa".
std::size_t Occurrences(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The SVG draws the far lines before the first facet and the near lines and every
// label (as text) after the last; the PDF names its standard font only when it has
// labels.
TEST(PaintedScene, VectorPicturesDrawTheAxesInThePaintersOrder)
{
    THeadlessPanel panel;
    TPictureOptions options;
    options.Axes = TAxesShown::Box;
    const TPaintedScene plain = PaintScene(panel.Texts());
    const TPaintedScene boxed = PaintScene(panel.Texts(), options);
    EXPECT_TRUE(plain.Axes.Empty());
    ASSERT_FALSE(boxed.Axes.Far.empty());
    ASSERT_FALSE(boxed.Axes.Labels.empty());

    std::string svg;
    WriteSvgPicture(boxed, svg);
    // Facets and axes are both paths, told apart by their first attribute: a facet's path opens
    // with fill, an axis line's with d. Changing the attribute order in the writer breaks these
    // searches.
    const std::size_t firstFacet = svg.find("<path fill=");
    const std::size_t lastFacet = svg.rfind("<path fill=");
    const std::size_t farLines = svg.find("<g stroke=\"#484848\"");
    // The same text opens both groups of lines, so the first hit must be the far group and the
    // last the near one. With a single group the two positions are equal and one comparison fails;
    // with none, npos is the largest size_t and the far one fails.
    const std::size_t nearLines = svg.rfind("<g stroke=\"#484848\"");
    ASSERT_NE(firstFacet, std::string::npos);
    EXPECT_LT(farLines, firstFacet);
    EXPECT_GT(nearLines, lastFacet);
    EXPECT_EQ(Occurrences(svg, "<text "), boxed.Axes.Labels.size());
    EXPECT_EQ(Occurrences(svg, "<path d="), boxed.Axes.Far.size() + boxed.Axes.Near.size());
    std::string plainSvg;
    WriteSvgPicture(plain, plainSvg);
    EXPECT_EQ(Occurrences(plainSvg, "<text"), 0u);
    EXPECT_EQ(Occurrences(plainSvg, "<path d="), 0u);

    std::string pdf;
    std::string error;
    ASSERT_TRUE(WritePdfPicture(boxed, pdf, error));
    EXPECT_EQ(Occurrences(pdf, "/Font << /F1 5 0 R >>"), 1u);
    EXPECT_EQ(Occurrences(pdf, "/BaseFont /Helvetica"), 1u);
    // The trailer's /Size counts the objects including entry 0, so a font as object 5 makes it 6,
    // and a picture without labels stays at 5.
    EXPECT_EQ(Occurrences(pdf, "trailer\n<< /Size 6 "), 1u);
    std::string plainPdf;
    ASSERT_TRUE(WritePdfPicture(plain, plainPdf, error));
    EXPECT_EQ(Occurrences(plainPdf, "/Font"), 0u);
    EXPECT_EQ(Occurrences(plainPdf, "trailer\n<< /Size 5 "), 1u);
}

}  // namespace

// The picture drawn larger maps the world window onto it as onto 600: at 1200 every
// traced corner lies at exactly twice its place at 600, and the page is 1200 wide.
TEST(PaintedSceneSize, ScalesEveryCornerWithThePicture)
{
    THeadlessPanel panel;
    const TPaintedScene asAlways = PaintScene(panel.Texts());
    TPictureOptions larger;
    larger.Size = 1200;
    const TPaintedScene scene = PaintScene(panel.Texts(), larger);
    EXPECT_EQ(scene.Width, 1200);
    EXPECT_EQ(scene.Height, 1200);
    // The facets are paired by index below, so a different count has to stop the test here.
    ASSERT_EQ(scene.Facets.size(), asAlways.Facets.size());
    for (std::size_t k = 0; k < scene.Facets.size(); ++k)
        for (int i = 0; i < 4; ++i) {
            // Doubling a double is exact in binary, so the corners can be compared without a
            // tolerance.
            ASSERT_EQ(scene.Facets[k].Corner[i].x, 2 * asAlways.Facets[k].Corner[i].x) << "facet " << k;
            ASSERT_EQ(scene.Facets[k].Corner[i].y, 2 * asAlways.Facets[k].Corner[i].y) << "facet " << k;
        }
}
