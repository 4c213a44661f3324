#include "render/paint_trace.h"

#include "numbers/float_fault.h"
#include "render/view3d_arithmetic.h"

namespace {

// The triangle's corners as DrawTriangle projects them; whether FillTriangle fills it.
// A clipped triangle is kept whole: the page clips it.
bool TraceTriangle(TView3D& view, TVector3 P1, TVector3 P2, TVector3 P3, TPixelPoint* out[3])
{
    TPlanePoint plane[3];
    TPixelPos K[3];
    view.ProjectTriangle(P1, P2, P3, plane, K);
    for (int i = 0; i < 3; ++i) {
        // ColOf and RowOf before their rounding: finite, since they gave a pixel.
        out[i]->x = static_cast<double>(ColumnPosition(view.ScaleX, view.OffsetX, plane[i].u));
        out[i]->y = static_cast<double>(RowPosition(view.OffsetY, view.ScaleY, plane[i].v));
    }
    return view.Raster.ClipEdges || TriangleFits(view.Frame(), K[0], K[1], K[2]);
}

}  // namespace

void TracePaintFacets(TView3D& view, const TFacet* facets, int last,
                      const std::function<void(const TTracedFacet&)>& visit, const TPictureOptions& options)
{
    const TFacetLook look = LookOfPass(options, view, facets, last + 1);
    for (int k = last; k >= 0; --k) {
        const TFacet& facet = facets[k];
        TTracedFacet traced;
        traced.Colour = ShadeFacet(view, facet, look);
        TPixelPoint* first[3] = {&traced.Corner[0], &traced.Corner[1], &traced.Corner[2]};
        traced.Filled[0] = TraceTriangle(view, facet.Vertex[0], facet.Vertex[1], facet.Vertex[2], first);
        // The second triangle's V2 and V0 land where the first put them: the same bits.
        TPixelPoint V2 = traced.Corner[2];
        TPixelPoint V0 = traced.Corner[0];
        TPixelPoint* second[3] = {&V2, &traced.Corner[3], &V0};
        try {
            traced.Filled[1] = TraceTriangle(view, facet.Vertex[2], facet.Vertex[3], facet.Vertex[0], second);
        } catch (const FloatFault&) {
            traced.Filled[1] = false;
            visit(traced);
            throw;
        }
        visit(traced);
    }
}
