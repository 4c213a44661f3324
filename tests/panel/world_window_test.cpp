// Zooming and panning the world window and moving the eye by hand: the texts
// typed, the point that stays under the pointer, and where the hand stops.

#include "numbers/six_byte_real.h"
#include "numbers/text_to_real.h"
#include "panel/headless_panel.h"
#include "panel/world_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Texts, not numbers, so that the cases also pin down how many decimals are written.
struct TWindowTexts {
    std::string X1, X2, Y1, Y2;
    bool operator==(const TWindowTexts&) const = default;
};

// Lets GoogleTest print the four edges when a comparison fails.
void PrintTo(const TWindowTexts& window, std::ostream* out)
{
    *out << window.X1 << " " << window.X2 << " " << window.Y1 << " " << window.Y2;
}

// Passes on an empty optional, which here means that the zoom or pan was refused.
std::optional<TWindowTexts> WindowOf(const std::optional<TPanelTexts>& texts)
{
    if (!texts)
        return std::nullopt;
    return TWindowTexts{texts->X1, texts->X2, texts->Y1, texts->Y2};
}

// The number a text stands for once rounded to a six-byte real. Measuring with it includes the
// rounding that a plain double would hide.
double Held(const std::string& text) { return RoundToSixByteReal(TextToReal(text)); }

// The world point (plane units) at picture point at, for the window texts hold.
TPicturePoint WorldAt(const TPanelTexts& texts, TPicturePoint at)
{
    // Picture Y grows downwards and world Y upwards, so Y starts from the top edge: picture point
    // 0, 0 in the default window is -10, 10.
    const double x1 = Held(texts.X1), x2 = Held(texts.X2), y1 = Held(texts.Y1), y2 = Held(texts.Y2);
    return {x1 + at.X * (x2 - x1) / kViewWidth, y2 - at.Y * (y2 - y1) / kViewHeight};
}

// Whether texts draw without a fault, as the panel draws them.
std::string FaultWhenDrawn(const TPanelTexts& texts)
{
    // Copies the text of each field in kPanelFields into its Given counterpart through member
    // pointers, so the render uses exactly these texts and not the panel's defaults. An empty
    // result means no fault.
    THeadlessPanel panel;
    TGivenTexts given;
    for (const TPanelField& field : kPanelFields)
        given.*field.Given = texts.*field.Text;
    panel.Apply(given);
    return panel.Run(false, nullptr).FaultMessage;
}

