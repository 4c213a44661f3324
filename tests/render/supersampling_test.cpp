// Smooth edges: the average of each k x k block is exact, and the picture painted
// band by band is the large picture painted at once, averaged.

#include "render/shading.h"
#include "render/sort_facets.h"
#include "render/supersampling.h"
#include "support/default_scene.h"
#include "support/paint_paths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using paint_paths_detail::FrameBytes;

TBitmap FrameOf(int width, int height)
{
    TBitmap frame;
    frame.SetWidth(width);
    frame.SetHeight(height);
    return frame;
}

// Blocks whose samples are known: each block's k*k samples are one value but for
// its first, which is raised by extra; the average is value + extra / (k*k),
// a half rounded upward.
TEST(AverageBlocks, AveragesEachBlockExactly)
{
    struct Case {
        const char* name;
        int k;
        int value;
        int extra;
        int average;
    };
    const Case cases[] = {
        {"2: all equal", 2, 200, 0, 200},
        {"2: a quarter up", 2, 10, 1, 10},
        {"2: a half up", 2, 10, 2, 11},
        {"2: three quarters up", 2, 10, 3, 11},
        {"4: just below a half", 4, 0, 7, 0},
        {"4: a half", 4, 0, 8, 1},
        {"4: the brightest", 4, 255, 0, 255},
        {"4: one and a half", 4, 100, 24, 102},
        {"4: just below one and a half", 4, 100, 23, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        constexpr int kWidth = 5, kHeight = 3;
        TBitmap large = FrameOf(c.k * kWidth, c.k * kHeight);
        for (int y = 0; y < large.Height(); ++y)
            for (int i = 0; i < 3 * large.Width(); ++i)
                large.ScanLine(y)[i] = static_cast<std::uint8_t>(c.value);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int channel = 0; channel < 3; ++channel)
                    large.ScanLine(c.k * y)[3 * c.k * x + channel] = static_cast<std::uint8_t>(c.value + c.extra);
        TBitmap frame = FrameOf(kWidth, kHeight + 1);
        TView3D(frame).ClearImage(7, 7, 7);
        AverageBlocks(large, c.k, frame, 1);
        for (int x = 0; x < 3 * kWidth; ++x) {
            ASSERT_EQ(frame.ScanLine(0)[x], 7) << "a row above the band";
            for (int y = 1; y <= kHeight; ++y)
                ASSERT_EQ(frame.ScanLine(y)[x], c.average) << "byte " << x << " row " << y;
        }
    }
}

// A frame buffer of a size that no band divides, smoothed 2 and 4, as always and
// zoomed in with clipped edges: the bands join into the large picture as one
// paint of it gives it.
TEST(PaintSmoothed, BandsJoinIntoTheLargePicture)
{
    struct Case {
        const char* name;
        int k;
        double halfWidth;  // of the world window
        bool clipEdges;
    };
    const Case cases[] = {
        {"2, as always", 2, 10, false},
        {"4, as always", 4, 10, false},
        {"4, zoomed in and clipped", 4, 2, true},
        {"2, zoomed in, edges left out", 2, 2, false},
    };
    constexpr int kSide = 90;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDefaultScene scene;
        scene.frame.SetWidth(kSide);
        scene.frame.SetHeight(kSide);
        scene.view.X1 = scene.view.Y1 = -c.halfWidth;
        scene.view.X2 = scene.view.Y2 = c.halfWidth;
        scene.inputs.Picture.ClipEdges = c.clipEdges;
        TFormulaVariables variables;
        const int count = RenderSurface(scene.view, variables, scene.inputs).FacetCount;
        PaintSmoothed(scene.view, Facets, count - 1, c.k, {});

        TBitmap large = FrameOf(c.k * kSide, c.k * kSide);
        TView3D whole = scene.view;
        whole.AttachFrame(large);
        whole.SetWindow(whole.X1, whole.X2, whole.Y1, whole.Y2);
        whole.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
        PaintFacets(whole, Facets, count - 1);
        TBitmap expected = FrameOf(kSide, kSide);
        AverageBlocks(large, c.k, expected, 0);
        EXPECT_TRUE(FrameBytes(expected) == FrameBytes(scene.frame));
    }
}

// Smoothing draws the same surface: each pixel of the render smoothed is close to
// the picture as always where that picture is flat, and the render with
// smoothing 1 is the picture as always, bit for bit.
TEST(PaintSmoothed, SmoothRendersKeepThePicture)
{
    TDefaultScene asAlways;
    TFormulaVariables variables;
    RenderSurface(asAlways.view, variables, asAlways.inputs);
    TDefaultScene one;
    one.inputs.Picture.Smooth = 1;
    RenderSurface(one.view, variables, one.inputs);
    EXPECT_TRUE(FrameBytes(one.frame) == FrameBytes(asAlways.frame));

    TDefaultScene smooth;
    smooth.inputs.Picture.Smooth = 4;
    RenderSurface(smooth.view, variables, smooth.inputs);
    int equal = 0, differing = 0;
    for (int y = 0; y < kDefaultFrameSize; ++y)
        for (int x = 0; x < 3 * kDefaultFrameSize; ++x) {
            equal += asAlways.frame.ScanLine(y)[x] == smooth.frame.ScanLine(y)[x];
            differing += asAlways.frame.ScanLine(y)[x] != smooth.frame.ScanLine(y)[x];
        }
    EXPECT_GT(differing, 0);
    EXPECT_LT(differing, equal / 4);
}

}  // namespace

namespace {

// The build-up smoothed: each frame shown is smoothed on both paths alike, and the
// last is the full render smoothed, as the frames as always end in the full render.
TEST(PaintSmoothed, AnimationFramesAreSmoothedAndEndAsTheFullRender)
{
    std::vector<std::vector<std::uint8_t>> shown[2];
    for (const TPaintPath path : {TPaintPath::Literal, TPaintPath::Fast}) {
        TDefaultScene scene;
        scene.inputs.Picture.Smooth = 2;
        TFormulaVariables variables;
        TAnimationCallbacks callbacks;
        auto& frames = shown[path == TPaintPath::Fast];
        callbacks.ShowFrame = [&](const TRenderReport&) { frames.push_back(FrameBytes(scene.frame)); };
        AnimateSurface(scene.view, variables, scene.inputs, callbacks, path);
    }
    ASSERT_EQ(shown[0].size(), shown[1].size());
    ASSERT_GT(shown[0].size(), 10u);
    for (std::size_t f = 0; f < shown[0].size(); ++f)
        ASSERT_TRUE(shown[0][f] == shown[1][f]) << "frame " << f;

    TDefaultScene full;
    full.inputs.Picture.Smooth = 2;
    TFormulaVariables variables;
    RenderSurface(full.view, variables, full.inputs);
    EXPECT_TRUE(shown[1].back() == FrameBytes(full.frame));
}

}  // namespace
