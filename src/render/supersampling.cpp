/*
 * Smooths edges by painting the facets into a strip k times finer than the picture and averaging
 * it down, strip by strip. PaintSmoothed works on a copy of the view aimed at the strip, and
 * ProjectFacets shades and projects each facet once for it. The band loop reuses those corners and
 * moves only Raster.BandTop. Shading and projection finish before the first write to the view's
 * frame buffer, so a fault there leaves the picture intact.
 */
#include "render/supersampling.h"

#include "render/shading.h"
#include "render/span_fill.h"

#include <algorithm>
#include <vector>

namespace {

// One facet as the large picture paints it: the two triangles K0 K1 K2 and
// K2 K3 K0, and the rows their corners span.
struct TLargeFacet {
    TPixelPos Corner[4];
    TRgb Colour;
    std::int32_t Top;
    std::int32_t Bottom;
};

// Shades and projects every facet once, far to near, as PaintFacet would on the
// large picture: the shading does not depend on the picture's size.
std::vector<TLargeFacet> ProjectFacets(TView3D& large, const TFacet* facets, int last, const TFacetLook& look)
{
    std::vector<TLargeFacet> projected;
    // With last = -1 this reserves nothing and the loop does not run, so the result is empty.
    projected.reserve(static_cast<std::size_t>(last + 1));
    for (int k = last; k >= 0; --k) {
        const TFacet& facet = facets[k];
        TLargeFacet painted;
        painted.Colour = ShadeFacet(large, facet, look);
        TPlanePoint plane[3];
        TPixelPos first[3];
        large.ProjectTriangle(facet.Vertex[0], facet.Vertex[1], facet.Vertex[2], plane, first);
        TPixelPos second[3];
        large.ProjectTriangle(facet.Vertex[2], facet.Vertex[3], facet.Vertex[0], plane, second);
        painted.Corner[0] = first[0];
        painted.Corner[1] = first[1];
        painted.Corner[2] = first[2];
        painted.Corner[3] = second[1];  // the second's V2 and V0 are the first's: the same bits
        painted.Top = std::min({first[0].y, first[1].y, first[2].y, second[1].y});
        painted.Bottom = std::max({first[0].y, first[1].y, first[2].y, second[1].y});
        projected.push_back(painted);
    }
    return projected;
}

}  // namespace

void AverageBlocks(const TBitmap& large, int k, TBitmap& frame, int row)
{
    // The last band may hold more rows than the picture has left: with 40 rows, k = 3 and row =
    // 32, the strip gives 16 but only 8 are written.
    const int rows = std::min(large.Height() / k, frame.Height() - row);
    const std::uint32_t count = static_cast<std::uint32_t>(k * k);
    std::vector<std::uint32_t> sums(3 * static_cast<std::size_t>(frame.Width()));
    for (int y = 0; y < rows; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int dy = 0; dy < k; ++dy) {
            // The pointer runs through the whole row without being reset, so large must be exactly
            // k times as wide as frame.
            const std::uint8_t* sample = large.ScanLine(k * y + dy);
            for (int x = 0; x < frame.Width(); ++x)
                for (int dx = 0; dx < k; ++dx)
                    for (int c = 0; c < 3; ++c)
                        sums[3 * static_cast<std::size_t>(x) + c] += *sample++;
        }
        std::uint8_t* pixel = frame.ScanLine(row + y);
        for (std::size_t i = 0; i < sums.size(); ++i)
            pixel[i] = AverageOfSamples(sums[i], count);
    }
}

void PaintSmoothed(TView3D& view, const TFacet* facets, int last, int k, const TFacetLook& look)
{
    if (k <= 1)
        return;
    TBitmap& frame = view.Frame();
    TBitmap band;
    band.SetWidth(k * frame.Width());
    band.SetHeight(k * kSmoothBandRows);
    TView3D large = view;
    large.AttachFrame(band);
    // Set before SetWindow, which scales to Raster.PictureHeight; otherwise the world window would
    // not be mapped to the whole large picture.
    large.Raster = {.ClipEdges = view.Raster.ClipEdges, .BandTop = 0, .PictureHeight = k * frame.Height()};
    large.SetWindow(view.X1, view.X2, view.Y1, view.Y2);
    const std::vector<TLargeFacet> projected = ProjectFacets(large, facets, last, look);
    for (int row = 0; row < frame.Height(); row += kSmoothBandRows) {
        // For k = 2 and row = 16 the strip covers large rows 32 to 63; a facet on rows 30 to 35 is
        // painted in both this band and the one before.
        large.Raster.BandTop = k * row;
        const std::int32_t bandBottom = large.Raster.BandTop + band.Height() - 1;
        // The strip is reused, so without clearing, the previous band would show wherever no facet
        // falls.
        large.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
        for (const TLargeFacet& facet : projected)
            if (facet.Bottom >= large.Raster.BandTop && facet.Top <= bandBottom)
                FillFacetIn(band, large.Raster, facet.Corner, facet.Colour.Red, facet.Colour.Green, facet.Colour.Blue);
        AverageBlocks(band, k, frame, row);
    }
}