// One notch is a factor of 1.1. At the top-left pixel the left and top edges stay, and 20 / 1.1 =
// 18.18 gives the others: -10 + 18.18 = 8.18 and 10 - 18.18 = -8.18. Half a notch divides by the
// square root of 1.1: 10 / 1.0488 = 9.53. Y2 is not written like the other edges but derived,
// always with two decimals, hence 11 beside 11.00.
TEST(WorldWindow, ZoomWritesShortTextsAndDerivesTheTop)
{
    struct Case {
        const char* Name;
        double Notches;
        TPicturePoint At;
        std::optional<TWindowTexts> Window;
    };
    const Case cases[] = {
        {"in at the centre", 1, kPictureCentre, TWindowTexts{"-9.09", "9.09", "-9.09", "9.09"}},
        {"out at the centre", -1, kPictureCentre, TWindowTexts{"-11", "11", "-11", "11.00"}},
        {"in at the top-left pixel", 1, {0, 0}, TWindowTexts{"-10", "8.18", "-8.18", "10.00"}},
        {"out at the bottom-right pixel", -1, {599, 599}, TWindowTexts{"-12", "10", "-10", "12.00"}},
        {"half a notch in", 0.5, kPictureCentre, TWindowTexts{"-9.53", "9.53", "-9.53", "9.53"}},
        {"no notch", 0, kPictureCentre, std::nullopt},
        {"no point", 1, {std::nan(""), 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(WindowOf(ZoomedWindow(TPanelTexts{}, c.Notches, c.At, 600, 600)), c.Window);
    }
}

// The factor alone would keep the point exactly; what moves it is the rounding of the edges when
// they are written as texts.
TEST(WorldWindow, ZoomKeepsTheWorldPointUnderThePointer)
{
    const TPicturePoint points[] = {{0, 0}, {120.5, 480}, {599, 300}, {300, 0}};
    for (const TPicturePoint& at : points) {
        for (double notches : {1.0, -1.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << at.X << "," << at.Y << " by " << notches);
            const std::optional<TPanelTexts> zoomed = ZoomedWindow(TPanelTexts{}, notches, at, 600, 600);
            ASSERT_TRUE(zoomed.has_value());
            const TPicturePoint before = WorldAt(TPanelTexts{}, at);
            const TPicturePoint after = WorldAt(*zoomed, at);
            // The size of a pixel in the new window, since that is the picture in which the shift
            // would be seen.
            const double pixel = (Held(zoomed->X2) - Held(zoomed->X1)) / kViewWidth;
            // The edges' short texts and the top's two decimals move it a little.
            EXPECT_LE(std::fabs(after.X - before.X), 0.5 * pixel);
            // Two decimals in Y2 can be off by up to 0.005, which is added to the half pixel.
            EXPECT_LE(std::fabs(after.Y - before.Y), 0.5 * pixel + 0.005);
        }
    }
}

// Zooming on and on stops before the window faults or stops being the one asked
// for; every window on the way draws.
TEST(WorldWindow, ZoomStopsBeforeAWindowThatFails)
{
    struct Case {
        const char* Name;
        double Notches;
        int Steps;  // accepted before the hand stops
    };
    const Case cases[] = {
        {"in: the top's two decimals", 1, 40},
        {"out: the six-byte range", -1, 894},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPanelTexts texts;
        int steps = 0;
        // The bound ends the loop should a zoom never be refused; the count below then fails
        // instead of the test hanging.
        while (steps < 5000) {
            const std::optional<TPanelTexts> next = ZoomedWindow(texts, c.Notches, {100, 200}, 600, 600);
            if (!next)
                break;
            // Kept only when accepted, so after the refusal texts still hold the last good window.
            texts = *next;
            // Rendering is slow, so a sample is drawn. The inward case stops at 40 steps and is
            // drawn just once, after the loop.
            if (++steps % 50 == 0) {
                EXPECT_EQ(FaultWhenDrawn(texts), "") << texts.X1 << " " << texts.X2;
            }
        }
        EXPECT_EQ(steps, c.Steps);
        EXPECT_EQ(FaultWhenDrawn(texts), "");
    }
}

// Three inputs that leave nothing to scale: an edge beyond the largest six-byte real, about
// 1.7e38; a window with no height, as Y2 equals the default Y1 of -10; and a client area with no
// width.
TEST(WorldWindow, ZoomOfAWindowThatFaultsDoesNothing)
{
    TPanelTexts overflow;
    overflow.X1 = "1e39";
    EXPECT_EQ(ZoomedWindow(overflow, 1, kPictureCentre, 600, 600), std::nullopt);
    TPanelTexts flat;
    flat.Y2 = "-10";
    EXPECT_EQ(ZoomedWindow(flat, 1, kPictureCentre, 600, 600), std::nullopt);
    EXPECT_EQ(ZoomedWindow(TPanelTexts{}, 1, kPictureCentre, 0, 600), std::nullopt);
}

// The width grows from 20 to 22, and a client area half as high as wide gives a height of 11, so
// the top is -11 + 11 = 0.
TEST(WorldWindow, ZoomFollowsTheClientAreaSetY2Reads)
{
    // A view window half as high: SetY2 makes the window half as high too.
    EXPECT_EQ(WindowOf(ZoomedWindow(TPanelTexts{}, -1, kPictureCentre, 600, 300)),
              (TWindowTexts{"-11", "11", "-11", "0.00"}));
}

TEST(WorldWindow, PanMovesTheWindowWithThePointerAndKeepsItsSize)
{
    struct Case {
        const char* Name;
        double Dx;
        double Dy;
        std::optional<TWindowTexts> Window;
    };
    const Case cases[] = {
        {"thirty pixels right", 30, 0, TWindowTexts{"-11", "9", "-10", "10.00"}},
        {"one pixel right", 1, 0, TWindowTexts{"-10.033", "9.967", "-10", "10.00"}},
        {"up and left", -45, -45, TWindowTexts{"-8.5", "11.5", "-11.5", "8.50"}},
        {"no motion", 0, 0, TWindowTexts{"-10", "10", "-10", "10.00"}},
        {"no number", std::nan(""), 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(WindowOf(PannedWindow(TPanelTexts{}, c.Dx, c.Dy, 600, 600)), c.Window);
    }
}

// The distance is divided by 1.1 for each notch and written short: 40 / 1.1 = 36.36 becomes 36.4,
// and 40 / 1.331 = 30.05 becomes 30. A distance of 0 cannot be scaled away from 0, so it is
// refused, and so is unreadable text, which counts as 0. Ten notches out from 1e308 would give
// 2.6e308, more than a double holds.
TEST(WorldWindow, MovedEyeWritesAShortDistance)
{
    struct Case {
        const char* Name;
        const char* Dist;
        double Notches;
        std::optional<std::string> Moved;
    };
    const Case cases[] = {
        {"one notch nearer", "40", 1, "36.4"},
        {"one notch farther", "40", -1, "44"},
        {"three notches nearer", "40", 3, "30"},
        {"at the origin", "0", 1, std::nullopt},
        {"unreadable: 0", "abc", 1, std::nullopt},
        {"no notch", "40", 0, std::nullopt},
        {"near the double's end", "1e308", -1, "1.1e308"},
        {"beyond the double", "1e308", -10, std::nullopt},
        {"beyond the double already", "1e400", 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPanelTexts texts;
        texts.Dist = c.Dist;
        const std::optional<TPanelTexts> moved = MovedEye(texts, c.Notches);
        EXPECT_EQ(moved ? std::optional<std::string>(moved->Dist) : std::nullopt, c.Moved);
    }
}

}  // namespace
