#pragma once
// Flat shading and painting: every facet gets one colour from the side the eye sees
// and the light falling on that side, and is painted as two triangles. Painting
// runs from the farthest facet to the nearest (painter's algorithm, no depth buffer).
// The picture's choices may light both sides alike and take the colour from a
// colour map by the facet's tint (facets.h); at their defaults the colours are the
// picture's as always.

#include "render/facets.h"
#include "render/picture_options.h"
#include "render/view3d.h"

#include <cstdint>

inline constexpr TRgb kUnlitColour{0, 0, 0};  // the light falls on the other side

// The tints a colour map spans in one pass: Low takes the map's first entry, High
// its last; both finite.
struct TTintRange {
    double Low = 0;
    double High = 0;
};

// How one pass colours and lights its facets.
struct TFacetLook {
    bool TwoSided = false;  // a facet's back, seen, is lit as its front would be
    TFacetColouring Colouring = TFacetColouring::Sides;
    TColourMap Map = TColourMap::Viridis;
    TRgb Front = kFrontColour;  // the side colours: every facet's with Sides, the rod's always
    TRgb Back = kBackColour;
    TTintRange Range{};  // a colour map's span of tints; unused with Sides
};

// The look of a pass over facets[0 .. count - 1] with the picture's choices. A
// colouring by height spans the tints of those facets (the rod's left out; a
// single height sits mid-map), by r spans R1 .. R2, by s spans S1 .. S2.
TFacetLook LookOfPass(const TPictureOptions& options, const TView3D& view, const TFacet* facets, int count);

// The colour of a facet from its view cosine (> 0: front side seen) and its light
// cosine: the seen side's colour scaled by |lightCos| (truncated) when the light
// falls on that side, black otherwise (lightCos = 0 included).
TRgb FacetColour(double viewCos, double lightCos);

// The same with a pass's look: the seen side's colour is the colour map's at the
// facet's tint in look.Range (a NaN tint, the rod's, keeps the side colours), and
// with TwoSided the light on either side lights it. Raises no fault flag beyond
// those the comparisons of the cosines raise.
TRgb FacetColour(double viewCos, double lightCos, double tint, const TFacetLook& look);

// The colour the facet is painted in, from view.Eye and view.LightDir: the normal
// (V2 - V1) x (V0 - V1) points to its front side. FloatFault propagates.
TRgb ShadeFacet(TView3D& view, const TFacet& facet, const TFacetLook& look = {});

// Shades the facet into view.ColorR/G/B (ShadeFacet), then draws the triangles
// V0 V1 V2 and V2 V3 V0 in that colour. FloatFault propagates.
void PaintFacet(TView3D& view, const TFacet& facet, const TFacetLook& look = {});

// Paints facets[last] down to facets[0]: the buffer is sorted nearest first, so the
// nearest facet is painted last and covers the others. The look is the pass's
// (LookOfPass over facets[0 .. last]).
void PaintFacets(TView3D& view, const TFacet* facets, int last, const TPictureOptions& options = {});
