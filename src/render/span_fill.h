#pragma once
// The triangle fill without the outline pass: the pixels FillTriangle sets, found
// from the outline's pixels directly instead of by writing and scanning markers.

#include "render/bitmap.h"
#include "render/geometry_types.h"
#include "render/raster_frame.h"

#include <cstdint>

// Gives the bytes blue, green, red to exactly the pixels that FillTriangle gives
// them on a frame buffer holding no marker pixel (254, 254, 254) in the triangle's
// bounding box: in each row, from the leftmost to the rightmost pixel of the
// three lines K1-K2, K2-K3, K1-K3 that DrawLine sets. A bounding box reaching
// outside the frame buffer, even by one pixel, draws nothing.
void FillTriangleSpans(TBitmap& frame, TPixelPos K1, TPixelPos K2, TPixelPos K3, std::uint8_t Red, std::uint8_t Green,
                       std::uint8_t Blue);

// The two triangles K0 K1 K2 and K2 K3 K0 in one colour: the pixels FillTriangle
// gives them when called for each, in that order, on such a frame buffer.
void FillFacetSpans(TBitmap& frame, const TPixelPos (&K)[4], std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue);

// FillTriangleSpans under raster: the rows of the triangle's spans that fall on the
// frame buffer's rows of the picture (raster.BandTop on), each cut to the frame
// buffer's columns, for a triangle whose box lies inside the picture or, with
// raster.ClipEdges, any triangle; otherwise nothing. The default raster draws what
// FillTriangleSpans draws. Corners may lie anywhere in the 32-bit range: the work
// grows with the rows drawn, never with the rows or columns outside.
void FillTriangleIn(TBitmap& frame, const TRasterFrame& raster, TPixelPos K1, TPixelPos K2, TPixelPos K3,
                    std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue);

// The two triangles K0 K1 K2 and K2 K3 K0 by FillTriangleIn, in that order; the
// default raster draws what FillFacetSpans draws.
void FillFacetIn(TBitmap& frame, const TRasterFrame& raster, const TPixelPos (&K)[4], std::uint8_t Red,
                 std::uint8_t Green, std::uint8_t Blue);
