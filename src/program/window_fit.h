#pragma once
// The program's windows on a screen too small for their designed places (a small
// screen, or a large scale factor): run when the window manager has framed them.

#include "placement/window_place.h"

class TForm;

// Leaves the view window as designed where that fits its screen's work area;
// otherwise puts it beside panel with its title bar on the screen, its client area
// the largest square that fits there (PlaceViewWindow).
void KeepViewWindowOnScreen(TForm& view, const TForm& panel, const TWindowPlace& designed);

// Leaves a window of a fixed frame as designed where that fits its screen's work
// area; otherwise moves it in, its title bar first (PlaceFixedWindow).
void KeepFixedWindowOnScreen(TForm& window, const TScreenRect& designed);
