// A window placed beside another on the screen, not over it.

#include "placement/window_beside.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The right side is tried first, then the left, then the side with more room. With 1 + 279 = 280
// the window starts at the panel's right edge; at 900 the right side lacks room, so it ends at the
// panel's left edge: 900 - 560 = 340. An exact fit counts as a fit: 720 + 560 = 1280.
TEST(WindowBeside, RightLeftOrWhereThereIsMoreRoom)
{
    const TScreenRect screen{0, 0, 1280, 1024};
    const struct {
        const char* Name;
        TScreenRect Next;
        int Width;
        int Height;
        TScreenRect Screen;
        TScreenRect Placed;
    } cases[] = {
        {"the panel at the left edge: right", {1, 0, 279, 494}, 560, 600, screen, {280, 0, 560, 600}},
        {"no room right: left", {900, 100, 279, 494}, 560, 600, screen, {340, 100, 560, 600}},
        {"fits exactly right", {0, 0, 720, 494}, 560, 600, screen, {720, 0, 560, 600}},
        {"room on neither side: the larger, on the screen", {300, 0, 800, 494}, 560, 600, screen, {0, 0, 560, 600}},
        {"just room left", {600, 0, 600, 494}, 560, 600, screen, {40, 0, 560, 600}},
        {"low on the screen: moved up", {1, 700, 279, 494}, 560, 600, screen, {280, 424, 560, 600}},
        {"taller than the screen: shrunk", {1, 0, 279, 494}, 560, 900, {0, 0, 1280, 800}, {280, 0, 560, 800}},
        {"a second screen", {1300, 20, 279, 494}, 560, 600, {1280, 0, 1920, 1080}, {1579, 20, 560, 600}},
        {"above the screen's top: moved down", {1, -50, 279, 494}, 560, 600, screen, {280, 0, 560, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TScreenRect placed = PlaceBeside(c.Next, c.Width, c.Height, c.Screen);
        EXPECT_EQ(placed, c.Placed);
        // Never over next unless the screen leaves no other way.
        const bool overlaps = placed.Left < c.Next.Left + c.Next.Width && c.Next.Left < placed.Left + placed.Width;
        // The expected overlap is read from the case's name, so a case without room on either side
        // must have "neither" in its name, and no other case may.
        EXPECT_EQ(overlaps, std::string(c.Name).find("neither") != std::string::npos);
    }
}

// Beside the panel and clear of the picture beside it where the screen has room
// on one side of both; else beside the panel alone.
TEST(WindowBeside, ClearOfThePictureWhereThereIsRoom)
{
    // The picture touches the panel's right edge at 280 and ends at 900. The new window needs 900
    // + 560 = 1460, which fits a screen 1920 wide but not one of 1280.
    const TScreenRect panel{1, 0, 279, 494};
    const TScreenRect picture{280, 0, 620, 660};
    const struct {
        const char* Name;
        TScreenRect Next;
        TScreenRect Other;
        TScreenRect Screen;
        TScreenRect Placed;
    } cases[] = {
        {"room right of the picture", panel, picture, {0, 0, 1920, 1080}, {900, 0, 560, 600}},
        {"room left of the panel", {1361, 0, 279, 494}, {1640, 0, 620, 660}, {0, 0, 2400, 1080}, {801, 0, 560, 600}},
        {"the picture left of the panel, room right",
         {700, 0, 279, 494},
         {80, 0, 620, 660},
         {0, 0, 1920, 1080},
         {979, 0, 560, 600}},
        {"room on neither side: beside the panel alone", panel, picture, {0, 0, 1280, 1024}, {280, 0, 560, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TScreenRect placed = PlaceBesideBoth(c.Next, c.Other, 560, 600, c.Screen);
        EXPECT_EQ(placed, c.Placed);
        // Comparing the horizontal extents is enough, as the window is placed to the side and not
        // above or below.
        const auto overlaps = [&](const TScreenRect& frame) {
            return placed.Left < frame.Left + frame.Width && frame.Left < placed.Left + placed.Width;
        };
        // The panel stays uncovered in all cases; when room is short, it is the picture that gets
        // covered. As above, "neither" in the name marks that case.
        EXPECT_FALSE(overlaps(c.Next));
        EXPECT_EQ(overlaps(c.Other), std::string(c.Name).find("neither") != std::string::npos);
    }
}

}  // namespace
