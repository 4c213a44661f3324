#pragma once
// The sampled surface as an indexed triangle mesh: each facet two triangles, split
// along V0-V2 as the painter splits it and wound V0 V1 V2, V2 V3 V0, so that the
// side the shading calls the front ((V2 - V1) x (V0 - V1)) faces outward by the
// right-hand rule. Corners with the same bits are one vertex; a facet with a
// corner the formula engine could not evaluate (a coordinate of 1e20) is left out.

#include "render/geometry_types.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

using TTriangle = std::array<std::uint32_t, 3>;

struct TSurfaceMesh {
    std::vector<TVector3> Vertices;
    std::vector<TTriangle> Triangles;
    int Facets = 0;   // facets offered, left-out ones included
    int LeftOut = 0;  // facets left out for a corner that could not be evaluated
};

// A facet as four indices into a list of corners, in the sampler's order V0 .. V3.
using TFacetCorners = std::array<std::uint32_t, 4>;

// The mesh of facets whose corners are listed in corners (every index in range).
// Vertices keep the corners' bits, in the order of their first use.
TSurfaceMesh MeshOfFacets(std::span<const TVector3> corners, std::span<const TFacetCorners> facets);

// Unit normals at the vertices: the sum of the front normals of the triangles
// around each, weighted by their areas; (0, 0, 0) where that sum vanishes.
std::vector<TVector3> VertexNormals(const TSurfaceMesh& mesh);

// The front normal of a triangle, its length twice the triangle's area.
TVector3 TriangleNormal(const TSurfaceMesh& mesh, const TTriangle& triangle);
