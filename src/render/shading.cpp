#include "render/shading.h"

#include "render/colour_map.h"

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

// Where tint lies in range, 0 at Low and 1 at High, in extended precision: from
// finite doubles neither the difference nor the quotient can overflow there, so no
// fault flag comes up. An infinite tint lies beyond the end it points to; an empty
// range (Low = High) puts every tint mid-map.
long double MapPosition(double tint, TTintRange range)
{
    if (std::isinf(tint))
        return std::isgreater(tint, 0.0) ? 1 : 0;
    if (range.High == range.Low)
        return 0.5L;
    return (static_cast<long double>(tint) - range.Low) / (static_cast<long double>(range.High) - range.Low);
}

// The span of the surface facets' finite tints; a single one, or none, spans nothing.
TTintRange HeightRange(const TFacet* facets, int count)
{
    TTintRange range;
    bool empty = true;
    for (int k = 0; k < count; ++k) {
        const double tint = facets[k].Tint;
        if (!std::isfinite(tint))  // the rod's NaN: the rod keeps its own colours
            continue;
        if (empty || std::isless(tint, range.Low))
            range.Low = tint;
        if (empty || std::isgreater(tint, range.High))
            range.High = tint;
        empty = false;
    }
    return range;
}

// A range between two limits, as a colouring by r or s spans; limits that are not
// both finite span nothing.
TTintRange LimitRange(double from, double to)
{
    if (!std::isfinite(from) || !std::isfinite(to))
        return {};
    return {from, to};
}

}  // namespace

TFacetLook LookOfPass(const TPictureOptions& options, const TView3D& view, const TFacet* facets, int count)
{
    TFacetLook look{.TwoSided = options.TwoSided,
                    .Colouring = options.Colouring,
                    .Map = options.Map,
                    .Front = options.FrontColour,
                    .Back = options.BackColour,
                    .Range = {}};
    switch (options.Colouring) {
    case TFacetColouring::Sides:
        break;
    case TFacetColouring::Height:
        look.Range = HeightRange(facets, count);
        break;
    case TFacetColouring::ParameterR:
        look.Range = LimitRange(view.R1, view.R2);
        break;
    case TFacetColouring::ParameterS:
        look.Range = LimitRange(view.S1, view.S2);
        break;
    }
    return look;
}

TRgb FacetColour(double viewCos, double lightCos) { return FacetColour(viewCos, lightCos, 0, TFacetLook{}); }

TRgb FacetColour(double viewCos, double lightCos, double tint, const TFacetLook& look)
{
    const bool frontSeen = viewCos > 0;  // 0, as for a degenerate normal, counts as the back
    // Both sides lit: the light reaches the seen side from whichever side it falls on.
    const bool lit = look.TwoSided ? lightCos > 0 || lightCos < 0 : frontSeen ? lightCos > 0 : lightCos < 0;
    if (!lit)
        return kUnlitColour;
    TRgb base = frontSeen ? look.Front : look.Back;
    if (look.Colouring != TFacetColouring::Sides && !std::isnan(tint))
        base = ColourMapAt(look.Map, MapPosition(tint, look.Range));
    const long double magnitude = std::fabs(static_cast<long double>(lightCos));
    return {ScaleComponent(magnitude, base.Red), ScaleComponent(magnitude, base.Green),
            ScaleComponent(magnitude, base.Blue)};
}

TRgb ShadeFacet(TView3D& view, const TFacet& facet, const TFacetLook& look)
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
    return FacetColour(viewCos, lightCos, facet.Tint, look);
}

void PaintFacet(TView3D& view, const TFacet& facet, const TFacetLook& look)
{
    const TRgb colour = ShadeFacet(view, facet, look);
    view.ColorR = colour.Red;
    view.ColorG = colour.Green;
    view.ColorB = colour.Blue;
    const TVector3& V0 = facet.Vertex[0];
    const TVector3& V2 = facet.Vertex[2];
    // Split along the diagonal V0-V2; black facets are drawn too.
    view.DrawTriangle(V0, facet.Vertex[1], V2, view.ColorR, view.ColorG, view.ColorB);
    view.DrawTriangle(V2, facet.Vertex[3], V0, view.ColorR, view.ColorG, view.ColorB);
}

void PaintFacets(TView3D& view, const TFacet* facets, int last, const TPictureOptions& options)
{
    const TFacetLook look = LookOfPass(options, view, facets, last + 1);
    for (int k = last; k >= 0; --k)
        PaintFacet(view, facets[k], look);
}
