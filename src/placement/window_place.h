#pragma once
// Where the program's windows stand on a screen too small for their designed
// places (a small screen, or a large scale factor): plain geometry, in the
// screen's units, that the windows then follow. A TScreenRect is a window's frame
// or the part of the screen that windows may use (the desktop less its task bars).

#include "placement/window_beside.h"

// The frame's margins around a window's client area, as the window manager draws them.
struct TFrameSides {
    int Left = 0;
    int Right = 0;
    int Top = 0;  // the title bar's side
    int Bottom = 0;
};

// A window as the program places it: its frame's top-left corner and its client area's size.
struct TWindowPlace {
    int Left = 0;
    int Top = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
};

// The smallest client area side that a view window beside the panel is worth.
inline constexpr int kSmallestViewSide = 100;

// True when the frame of place (with sides) lies wholly within area.
bool FitsWithin(const TWindowPlace& place, const TFrameSides& sides, const TScreenRect& area);

// Where the view window goes: as asked when its frame fits within area (or area is
// empty); otherwise with its frame beside panel (the panel's frame) at the top of
// area, its client area the largest square, at most the one asked, whose frame fits
// there. Where not kSmallestViewSide fits beside the panel, it goes to area's
// top-left corner, as large as fits there. The client area stays square, so the
// picture keeps its proportions and scales as a whole.
TWindowPlace PlaceViewWindow(const TWindowPlace& asked, const TFrameSides& sides, const TScreenRect& panel,
                             const TScreenRect& area);

// Where a window of a fixed frame goes: as asked when the frame fits within area
// (or area is empty); otherwise moved the least it takes to lie within area, and
// where it is larger than area, with its top-left corner (its title bar) in area.
TScreenRect PlaceFixedWindow(const TScreenRect& asked, const TScreenRect& area);
