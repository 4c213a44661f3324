// Edges clipped instead of left out: a line's columns found from its row alone
// against the walk, a clipped triangle's rows against the same triangle drawn
// whole on a larger frame buffer, and whole renders zoomed in against the picture
// as always.

#include "render/line_walk.h"
#include "render/span_fill.h"
#include "support/default_scene.h"
#include "support/paint_paths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {

using paint_paths_detail::FrameBytes;

// Every row of WalkLineRows, asked of LineColumnsInRow instead: short lines of
// every slope, and long ones whose rows lie far from their ends.
TEST(LineColumnsInRow, GivesTheWalksColumnsInEveryRow)
{
    std::vector<std::pair<TPixelPos, TPixelPos>> lines;
    for (int px = -5; px <= 5; ++px)
        for (int py = -5; py <= 5; ++py)
            for (int qx = -5; qx <= 5; ++qx)
                for (int qy = -5; qy <= 5; ++qy)
                    lines.push_back({{px, py}, {qx, qy}});
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> far(-20000, 20000);
    for (int i = 0; i < 100; ++i)
        lines.push_back({{far(random), far(random)}, {far(random), far(random)}});
    for (const auto& [P, Q] : lines) {
        std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> walked;
        WalkLineRows(P, Q, [&](std::int64_t y, std::int64_t first, std::int64_t last) { walked[y] = {first, last}; });
        for (const auto& [y, columns] : walked) {
            std::int64_t first = 0, last = 0;
            LineColumnsInRow(P, Q, y, first, last);
            ASSERT_EQ(std::pair(first, last), columns)
                << "line " << P.x << "," << P.y << " " << Q.x << "," << Q.y << " row " << y;
        }
    }
}

constexpr int kWidth = 48, kHeight = 40;
constexpr int kMargin = 40;  // the larger frame buffer's room on every side

TBitmap FrameOf(int width, int height)
{
    TBitmap frame;
    frame.SetWidth(width);
    frame.SetHeight(height);
    return frame;
}

// Random triangles and facets reaching up to 30 pixels beyond the frame buffer:
// clipped, each of its rows is what the same triangle whole, drawn on a frame
// buffer with room around it, has there; and a band of rows of the picture is
// the band of the whole clipped picture.
TEST(FillTriangleIn, ClippedRowsAreTheWholeTrianglesRows)
{
    std::mt19937 random(20261219);
    std::uniform_int_distribution<int> column(-30, kWidth + 29), row(-30, kHeight + 29), byte(0, 253), top(0, kHeight);
    TBitmap clipped = FrameOf(kWidth, kHeight);
    TBitmap band = FrameOf(kWidth, 7);
    TBitmap whole = FrameOf(kWidth + 2 * kMargin, kHeight + 2 * kMargin);
    const TRasterFrame clip{.ClipEdges = true};
    for (int i = 0; i < 20000; ++i) {
        for (TBitmap* frame : {&clipped, &band, &whole})
            TView3D(*frame).ClearImage(0, 0, 0);
        TPixelPos K[4];
        for (TPixelPos& k : K)
            k = {column(random), row(random)};
        if (i % 5 == 0)
            K[2] = K[i % 2];  // a line or a point
        const TPixelPos shifted[4] = {{K[0].x + kMargin, K[0].y + kMargin},
                                      {K[1].x + kMargin, K[1].y + kMargin},
                                      {K[2].x + kMargin, K[2].y + kMargin},
                                      {K[3].x + kMargin, K[3].y + kMargin}};
        const std::uint8_t red = byte(random), green = byte(random), blue = byte(random);
        const TRasterFrame inBand{.ClipEdges = true, .BandTop = top(random), .PictureHeight = kHeight};
        FillFacetIn(clipped, clip, K, red, green, blue);
        FillFacetIn(band, inBand, K, red, green, blue);
        FillFacetSpans(whole, shifted, red, green, blue);
        for (int y = 0; y < kHeight; ++y) {
            const std::uint8_t* wholeRow = whole.ScanLine(y + kMargin) + 3 * kMargin;
            ASSERT_TRUE(std::equal(wholeRow, wholeRow + 3 * kWidth, clipped.ScanLine(y)))
                << "facet " << i << " row " << y;
            const int bandRow = y - inBand.BandTop;
            if (bandRow >= 0 && bandRow < band.Height()) {
                ASSERT_TRUE(std::equal(wholeRow, wholeRow + 3 * kWidth, band.ScanLine(bandRow)))
                    << "facet " << i << " band from " << inBand.BandTop << " row " << y;
            }
        }
    }
}

