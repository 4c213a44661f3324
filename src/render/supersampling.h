#pragma once
// Smooth edges: the picture painted at k times its size across and down, and each
// of its pixels made the exact average of its k x k samples. The large picture is
// painted band by band into a strip k * kSmoothBandRows rows high whose window
// mapping is the whole large picture's, and each band averaged down at once, so the
// memory grows with the picture and one band of the large one, never with the
// whole large picture.

#include "render/bitmap.h"
#include "render/facets.h"
#include "render/shading.h"
#include "render/view3d.h"

#include <cstdint>

// The picture's rows that one band of the large picture covers.
inline constexpr int kSmoothBandRows = 16;

// The average of samples that sum to sum, count of them: rounded to the nearest
// whole number, a half upward.
inline std::uint8_t AverageOfSamples(std::uint32_t sum, std::uint32_t count)
{
    return static_cast<std::uint8_t>((sum + count / 2) / count);
}

// Puts into frame (Width x Height) the average of each k x k block of large (k
// times as wide and as high); bytes blue, green, red. Used on one band at a time:
// large's rows from k * row on give frame's rows from row on, as many as large holds.
void AverageBlocks(const TBitmap& large, int k, TBitmap& frame, int row);

// Paints facets[last] down to facets[0] (sorted nearest first) as PaintFacets does,
// in the pass's look, but at k times the frame buffer's size, and sets each pixel of view's frame buffer
// to the average of its k x k samples (AverageBlocks). view's window mapping,
// camera, light and Raster.ClipEdges are those of a render's set-up; its frame
// buffer is the whole picture. k = 1 paints nothing. FloatFault propagates from the
// shading or the projection, view's frame buffer left as it was.
void PaintSmoothed(TView3D& view, const TFacet* facets, int last, int k, const TFacetLook& look);
