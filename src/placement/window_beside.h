#pragma once
// Where a window opens beside another on the screen, not over it: in screen
// pixels, a frame's top-left corner and its size.

struct TScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TScreenRect&) const = default;
};

// A window of width x height placed beside the frame next to: on its right when it
// fits on the screen there, else on its left when it fits there, else on the side
// with more room; its top level with next's top. Shrunk to the screen where it is
// larger, and moved onto the screen, so that all of it shows.
TScreenRect PlaceBeside(const TScreenRect& next, int width, int height, const TScreenRect& screen);

// A window of width x height placed beside next and also clear of other (a window
// that stands beside next): beside the two together when it fits on the screen to
// the right or the left of both; otherwise as PlaceBeside places it beside next.
TScreenRect PlaceBesideBoth(const TScreenRect& next, const TScreenRect& other, int width, int height,
                            const TScreenRect& screen);