// Corners anywhere in the 32-bit range: the fill draws only inside the frame
// buffer, at the cost of its rows.
TEST(FillTriangleIn, CornersAtTheEndsOfTheRangeDrawOnlyInsideTheFrame)
{
    constexpr std::int32_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHigh = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* name;
        TPixelPos K1, K2, K3;
        int painted;  // pixels painted
    };
    const Case cases[] = {
        {"covers the frame", {kLow, kLow}, {kHigh, kLow}, {0, kHigh}, kWidth * kHeight},
        {"wholly to the left", {kLow, kLow}, {-1, 0}, {kLow, kHigh}, 0},
        {"wholly below", {kLow, kHeight}, {kHigh, kHeight}, {0, kHigh}, 0},
        {"one row through it", {kLow, 5}, {kHigh, 5}, {kHigh, 5}, kWidth},
        // An exact diagonal through the frame's corner: the pixels with x <= y.
        {"below the diagonal", {kLow / 2, kLow / 2}, {kHigh / 2, kHigh / 2}, {kLow / 2, kHigh / 2}, 820},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap frame = FrameOf(kWidth, kHeight);
        TView3D(frame).ClearImage(0, 0, 0);
        FillTriangleIn(frame, {.ClipEdges = true}, c.K1, c.K2, c.K3, 9, 9, 9);
        int painted = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                painted += frame.ScanLine(y)[3 * x] == 9;
        EXPECT_EQ(painted, c.painted);
    }
}

// The default scene zoomed in so that the surface crosses every edge.
struct ZoomedScene : TDefaultScene {
    explicit ZoomedScene(bool clipEdges)
    {
        view.X1 = -1.5;
        view.X2 = 1.5;
        view.Y1 = -1.5;
        view.Y2 = 1.5;
        inputs.Picture.ClipEdges = clipEdges;
    }
};

// Zoomed in, edges clipped against edges left out: every pixel that no clipped
// triangle touches keeps the picture's colour as always, and no pixel the picture
// as always paints turns to background.
TEST(ClippedEdges, ChangeOnlyThePixelsOfTheClippedTriangles)
{
    ZoomedScene asAlways(false);
    TFormulaVariables variables;
    RenderSurface(asAlways.view, variables, asAlways.inputs);
    ZoomedScene clipped(true);
    const int count = RenderSurface(clipped.view, variables, clipped.inputs).FacetCount;

    // The pixels of the triangles the picture as always leaves out: the facet
    // buffer is sorted and the view set up as the render left them.
    TBitmap touched = FrameOf(kDefaultFrameSize, kDefaultFrameSize);
    TView3D(touched).ClearImage(0, 0, 0);
    int leftOut = 0;
    for (int k = 0; k < count; ++k) {
        const TFacet& facet = Facets[k];
        const int corners[2][3] = {{0, 1, 2}, {2, 3, 0}};
        for (const auto& c : corners) {
            TPlanePoint plane[3];
            TPixelPos K[3];
            clipped.view.ProjectTriangle(facet.Vertex[c[0]], facet.Vertex[c[1]], facet.Vertex[c[2]], plane, K);
            if (TriangleFits(clipped.frame, K[0], K[1], K[2]))
                continue;
            ++leftOut;
            FillTriangleIn(touched, {.ClipEdges = true}, K[0], K[1], K[2], 1, 1, 1);
        }
    }
    ASSERT_GT(leftOut, 50);
    int changed = 0, kept = 0;
    for (int y = 0; y < kDefaultFrameSize; ++y)
        for (int x = 0; x < kDefaultFrameSize; ++x) {
            const std::uint8_t* before = asAlways.frame.ScanLine(y) + 3 * x;
            const std::uint8_t* after = clipped.frame.ScanLine(y) + 3 * x;
            const bool same = std::equal(before, before + 3, after);
            const bool wasBackground =
                before[0] == kBackgroundBlue && before[1] == kBackgroundGreen && before[2] == kBackgroundRed;
            const bool isBackground =
                after[0] == kBackgroundBlue && after[1] == kBackgroundGreen && after[2] == kBackgroundRed;
            ASSERT_FALSE(!wasBackground && isBackground) << "pixel " << x << "," << y << " lost";
            if (touched.ScanLine(y)[3 * x] == 0) {
                ASSERT_TRUE(same) << "pixel " << x << "," << y << " changed though no clipped triangle touches it";
            }
            changed += !same;
            kept += same;
        }
    // The holes are filled: many pixels changed, most kept.
    EXPECT_GT(changed, 1000);
    EXPECT_GT(kept, changed);
}

// Both paths, zoomed in and clipped, full render and animation alike.
TEST(ClippedEdges, FastAndLiteralPathsPaintTheSame)
{
    for (const bool animate : {false, true}) {
        SCOPED_TRACE(animate ? "animation" : "full render");
        std::vector<std::vector<std::uint8_t>> shown[2];
        for (const TPaintPath path : {TPaintPath::Literal, TPaintPath::Fast}) {
            ZoomedScene scene(true);
            TFormulaVariables variables;
            auto& frames = shown[path == TPaintPath::Fast];
            if (animate) {
                TAnimationCallbacks callbacks;
                callbacks.ShowFrame = [&](const TRenderReport&) { frames.push_back(FrameBytes(scene.frame)); };
                AnimateSurface(scene.view, variables, scene.inputs, callbacks, path);
            } else {
                RenderSurface(scene.view, variables, scene.inputs, path);
                frames.push_back(FrameBytes(scene.frame));
            }
        }
        ASSERT_EQ(shown[0].size(), shown[1].size());
        for (std::size_t f = 0; f < shown[0].size(); ++f)
            ASSERT_TRUE(shown[0][f] == shown[1][f]) << "frame " << f;
    }
}

}  // namespace
