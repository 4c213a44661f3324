#include "export/facet_outline.h"

#include <initializer_list>

namespace {

// Pixel k covers positions k - 0.5 .. k + 0.5; on the page it is the square k .. k + 1.
constexpr double kPixelCentre = 0.5;

// Twice the signed area of the triangle a b c on the page.
double TwiceArea(const TPixelPoint& a, const TPixelPoint& b, const TPixelPoint& c)
{
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

void Add(TFacetOutline& outline, const TPixelPoint* V, std::initializer_list<int> corners)
{
    int n = 0;
    for (const int corner : corners)
        outline.Point[outline.Count][n++] = {V[corner].x + kPixelCentre, V[corner].y + kPixelCentre};
    outline.Corners[outline.Count++] = n;
}

}  // namespace

TFacetOutline OutlineOfFacet(const TTracedFacet& facet)
{
    TFacetOutline outline;
    const TPixelPoint* V = facet.Corner;
    if (facet.Filled[0] && facet.Filled[1]) {
        if (TwiceArea(V[0], V[1], V[2]) * TwiceArea(V[2], V[3], V[0]) >= 0) {
            Add(outline, V, {0, 1, 2, 3});
        } else {
            Add(outline, V, {0, 1, 2});
            Add(outline, V, {0, 3, 2});
        }
    } else if (facet.Filled[0]) {
        Add(outline, V, {0, 1, 2});
    } else if (facet.Filled[1]) {
        Add(outline, V, {2, 3, 0});
    }
    return outline;
}
