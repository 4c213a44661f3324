// The panel without widgets: the panel at start-up, SetY2 on given texts, and
// the renders' frames, status and faults as the fault guard reports them.

#include "panel/headless_panel.h"

#include "run/stop_request.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <vector>

namespace {

// Drives the panel through THeadlessPanel: Apply puts given texts into the panel and derives Y2,
// then Run paints the frame buffer, hands each shown frame to a callback and returns the status,
// fault message and frame count. Pictures are judged by two helpers, one that looks for an
// untouched background and one that copies the pixels for comparison. The stop request lives
// outside the panel, so whoever sets it must withdraw it before the next render.
bool AllBackground(const TBitmap& frame)
{
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            // A pixel takes three bytes in the order blue, green, red.
            const std::uint8_t* pixel = frame.ScanLine(y) + 3 * x;
            if (pixel[0] != kBackgroundBlue || pixel[1] != kBackgroundGreen || pixel[2] != kBackgroundRed)
                return false;
        }
    return true;
}

// Copies whole lines of BytesPerLine bytes, so any padding at a line's end takes part in the
// comparison too.
std::vector<std::uint8_t> PixelsOf(const TBitmap& frame)
{
    return std::vector<std::uint8_t>(frame.Bits(), frame.Bits() + frame.BytesPerLine() * frame.Height());
}

TEST(HeadlessPanel, StartsAsTheProgramStarts)
{
    THeadlessPanel panel;
    EXPECT_EQ(panel.Frame().Width(), 600);
    EXPECT_EQ(panel.Frame().Height(), 600);
    EXPECT_TRUE(AllBackground(panel.Frame()));
    // The text is still the default "10"; the form "10.00" appears only once Apply has derived it.
    EXPECT_EQ(panel.Texts().Y2, "10");
}

TEST(HeadlessPanel, ApplyDerivesY2UnlessGiven)
{
    struct Case {
        const char* Name;
        TGivenTexts Given;
        const char* Y2;
        const char* Fault;
    };
    TGivenTexts lowerBottom;
    lowerBottom.Y1 = "-5";
    // Starts as a copy, so Y1 is still -5; without the given Y2 this case would derive 15.00.
    TGivenTexts givenTop = lowerBottom;
    givenTop.Y2 = "3";
    TGivenTexts leftTooLarge;
    leftTooLarge.X1 = "1e400";
    // The frame is square, so the window must be as high as it is wide: from -10 to 10 is 20, and
    // a bottom of -5 puts the top at 15.00. When reading X1 overflows, Y2 keeps its old text.
    const Case cases[] = {
        {"nothing given", {}, "10.00", ""},
        {"lower bottom", lowerBottom, "15.00", ""},
        {"given top wins", givenTop, "3", ""},
        {"left beyond a double", leftTooLarge, "10", "Floating point overflow."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        THeadlessPanel panel;
        EXPECT_EQ(panel.Apply(c.Given), c.Fault);
        EXPECT_EQ(panel.Texts().Y2, c.Y2);
    }
}

TEST(HeadlessPanel, FullRenderShowsOneFrame)
{
    THeadlessPanel panel;
    std::vector<std::uint8_t> shown;
    // The pixels are copied inside the callback; their equality with the buffer afterwards shows
    // that nothing is painted after the frame is shown.
    const TPanelRunResult run = panel.Run(false, [&](const TBitmap& frame) { shown = PixelsOf(frame); });
    EXPECT_EQ(run.FaultMessage, "");
    EXPECT_EQ(run.Status, "");
    EXPECT_EQ(run.FramesShown, 1);
    EXPECT_EQ(shown, PixelsOf(panel.Frame()));
    EXPECT_FALSE(AllBackground(panel.Frame()));
}

TEST(HeadlessPanel, AnimationShowsEveryFrameAndEndsAsTheFullRender)
{
    THeadlessPanel full;
    // A null callback is allowed: the picture is still painted into the buffer and its frames are
    // counted.
    full.Run(false, nullptr);
    THeadlessPanel animated;
    int frames = 0;
    const TPanelRunResult run = animated.Run(true, [&](const TBitmap&) { ++frames; });
    EXPECT_EQ(run.FramesShown, 81);
    EXPECT_EQ(frames, 81);
    EXPECT_EQ(run.FaultMessage, "");
    // The last band of the animation reaches where the full render's does.
    EXPECT_EQ(PixelsOf(animated.Frame()), PixelsOf(full.Frame()));
}

TEST(HeadlessPanel, FaultAndStatusAsTheGuardReportsThem)
{
    struct Case {
        const char* Name;
        TGivenTexts Given;
        bool Animate;
        const char* Fault;
        const char* Status;
        int Frames;
    };
    TGivenTexts limitTooLarge;
    // 1e39 fits a double but not the smaller range of a limit, so the fault comes from Run.
    limitTooLarge.X1 = "1e39";
    TGivenTexts failingFormula;
    // The divisor is zero at every r. An error in a formula is no fault: it goes to the status
    // line, and the frame is still shown.
    failingFormula.X = "1/(r-r)";
    TGivenTexts flatWindow;
    // Equal to the default Y1, which leaves a window of zero height. Being given, it is not
    // replaced by a derived value.
    flatWindow.Y2 = "-10";
    const Case cases[] = {
        {"limit too large", limitTooLarge, false, "Floating point overflow.", "", 0},
        {"limit too large, animated", limitTooLarge, true, "Floating point overflow.", "", 0},
        {"flat window", flatWindow, false, "Floating point division by zero.", "", 0},
        {"formula error", failingFormula, false, "", "x(r,s): D\u011bleni nulou at r = -3.14, s = 3.14", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        THeadlessPanel panel;
        panel.Apply(c.Given);
        const TPanelRunResult run = panel.Run(c.Animate, nullptr);
        EXPECT_EQ(run.FaultMessage, c.Fault);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.FramesShown, c.Frames);
        // A render that ends in a fault shows no frame and must leave the buffer unpainted.
        if (c.Frames == 0) {
            EXPECT_TRUE(AllBackground(panel.Frame()));
        }
        // The inexact flag is left out because ordinary rounding raises it.
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT), 0);  // the guard leaves clear flags
    }
}

}  // namespace

