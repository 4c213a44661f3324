#include "render/shading.h"

#include <cmath>
#include <cstdint>

namespace {

// |cosine| x component in extended precision, truncated toward zero: never above
// the component, since |cosine| <= 1 up to a rounding far below one unit. The
// product is not negative; it goes through double, which may round it up to the
// next whole number, and the one below is taken then: the same truncation without
// switching the x87 rounding mode, which stalls the pipeline.
std::uint8_t ScaleComponent(long double magnitude, std::uint8_t component)
{
    const long double scaled = magnitude * component;
    std::int32_t whole = static_cast<std::int32_t>(static_cast<double>(scaled));
    if (whole > scaled)
        --whole;
    return static_cast<std::uint8_t>(whole);
}

}  // namespace

TRgb FacetColour(double viewCos, double lightCos)
{
    const bool frontSeen = viewCos > 0;  // 0, as for a degenerate normal, counts as the back
    const bool lit = frontSeen ? lightCos > 0 : lightCos < 0;
    if (!lit)
        return kUnlitColour;
    const TRgb base = frontSeen ? kFrontColour : kBackColour;
    const long double magnitude = std::fabs(static_cast<long double>(lightCos));
    return {ScaleComponent(magnitude, base.Red), ScaleComponent(magnitude, base.Green),
            ScaleComponent(magnitude, base.Blue)};
}

TRgb ShadeFacet(TView3D& view, const TFacet& facet)
{
    const TVector3& V0 = facet.Vertex[0];
    const TVector3& V1 = facet.Vertex[1];
    const TVector3& V2 = facet.Vertex[2];
    TVector3 A;
    TVector3 B;
    TVector3 N;
    TVector3 W;
    view.VecSub(V1, V2, A);        // V2 - V1
    view.VecSub(V1, V0, B);        // V0 - V1
    view.Cross(A, B, N);           // (V2 - V1) x (V0 - V1): points to the front side
    view.VecSub(V1, view.Eye, W);  // from corner 1 toward the eye
    const double viewCos = view.CosAngle(W, N);
    const double lightCos = view.CosAngle(view.LightDir, N);
    return FacetColour(viewCos, lightCos);
}

void PaintFacet(TView3D& view, const TFacet& facet)
{
    const TRgb colour = ShadeFacet(view, facet);
    view.ColorR = colour.Red;
    view.ColorG = colour.Green;
    view.ColorB = colour.Blue;
    const TVector3& V0 = facet.Vertex[0];
    const TVector3& V2 = facet.Vertex[2];
    // Split along the diagonal V0-V2; black facets are drawn too.
    view.DrawTriangle(V0, facet.Vertex[1], V2, view.ColorR, view.ColorG, view.ColorB);
    view.DrawTriangle(V2, facet.Vertex[3], V0, view.ColorR, view.ColorG, view.ColorB);
}

void PaintFacets(TView3D& view, const TFacet* facets, int last)
{
    for (int k = last; k >= 0; --k)
        PaintFacet(view, facets[k]);
}
