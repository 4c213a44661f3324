#pragma once
// Where the axes go in the picture, in the frame buffer's pixel units: the box
// around the surface's round corners with ticks, labels and the axes' names, or a
// small triad of the axis directions in a corner. The raster (axes_drawing.h) and
// the vector pictures draw the same layout.
//
// Painter's order: a box's far edges go before the surface; the three edges at the
// corner nearest the eye go after it, with their ticks and labels, so a near edge in
// front of the surface shows. The triad is drawn after the surface.

#include "render/facets.h"
#include "render/paint_trace.h"
#include "render/picture_options.h"
#include "render/view3d.h"

#include <span>
#include <string>
#include <vector>

// The colour of the axes' lines and labels: a dark grey that reads on the
// background and on both facet colours.
inline constexpr TRgb kAxesColour{72, 72, 72};

struct TAxesLine {
    TPixelPoint From;  // both ends within the frame buffer
    TPixelPoint To;
};

struct TAxesLabel {
    std::string Text;    // printable ASCII
    TPixelPoint Centre;  // the middle of the text's advance; its digits' middle height
};

struct TAxesLayout {
    std::vector<TAxesLine> Far;      // before the surface
    std::vector<TAxesLine> Near;     // after the surface, ticks included
    std::vector<TAxesLabel> Labels;  // after the near lines
    int LabelSize = 0;               // pixels to the em

    bool Empty() const { return Far.empty() && Near.empty() && Labels.empty(); }
};

// The extent of the sampled surface in world space, x, y, z; corners that are not
// finite are left out.
struct TSurfaceBounds {
    double Low[3] = {};
    double High[3] = {};
    bool Found = false;  // whether any corner was taken

    // Widens the bounds to every finite corner of facets.
    void Take(std::span<const TFacet> facets);
};

// The layout of axes for the view's camera and window (set by a render) around
// bounds. Nothing for None, nor a box without bounds. Leaves the floating-point
// flags as they were.
TAxesLayout LayOutAxes(const TView3D& view, TAxesShown axes, const TSurfaceBounds& bounds);

// How far below a label's centre its baseline lies, as a share of the em: half
// the digits' height in the labels' font.
inline constexpr double kLabelBaselineDrop = 0.365;
