#pragma once
// Flat shading and painting: every facet gets one colour from the side the eye sees
// and the light falling on that side, and is painted as two triangles. Painting
// runs from the farthest facet to the nearest (painter's algorithm, no depth buffer).

#include "render/facets.h"
#include "render/picture_options.h"
#include "render/view3d.h"

#include <cstdint>

inline constexpr TRgb kUnlitColour{0, 0, 0};  // the light falls on the other side

// The colour of a facet from its view cosine (> 0: front side seen) and its light
// cosine: the seen side's colour scaled by |lightCos| (truncated) when the light
// falls on that side, black otherwise (lightCos = 0 included).
TRgb FacetColour(double viewCos, double lightCos);

// The colour the facet is painted in, from view.Eye and view.LightDir: the normal
// (V2 - V1) x (V0 - V1) points to its front side. FloatFault propagates.
TRgb ShadeFacet(TView3D& view, const TFacet& facet);

// Shades the facet into view.ColorR/G/B (ShadeFacet), then draws the triangles
// V0 V1 V2 and V2 V3 V0 in that colour. FloatFault propagates.
void PaintFacet(TView3D& view, const TFacet& facet);

// Paints facets[last] down to facets[0]: the buffer is sorted nearest first, so the
// nearest facet is painted last and covers the others.
void PaintFacets(TView3D& view, const TFacet* facets, int last);
