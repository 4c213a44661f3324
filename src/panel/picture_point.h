#pragma once
// A position on the picture, in the frame buffer's own pixels.

#include "panel/panel_render.h"

// x to the right, y down; the centre of pixel (c, r) lies at (c, r). Between
// pixels, and beyond the picture's edges, positions go on in the same measure.
struct TPicturePoint {
    double X = 0;
    double Y = 0;
};

// at, a point on a frame buffer width by height pixels, on the 600 x 600 picture
// that the world window maps onto alike; at itself for a 600 x 600 frame buffer.
inline TPicturePoint InDesignedPixels(TPicturePoint at, int width, int height)
{
    if (width == kViewWidth && height == kViewHeight)
        return at;
    return {at.X * kViewWidth / width, at.Y * kViewHeight / height};
}

// The point the world window's centre falls on.
inline constexpr TPicturePoint kPictureCentre{kViewWidth / 2.0, kViewHeight / 2.0};
