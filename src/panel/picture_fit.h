#pragma once
// The picture in a window of any size: scaled to fit, keeping its proportions,
// and the window's positions taken back to the picture's own pixels.

#include "panel/picture_point.h"

// Where the picture stands in a window's client area, in the area's pixels.
struct TPictureFit {
    double Scale = 1;  // window pixels per picture pixel
    int Left = 0;      // the picture's top-left corner
    int Top = 0;
    int Width = 0;  // the picture's size on the screen
    int Height = 0;
};

// The largest picture of pictureWidth x pictureHeight (both > 0) that fits a
// client area of clientWidth x clientHeight, centred in it; a scale that a
// whole multiple lies within one window pixel of becomes that multiple, so
// the picture shows sharp. An empty area gets scale 0 and no size.
TPictureFit FitPicture(int clientWidth, int clientHeight, int pictureWidth, int pictureHeight);

// The picture point under the client-area pixel (x, y) (its centre), for a fit
// of scale > 0.
TPicturePoint PictureAt(const TPictureFit& fit, int x, int y);
