#include "export/mesh_solid.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr std::uint32_t kNoWeld = 0xFFFFFFFFu;  // no vertex found or kept yet

// A cell of the welding grid, one distance wide each way.
struct TCell {
    std::int64_t x, y, z;
    bool operator==(const TCell&) const = default;
};

struct TCellHash {
    std::size_t operator()(const TCell& cell) const
    {
        return static_cast<std::size_t>((cell.x * 73856093) ^ (cell.y * 19349663) ^ (cell.z * 83492791));
    }
};

// The cell of a coordinate; coordinates beyond the 64-bit cells share the last one.
std::int64_t CellOf(double coordinate, double distance)
{
    const double cell = std::floor(coordinate / distance);
    constexpr double kLimit = 4e18;
    return static_cast<std::int64_t>(std::fmax(-kLimit, std::fmin(kLimit, std::isnan(cell) ? 0 : cell)));
}

double Distance2(const TVector3& a, const TVector3& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

std::uint64_t EdgeKey(std::uint32_t from, std::uint32_t to) { return (std::uint64_t{from} << 32) | to; }

}  // namespace

int WeldVertices(TSurfaceMesh& mesh, double distance)
{
    std::unordered_map<TCell, std::vector<std::uint32_t>, TCellHash> cells;
    std::vector<std::uint32_t> keptAs(mesh.Vertices.size());
    std::vector<TVector3> kept;
    for (std::uint32_t v = 0; v < mesh.Vertices.size(); ++v) {
        const TVector3& point = mesh.Vertices[v];
        const TCell home{CellOf(point.x, distance), CellOf(point.y, distance), CellOf(point.z, distance)};
        std::uint32_t found = kNoWeld;
        for (std::int64_t dx = -1; dx <= 1 && found == kNoWeld; ++dx)
            for (std::int64_t dy = -1; dy <= 1 && found == kNoWeld; ++dy)
                for (std::int64_t dz = -1; dz <= 1 && found == kNoWeld; ++dz) {
                    const auto cell = cells.find({home.x + dx, home.y + dy, home.z + dz});
                    if (cell == cells.end())
                        continue;
                    for (const std::uint32_t k : cell->second)
                        if (Distance2(kept[k], point) <= distance * distance) {
                            found = k;
                            break;
                        }
                }
        if (found == kNoWeld) {
            found = static_cast<std::uint32_t>(kept.size());
            kept.push_back(point);
            cells[home].push_back(found);
        }
        keptAs[v] = found;
    }
    // The triangles on the kept vertices, those with two corners alike dropped; then
    // the vertices numbered again in the order the triangles use them.
    std::vector<TTriangle> triangles;
    std::vector<std::uint32_t> renumbered(kept.size(), kNoWeld);
    std::vector<TVector3> vertices;
    for (TTriangle triangle : mesh.Triangles) {
        for (std::uint32_t& v : triangle)
            v = keptAs[v];
        if (triangle[0] == triangle[1] || triangle[1] == triangle[2] || triangle[2] == triangle[0])
            continue;
        for (std::uint32_t& v : triangle) {
            if (renumbered[v] == kNoWeld) {
                renumbered[v] = static_cast<std::uint32_t>(vertices.size());
                vertices.push_back(kept[v]);
            }
            v = renumbered[v];
        }
        triangles.push_back(triangle);
    }
    const int dropped = static_cast<int>(mesh.Triangles.size() - triangles.size());
    mesh.Vertices = std::move(vertices);
    mesh.Triangles = std::move(triangles);
    return dropped;
}

void ScaleMesh(TSurfaceMesh& mesh, double factor)
{
    for (TVector3& v : mesh.Vertices)
        v = {v.x * factor, v.y * factor, v.z * factor};
}

TSurfaceMesh ThickenedMesh(const TSurfaceMesh& sheet, double thickness)
{
    const std::vector<TVector3> normals = VertexNormals(sheet);
    const auto count = static_cast<std::uint32_t>(sheet.Vertices.size());
    TSurfaceMesh solid;
    solid.Facets = sheet.Facets;
    solid.LeftOut = sheet.LeftOut;
    solid.Vertices.reserve(2 * count);
    const double half = thickness / 2;
    for (int side : {1, -1})  // vertex v on the front side, v + count on the back
        for (std::uint32_t v = 0; v < count; ++v) {
            const TVector3& p = sheet.Vertices[v];
            const TVector3& n = normals[v];
            solid.Vertices.push_back({p.x + side * half * n.x, p.y + side * half * n.y, p.z + side * half * n.z});
        }
    std::unordered_set<std::uint64_t> edges;  // every edge as its triangle runs along it
    edges.reserve(3 * sheet.Triangles.size());
    for (const TTriangle& t : sheet.Triangles) {
        solid.Triangles.push_back(t);
        solid.Triangles.push_back({t[2] + count, t[1] + count, t[0] + count});
        for (int i = 0; i < 3; ++i)
            edges.insert(EdgeKey(t[i], t[(i + 1) % 3]));
    }
    // A rim edge a -> b has no triangle running b -> a. Its wall runs b -> a on the
    // front side and a -> b on the back side, as its neighbours there need.
    for (const TTriangle& t : sheet.Triangles)
        for (int i = 0; i < 3; ++i) {
            const std::uint32_t a = t[i], b = t[(i + 1) % 3];
            if (edges.contains(EdgeKey(b, a)))
                continue;
            solid.Triangles.push_back({b, a, a + count});
            solid.Triangles.push_back({b, a + count, b + count});
        }
    return solid;
}
