#include "export/surface_mesh.h"

#include "export/vertex_table.h"
#include "formula/Calcul.h"

#include <cmath>

namespace {

bool Evaluated(const TVector3& corner)
{
    return corner.x != kErrorResult && corner.y != kErrorResult && corner.z != kErrorResult;
}

}  // namespace

TSurfaceMesh MeshOfFacets(std::span<const TVector3> corners, std::span<const TFacetCorners> facets)
{
    TSurfaceMesh mesh;
    mesh.Facets = static_cast<int>(facets.size());
    mesh.Triangles.reserve(2 * facets.size());
    TVertexTable vertices(corners.size());
    std::vector<std::uint32_t> vertexOf(corners.size(), kNoVertex);  // each corner's vertex, once met
    const auto vertex = [&](std::uint32_t corner) {
        if (vertexOf[corner] == kNoVertex)
            vertexOf[corner] = vertices.Find(corners[corner]);
        return vertexOf[corner];
    };
    for (const TFacetCorners& facet : facets) {
        if (!Evaluated(corners[facet[0]]) || !Evaluated(corners[facet[1]]) || !Evaluated(corners[facet[2]]) ||
            !Evaluated(corners[facet[3]])) {
            ++mesh.LeftOut;
            continue;
        }
        const std::uint32_t V0 = vertex(facet[0]), V1 = vertex(facet[1]), V2 = vertex(facet[2]), V3 = vertex(facet[3]);
        mesh.Triangles.push_back({V0, V1, V2});
        mesh.Triangles.push_back({V2, V3, V0});
    }
    mesh.Vertices = vertices.TakeVertices();
    return mesh;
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

std::vector<TVector3> VertexNormals(const TSurfaceMesh& mesh)
{
    std::vector<TVector3> normals(mesh.Vertices.size());
    for (const TTriangle& triangle : mesh.Triangles) {
        const TVector3 n = TriangleNormal(mesh, triangle);
        for (const std::uint32_t v : triangle) {
            normals[v].x += n.x;
            normals[v].y += n.y;
            normals[v].z += n.z;
        }
    }
    for (TVector3& n : normals) {
        const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (length > 0 && std::isfinite(length))
            n = {n.x / length, n.y / length, n.z / length};
        else
            n = {};
    }
    return normals;
}
