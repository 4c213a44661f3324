#pragma once
// The sampled surface as an indexed triangle mesh: each facet two triangles, split
// along V0-V2 as the painter splits it and wound V0 V1 V2, V2 V3 V0, so that the
// side the shading calls the front ((V2 - V1) x (V0 - V1)) faces outward by the
// right-hand rule. Corners with the same bits are one vertex; a facet with a
// corner the formula engine could not evaluate (a coordinate of 1e20) is left out,
// and so is a triangle with a corner repeated (a pole's facets meet at one point).

#include "render/geometry_types.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

using TTriangle = std::array<std::uint32_t, 3>;

// A sheet thickened into a solid, kept as what makes it rather than as its
// triangles: a fine grid's solid has tens of millions of them, all derived from the
// sheet's. Vertex v < SheetVertices is the sheet's vertex v moved to its front side,
// v + SheetVertices the same moved to its back side.
struct TSheetSolid {
    std::uint32_t SheetVertices = 0;
    std::vector<std::array<std::uint32_t, 2>> Rim;  // edges a -> b of one sheet triangle only
    bool Reversed = false;                          // every triangle wound the other way
};

struct TSurfaceMesh {
    std::vector<TVector3> Vertices;
    std::vector<TTriangle> Triangles;  // the sheet's; a solid's further triangles follow from Solid
    std::optional<TSheetSolid> Solid;  // set when the sheet was thickened
    int Facets = 0;                    // facets offered, left-out ones included
    int LeftOut = 0;                   // facets left out for a corner that could not be evaluated
    int RepeatedCorner = 0;            // triangles left out for a corner repeated
};

// A facet as four indices into a list of corners, in the sampler's order V0 .. V3.
using TFacetCorners = std::array<std::uint32_t, 4>;

// The mesh of facets whose corners are listed in corners (every index in range).
// Vertices keep the corners' bits, in the order of their first use. Polls the stop
// request (run/stop_request.h).
TSurfaceMesh MeshOfFacets(std::span<const TVector3> corners, std::span<const TFacetCorners> facets);

// How many triangles the mesh has, a solid's derived ones included.
std::size_t TriangleCount(const TSurfaceMesh& mesh);

// Calls visit(triangle) for every triangle of the mesh, in the order the files
// hold them: a sheet's triangles; a solid's front side, back side, then the walls
// along its rim.
template <class Visit>
void ForEachTriangle(const TSurfaceMesh& mesh, Visit&& visit);

// Unit normals at the vertices: the sum of the front normals of the triangles
// around each, weighted by their areas; (0, 0, 0) where that sum vanishes.
std::vector<TVector3> VertexNormals(const TSurfaceMesh& mesh);

// The front normal of a triangle, its length twice the triangle's area.
TVector3 TriangleNormal(const TSurfaceMesh& mesh, const TTriangle& triangle);

// The front normal's direction, of unit length; (0, 0, 0) for a triangle of no
// area. Exact where the triangle's own size overflows the double's range.
TVector3 TriangleDirection(const TSurfaceMesh& mesh, const TTriangle& triangle);

// ---------------------------------------------------------------------------

template <class Visit>
void ForEachTriangle(const TSurfaceMesh& mesh, Visit&& visit)
{
    if (!mesh.Solid) {
        for (const TTriangle& t : mesh.Triangles)
            visit(t);
        return;
    }
    const TSheetSolid& solid = *mesh.Solid;
    const std::uint32_t back = solid.SheetVertices;
    // Reversing a triangle swaps its first two corners: the same three, wound the other way.
    const auto wound = [&solid](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        return solid.Reversed ? TTriangle{b, a, c} : TTriangle{a, b, c};
    };
    for (const TTriangle& t : mesh.Triangles)
        visit(wound(t[0], t[1], t[2]));
    for (const TTriangle& t : mesh.Triangles)
        visit(wound(t[2] + back, t[1] + back, t[0] + back));
    // A rim edge a -> b has no triangle running b -> a: its wall runs b -> a on the
    // front side and a -> b on the back side, as its neighbours there need.
    for (const auto& [a, b] : solid.Rim) {
        visit(wound(b, a, a + back));
        visit(wound(b, a + back, b + back));
    }
}
