#pragma once
// A traced facet as the closed outlines a vector picture fills, on the page:
// pixel k covers positions k .. k + 1 there, so each corner moves by half a pixel.

#include "render/paint_trace.h"

// Up to two closed outlines of three or four corners each, to be filled together
// under the non-zero rule.
struct TFacetOutline {
    int Count = 0;            // outlines, 0 .. 2
    int Corners[2] = {};      // corners of each, 3 or 4
    TPixelPoint Point[2][4];  // on the page
};

// The facet's filled triangles as outlines. Both filled and turning the same way
// (or one flat), they make the quadrilateral V0 V1 V2 V3; turning opposite ways
// (folded in the picture), the second is traced backwards so that the two do not
// cancel where they overlap. Count is 0 when neither triangle is filled (the
// raster skips both too).
TFacetOutline OutlineOfFacet(const TTracedFacet& facet);