namespace {

// A stop asked before or during a render ends it early, as Stopped and not as a
// fault: the frame buffer keeps what was painted, the flags are left clear, and a
// render after the request is withdrawn draws the picture in full, the same bits.
TEST(HeadlessPanel, AStopRequestEndsTheRenderEarly)
{
    THeadlessPanel whole;
    // A request left over from another test would stop this reference render, and the comparisons
    // below would then mean nothing.
    ASSERT_FALSE(StopRequested());
    const TPanelRunResult full = whole.Run(false, nullptr);
    for (const bool animate : {false, true}) {
        SCOPED_TRACE(animate ? "animation" : "full render");
        THeadlessPanel panel;
        int frames = 0;
        // Asked before Run starts, so no frame is shown and the background stays as it was.
        RequestStop();
        const TPanelRunResult stopped = panel.Run(animate, [&](const TBitmap&) { ++frames; });
        EXPECT_TRUE(stopped.Stopped);
        EXPECT_EQ(stopped.FaultMessage, "");
        EXPECT_EQ(frames, 0);
        EXPECT_TRUE(AllBackground(panel.Frame()));
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT), 0);
        // Must come before the second Run, which would otherwise stop as well; it also clears the
        // way for the next pass of the loop.
        ClearStopRequest();
        // Uses the same panel, to show that a stopped render leaves no state behind that changes a
        // later picture.
        const TPanelRunResult again = panel.Run(false, nullptr);
        EXPECT_FALSE(again.Stopped);
        EXPECT_EQ(again.Status, full.Status);
        EXPECT_EQ(PixelsOf(panel.Frame()), PixelsOf(whole.Frame()));
    }

    // Asked from the animation's second frame on: the first frame stays shown.
    THeadlessPanel panel;
    int frames = 0;
    // The request is made while the second frame is being shown. That frame still counts, so
    // FramesShown is 2, and the render ends before a third.
    const TPanelRunResult stopped = panel.Run(true, [&](const TBitmap&) {
        if (++frames == 2)
            RequestStop();
    });
    // Withdrawn before the checks, so the request cannot reach a later test.
    ClearStopRequest();
    EXPECT_TRUE(stopped.Stopped);
    EXPECT_EQ(stopped.FramesShown, 2);
    EXPECT_FALSE(AllBackground(panel.Frame()));
}

}  // namespace
