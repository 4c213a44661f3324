#pragma once
// A position on the picture, in the frame buffer's own pixels.

#include "panel/panel_render.h"

// x to the right, y down; the centre of pixel (c, r) lies at (c, r). Between
// pixels, and beyond the picture's edges, positions go on in the same measure.
struct TPicturePoint {
    double X = 0;
    double Y = 0;
};

// The point the world window's centre falls on.
inline constexpr TPicturePoint kPictureCentre{kViewWidth / 2.0, kViewHeight / 2.0};
