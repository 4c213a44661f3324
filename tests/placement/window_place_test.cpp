// The windows' places on screens too small for their designed ones: the view
// window beside the panel with its title bar on the screen, the panel moved in.

#include "placement/window_place.h"

#include <gtest/gtest.h>

namespace {

// Left and Top place the outer frame, while 600 by 600 is the client area inside it. The room
// needed is therefore larger: 280 + 5 + 600 + 5 = 890 across and 24 + 600 + 5 = 629 down.
constexpr TWindowPlace kViewAsked{280, 0, 600, 600};
// The panel's right edge is 1 + 279 = 280, exactly where the view window is asked for.
constexpr TScreenRect kPanelFrame{1, 0, 279, 494};
// icewm's frame at scale factor 1, and at 1.5 in the screen's units then.
constexpr TFrameSides kFrame{5, 5, 24, 5};
constexpr TFrameSides kFrameAtOneAndHalf{3, 3, 16, 3};

// A window that fits as asked is left alone, even over the panel. Otherwise it moves beside the
// panel and shrinks, staying square: at scale 1.5 the height leaves 516 - 16 - 3 = 497, less than
// the 567 left across, so both sides become 497.
TEST(WindowPlace, ViewWindowStaysAsAskedWhereItFitsAndGoesBesideThePanelWhereNot)
{
    struct Case {
        const char* What;
        TFrameSides Sides;
        TScreenRect Panel;
        TScreenRect Area;
        TWindowPlace Placed;
    };
    // Beside the panel at least 100 pixels must remain: an area 380 wide leaves just that, while
    // 379 leaves 99 and the window goes to the left edge, over the panel. An area of size zero
    // means the screen is unknown and changes nothing. An area smaller than the frame itself gives
    // an empty client area, not a negative one.
    const Case cases[] = {
        {"1280 x 1024", kFrame, kPanelFrame, {0, 0, 1280, 1024}, kViewAsked},
        {"1280 x 800 less a task bar", kFrame, kPanelFrame, {0, 0, 1280, 775}, kViewAsked},
        {"the frame just fits", kFrame, kPanelFrame, {0, 0, 890, 629}, kViewAsked},
        {"no screen known", kFrame, kPanelFrame, {0, 0, 0, 0}, kViewAsked},
        {"a panel moved over the asked place keeps it", kFrame, {500, 0, 279, 494}, {0, 0, 1280, 775}, kViewAsked},
        {"one pixel too narrow", kFrame, kPanelFrame, {0, 0, 889, 629}, {280, 0, 599, 599}},
        {"1280 x 800 at scale 1.5", kFrameAtOneAndHalf, kPanelFrame, {0, 0, 853, 516}, {280, 0, 497, 497}},
        {"a task bar at the top", kFrame, kPanelFrame, {0, 20, 1280, 1004}, {280, 20, 600, 600}},
        {"a task bar at the left", kFrame, kPanelFrame, {300, 0, 980, 1024}, {300, 0, 600, 600}},
        {"too narrow beside the panel", {0, 0, 0, 0}, kPanelFrame, {0, 0, 379, 400}, {0, 0, 379, 379}},
        {"just wide enough beside the panel", {0, 0, 0, 0}, kPanelFrame, {0, 0, 380, 400}, {280, 0, 100, 100}},
        {"no room at all", kFrame, kPanelFrame, {0, 0, 8, 20}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const TWindowPlace placed = PlaceViewWindow(kViewAsked, c.Sides, c.Panel, c.Area);
        EXPECT_EQ(placed.Left, c.Placed.Left);
        EXPECT_EQ(placed.Top, c.Placed.Top);
        EXPECT_EQ(placed.ClientWidth, c.Placed.ClientWidth);
        EXPECT_EQ(placed.ClientHeight, c.Placed.ClientHeight);
        // An unknown screen or an empty window has nothing to fit, so those cases skip the check.
        if (c.Area.Width > 0 && c.Placed.ClientWidth > 0) {
            EXPECT_TRUE(FitsWithin(placed, c.Sides, c.Area));
        }
    }
}

// A fixed window is moved but never resized. The far edges are brought in first: 1024 - 494 = 530
// and 1280 - 279 = 1001.
TEST(WindowPlace, FixedWindowMovesInTheLeastItTakesItsTitleBarFirst)
{
    struct Case {
        const char* What;
        TScreenRect Asked;
        TScreenRect Area;
        int Left, Top;
    };
    // When the window is larger than the area, the near edges win, so its top-left corner, and
    // with it the title bar, stays in view.
    const Case cases[] = {
        {"fits", kPanelFrame, {0, 0, 1280, 775}, 1, 0},
        {"fits at scale 1.5", kPanelFrame, {0, 0, 853, 516}, 1, 0},
        {"no screen known", kPanelFrame, {0, 0, 0, 0}, 1, 0},
        {"taller than the area", kPanelFrame, {0, 0, 683, 383}, 1, 0},
        {"a task bar at the top", kPanelFrame, {0, 30, 1280, 994}, 1, 30},
        {"a task bar at the left", kPanelFrame, {100, 0, 1180, 1024}, 100, 0},
        {"beyond the bottom edge", {900, 700, 279, 494}, {0, 0, 1280, 1024}, 900, 530},
        {"beyond the far corner", {1100, 700, 279, 494}, {0, 0, 1280, 1024}, 1001, 530},
        {"wider and taller than the area", {-50, -40, 900, 900}, {10, 20, 600, 500}, 10, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const TScreenRect placed = PlaceFixedWindow(c.Asked, c.Area);
        EXPECT_EQ(placed.Left, c.Left);
        EXPECT_EQ(placed.Top, c.Top);
        // The size must be the one asked for, even where the window then reaches beyond the area.
        EXPECT_EQ(placed.Width, c.Asked.Width);
        EXPECT_EQ(placed.Height, c.Asked.Height);
    }
}

}  // namespace
