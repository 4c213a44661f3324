/*
 * Turns sampled facets into an indexed triangle mesh and derives normals from it. MeshOfFacets
 * numbers the corners through a vertex table, filters the facets and triangles, and takes the
 * vertex list out of the table last. The normal functions read the finished mesh: they work in
 * doubles first and fall back to long double when a result leaves the double's range. Vertex
 * normals go through ForEachTriangle, so a thickened sheet's derived triangles count too.
 */
#include "export/surface_mesh.h"

#include "export/vertex_table.h"
#include "formula/Calcul.h"
#include "run/stop_request.h"

#include <cmath>

namespace {

bool Evaluated(const TVector3& corner)
{
    return corner.x != kErrorResult && corner.y != kErrorResult && corner.z != kErrorResult;
}

// Compares vertex numbers, not positions, so it relies on equal corners already sharing one
// number.
bool RepeatsACorner(const TTriangle& t) { return t[0] == t[1] || t[1] == t[2] || t[2] == t[0]; }

struct TWideVector {
    long double x = 0, y = 0, z = 0;
};

// The front normal in extended precision, whose range holds the product of two
// coordinates near the double's limit.
TWideVector WideNormal(const TSurfaceMesh& mesh, const TTriangle& triangle)
{
    const TVector3& a = mesh.Vertices[triangle[0]];
    const TVector3& b = mesh.Vertices[triangle[1]];
    const TVector3& c = mesh.Vertices[triangle[2]];
    // One operand is widened before subtracting: 1e308 - (-1e308) is 2e308, already infinite as a
    // double.
    const TWideVector ab{static_cast<long double>(b.x) - a.x, static_cast<long double>(b.y) - a.y,
                         static_cast<long double>(b.z) - a.z};
    const TWideVector ac{static_cast<long double>(c.x) - a.x, static_cast<long double>(c.y) - a.y,
                         static_cast<long double>(c.z) - a.z};
    return {ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x};
}

TVector3 UnitOf(const TWideVector& n)
{
    const long double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // Written as a negation so that a NaN length is turned away along with zero.
    if (!(length > 0) || !std::isfinite(length))
        return {};
    return {static_cast<double>(n.x / length), static_cast<double>(n.y / length), static_cast<double>(n.z / length)};
}

bool Finite(const TVector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// VertexNormals for a mesh whose triangles are too large for double products.
std::vector<TVector3> WideVertexNormals(const TSurfaceMesh& mesh)
{
    // The normals are summed unscaled, since their lengths carry the area weighting; only the
    // totals are made unit.
    std::vector<TWideVector> sums(mesh.Vertices.size());
    ForEachTriangle(mesh, [&](const TTriangle& triangle) {
        const TWideVector n = WideNormal(mesh, triangle);
        for (const std::uint32_t v : triangle) {
            sums[v].x += n.x;
            sums[v].y += n.y;
            sums[v].z += n.z;
        }
    });
    std::vector<TVector3> normals(mesh.Vertices.size());
    for (std::size_t v = 0; v < sums.size(); ++v)
        normals[v] = UnitOf(sums[v]);
    return normals;
}

}  // namespace

TSurfaceMesh MeshOfFacets(std::span<const TVector3> corners, std::span<const TFacetCorners> facets)
{
    TSurfaceMesh mesh;
    mesh.Facets = static_cast<int>(facets.size());
    mesh.Triangles.reserve(2 * facets.size());
    TVertexTable vertices(corners.size());
    // Neighbouring facets share corner indices, so this spares a second table search for the same
    // corner.
    std::vector<std::uint32_t> vertexOf(corners.size(), kNoVertex);  // each corner's vertex, once met
    const auto vertex = [&](std::uint32_t corner) {
        if (vertexOf[corner] == kNoVertex)
            vertexOf[corner] = vertices.Find(corners[corner]);
        return vertexOf[corner];
    };
    const auto add = [&mesh](const TTriangle& triangle) {
        if (RepeatsACorner(triangle))
            ++mesh.RepeatedCorner;  // no area: readers take it for a line
        else
            mesh.Triangles.push_back(triangle);
    };
    for (const TFacetCorners& facet : facets) {
        CheckStopRequest();
        // Tested before any call to vertex, so a facet left out adds no vertices of its own.
        if (!Evaluated(corners[facet[0]]) || !Evaluated(corners[facet[1]]) || !Evaluated(corners[facet[2]]) ||
            !Evaluated(corners[facet[3]])) {
            ++mesh.LeftOut;
            continue;
        }
        // Separate declarators run left to right, which fixes the numbering by first use.
        const std::uint32_t V0 = vertex(facet[0]), V1 = vertex(facet[1]), V2 = vertex(facet[2]), V3 = vertex(facet[3]);
        // With V0 == V1 this triangle is dropped and the next kept; with V0 == V2 both are dropped
        // and counted.
        add({V0, V1, V2});
        add({V2, V3, V0});
    }
    mesh.Vertices = vertices.TakeVertices();
    return mesh;
}

std::size_t TriangleCount(const TSurfaceMesh& mesh)
{
    if (!mesh.Solid)
        return mesh.Triangles.size();
    // Front and back copies plus two wall triangles per rim edge: one facet's sheet has 2
    // triangles and 4 rim edges, giving 4 + 8 = 12.
    return 2 * mesh.Triangles.size() + 2 * mesh.Solid->Rim.size();
}

TVector3 TriangleNormal(const TSurfaceMesh& mesh, const TTriangle& triangle)
{
    const TVector3& a = mesh.Vertices[triangle[0]];
    const TVector3& b = mesh.Vertices[triangle[1]];
    const TVector3& c = mesh.Vertices[triangle[2]];
    const TVector3 ab{b.x - a.x, b.y - a.y, b.z - a.z};
    const TVector3 ac{c.x - a.x, c.y - a.y, c.z - a.z};
    return {ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x};  // ab x ac
}

TVector3 TriangleDirection(const TSurfaceMesh& mesh, const TTriangle& triangle)
{
    const TVector3 n = TriangleNormal(mesh, triangle);
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // Edges near 1e-170 have products that underflow to zero, so a zero length is retried wider
    // before it counts as no area.
    if (length > 0 && std::isfinite(length))
        return {n.x / length, n.y / length, n.z / length};
    return UnitOf(WideNormal(mesh, triangle));  // too large (or too small) for doubles
}

std::vector<TVector3> VertexNormals(const TSurfaceMesh& mesh)
{
    std::vector<TVector3> normals(mesh.Vertices.size());
    bool finite = true;
    ForEachTriangle(mesh, [&](const TTriangle& triangle) {
        const TVector3 n = TriangleNormal(mesh, triangle);
        // An overflowing cross product can be infinity minus infinity, a NaN that the isinf test
        // below would miss.
        finite = finite && Finite(n);
        for (const std::uint32_t v : triangle) {
            normals[v].x += n.x;
            normals[v].y += n.y;
            normals[v].z += n.z;
        }
    });
    for (TVector3& n : normals) {
        const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // Squaring can overflow even for a finite sum: 1e200 squared is infinite. One such vertex
        // has the whole mesh redone, discarding the normals already scaled here.
        if (!finite || std::isinf(length))
            return WideVertexNormals(mesh);  // the sums overflowed: take them again, wider
        n = length > 0 ? TVector3{n.x / length, n.y / length, n.z / length} : TVector3{};
    }
    return normals;
}
