#pragma once
// The paint pass as shapes rather than pixels: what PaintFacets fills, facet by
// facet in painting order, with each corner where it falls on the frame buffer
// before rounding to a pixel. The vector pictures draw these, so the raster and
// the vector picture share the shading, the projection and the rule that skips a
// triangle.

#include "render/facets.h"
#include "render/shading.h"
#include "render/view3d.h"

#include <functional>

// A position on the frame buffer in pixel units, not rounded: column x, row y;
// pixel (k, j) is the one whose position rounds to (k, j).
struct TPixelPoint {
    double x = 0;
    double y = 0;
};

// One facet as the paint pass fills it.
struct TTracedFacet {
    TRgb Colour;            // ShadeFacet's colour, the frame buffer's bytes
    TPixelPoint Corner[4];  // the corners V0 .. V3
    bool Filled[2] = {};    // whether FillTriangle draws V0 V1 V2, and V2 V3 V0 (clipped or whole)
};

// Runs the shading and projection of PaintFacets(view, facets, last) without
// touching the frame buffer, handing each facet to visit from facets[last] down to
// facets[0]. A FloatFault propagates where PaintFacets raises it: after the facets
// painted before it, and after the facet itself (its second triangle not filled)
// when the fault came in its second triangle. The facets are coloured and lit by
// options as PaintFacets colours them.
void TracePaintFacets(TView3D& view, const TFacet* facets, int last,
                      const std::function<void(const TTracedFacet&)>& visit, const TPictureOptions& options = {});
