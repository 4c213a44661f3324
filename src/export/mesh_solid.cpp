#include "export/mesh_solid.h"

#include "run/stop_request.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

constexpr std::uint32_t kNone = 0xFFFFFFFFu;  // no vertex found or kept yet

// A cell of the welding grid, two distances wide each way: the ball of one
// distance around a point reaches into at most two cells along each axis.
struct TCell {
    std::int64_t x, y, z;
    bool operator==(const TCell&) const = default;
};

// Neighbouring cells differ in their low bits only: mixed so that they spread
// over the whole table, whose slot is the hash's top bits.
std::uint64_t HashOf(const TCell& cell)
{
    std::uint64_t hash = static_cast<std::uint64_t>(cell.x) * 0x9E3779B97F4A7C15u;
    hash = (hash ^ (hash >> 29) ^ static_cast<std::uint64_t>(cell.y)) * 0xC2B2AE3D27D4EB4Fu;
    hash = (hash ^ (hash >> 32) ^ static_cast<std::uint64_t>(cell.z)) * 0x165667B19E3779F9u;
    return hash ^ (hash >> 31);
}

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

// The kept vertices of a weld, found by their cells: each cell's vertices form a
// chain in the order they were kept, and a table open-addressed by the cell holds
// the chains' first vertices. A few words a vertex, where a map of lists took
// hundreds of bytes.
class TWeldCells {
public:
    explicit TWeldCells(double distance, std::size_t expected)
        : distance_(distance), slots_(std::bit_ceil(2 * expected + 16), kNone), tagOfSlot_(slots_.size())
    {
    }

    // The earliest kept vertex within the distance of point, kNone for none.
    std::uint32_t Near(const TVector3& point) const
    {
        const TCell low = CellOfPoint({point.x - distance_, point.y - distance_, point.z - distance_});
        const TCell high = CellOfPoint({point.x + distance_, point.y + distance_, point.z + distance_});
        std::uint32_t earliest = kNone;
        for (std::int64_t x = low.x; x <= high.x && x <= low.x + 2; ++x)
            for (std::int64_t y = low.y; y <= high.y && y <= low.y + 2; ++y)
                for (std::int64_t z = low.z; z <= high.z && z <= low.z + 2; ++z)
                    for (std::uint32_t k = First({x, y, z}); k != kNone && k < earliest; k = next_[k])
                        if (Distance2(kept[k], point) <= distance_ * distance_)
                            earliest = k;
        return earliest;
    }

    TCell CellOfPoint(const TVector3& p) const
    {
        return {CellOf(p.x, 2 * distance_), CellOf(p.y, 2 * distance_), CellOf(p.z, 2 * distance_)};
    }

    // Keeps point, in its cell home; returns its number.
    std::uint32_t Keep(const TVector3& point, const TCell& home)
    {
        const auto number = static_cast<std::uint32_t>(kept.size());
        kept.push_back(point);
        next_.push_back(kNone);
        last_.push_back(number);
        std::size_t slot = Slot(home);
        if (slots_[slot] == kNone) {
            slots_[slot] = number;
            tagOfSlot_[slot] = Tag(HashOf(home));
            if (2 * ++cells_ > slots_.size())
                Grow();
        } else {
            const std::uint32_t first = slots_[slot];
            next_[last_[first]] = number;
            last_[first] = number;
        }
        return number;
    }

    std::vector<TVector3> kept;

private:
    // The slot of cell: its chain's, or the empty one where it would go.
    std::size_t Slot(const TCell& cell) const
    {
        const std::size_t mask = slots_.size() - 1;
        const std::uint64_t hash = HashOf(cell);
        std::size_t slot = hash & mask;
        while (slots_[slot] != kNone && !(tagOfSlot_[slot] == Tag(hash) && CellOfPoint(kept[slots_[slot]]) == cell))
            slot = (slot + 1) & mask;
        return slot;
    }

    std::uint32_t First(const TCell& cell) const { return slots_[Slot(cell)]; }

    static std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

    void Grow()
    {
        std::vector<std::uint32_t> oldSlots(2 * slots_.size(), kNone);
        std::swap(oldSlots, slots_);
        tagOfSlot_.assign(slots_.size(), 0);
        const std::size_t mask = slots_.size() - 1;
        for (const std::uint32_t first : oldSlots)
            if (first != kNone) {
                const std::uint64_t hash = HashOf(CellOfPoint(kept[first]));
                std::size_t slot = hash & mask;
                while (slots_[slot] != kNone)
                    slot = (slot + 1) & mask;
                slots_[slot] = first;
                tagOfSlot_[slot] = Tag(hash);
            }
    }

    double distance_;
    std::vector<std::uint32_t> slots_;      // a chain's first vertex; kNone: empty
    std::vector<std::uint32_t> tagOfSlot_;  // the top of the hash of a slot's cell: most
                                            // probes end on it, without the cell's divisions
    std::vector<std::uint32_t> next_;       // the next vertex of the same cell
    std::vector<std::uint32_t> last_;       // of a chain's first vertex: its chain's last
    std::size_t cells_ = 0;
};

// The edges leaving each vertex, a -> b for every triangle running a -> b: the
// ends b of vertex a's edges stand at Ends[Start[a]] .. Ends[Start[a + 1] - 1].
struct TOutgoing {
    std::vector<std::uint32_t> Start;
    std::vector<std::uint32_t> Ends;

    std::span<const std::uint32_t> Of(std::uint32_t a) const
    {
        return std::span<const std::uint32_t>(Ends).subspan(Start[a], Start[a + 1] - Start[a]);
    }
};

TOutgoing OutgoingEdges(const TSurfaceMesh& mesh)
{
    TOutgoing out;
    out.Start.assign(mesh.Vertices.size() + 1, 0);
    for (const TTriangle& t : mesh.Triangles)
        for (const std::uint32_t a : t)
            ++out.Start[a + 1];
    for (std::size_t v = 1; v < out.Start.size(); ++v)
        out.Start[v] += out.Start[v - 1];
    out.Ends.resize(3 * mesh.Triangles.size());
    std::vector<std::uint32_t> filled(out.Start.begin(), out.Start.end() - 1);
    for (const TTriangle& t : mesh.Triangles)
        for (int i = 0; i < 3; ++i)
            out.Ends[filled[t[i]]++] = t[(i + 1) % 3];
    return out;
}

}  // namespace

int WeldVertices(TSurfaceMesh& mesh, double distance)
{
    TWeldCells cells(distance, mesh.Vertices.size());
    std::vector<std::uint32_t> keptAs(mesh.Vertices.size());
    for (std::uint32_t v = 0; v < mesh.Vertices.size(); ++v) {
        if ((v & 0xFFF) == 0)
            CheckStopRequest();
        const TVector3& point = mesh.Vertices[v];
        std::uint32_t found = cells.Near(point);
        if (found == kNone)
            found = cells.Keep(point, cells.CellOfPoint(point));
        keptAs[v] = found;
    }
    // The triangles on the kept vertices, those with two corners alike dropped; then
    // the vertices numbered again in the order the triangles use them.
    std::vector<TTriangle> triangles;
    std::vector<std::uint32_t> renumbered(cells.kept.size(), kNone);
    std::vector<TVector3> vertices;
    for (TTriangle triangle : mesh.Triangles) {
        for (std::uint32_t& v : triangle)
            v = keptAs[v];
        if (triangle[0] == triangle[1] || triangle[1] == triangle[2] || triangle[2] == triangle[0])
            continue;
        for (std::uint32_t& v : triangle) {
            if (renumbered[v] == kNone) {
                renumbered[v] = static_cast<std::uint32_t>(vertices.size());
                vertices.push_back(cells.kept[v]);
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

TEdgeCensus CountEdges(const TSurfaceMesh& mesh)
{
    const TOutgoing out = OutgoingEdges(mesh);
    TEdgeCensus census;
    std::vector<std::uint8_t> rimLeaving(mesh.Vertices.size(), 0);
    for (std::uint32_t a = 0; a < mesh.Vertices.size(); ++a) {
        if ((a & 0xFFF) == 0)
            CheckStopRequest();
        const std::span<const std::uint32_t> ends = out.Of(a);
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const std::uint32_t b = ends[i];
            bool alike = false;
            for (std::size_t j = 0; j < i && !alike; ++j)
                alike = ends[j] == b;
            if (alike) {
                ++census.RunAlike;
                continue;
            }
            bool back = false;
            for (const std::uint32_t c : out.Of(b))
                back = back || c == a;
            if (!back) {
                census.Rim.push_back({a, b});
                if (rimLeaving[a] < 2 && ++rimLeaving[a] == 2)
                    ++census.RimBranches;
            }
        }
    }
    return census;
}

std::string ThickeningProblem(const TEdgeCensus& census)
{
    if (census.RunAlike > 0)
        return "at " + std::to_string(census.RunAlike) +
               " edges two of its triangles run the same way (it has one side only, as a Moebius band or a Klein "
               "bottle, or more than two of its triangles meet at an edge)";
    if (census.RimBranches > 0)
        return "its rim touches itself at " + std::to_string(census.RimBranches) + " corners";
    return "";
}

TSurfaceMesh ThickenedMesh(TSurfaceMesh sheet, double thickness, TEdgeCensus census)
{
    const std::vector<TVector3> normals = VertexNormals(sheet);
    const auto count = static_cast<std::uint32_t>(sheet.Vertices.size());
    std::vector<TVector3> vertices;
    vertices.reserve(2 * static_cast<std::size_t>(count));
    const double half = thickness / 2;
    for (int side : {1, -1}) {  // vertex v on the front side, v + count on the back
        CheckStopRequest();
        for (std::uint32_t v = 0; v < count; ++v) {
            const TVector3& p = sheet.Vertices[v];
            const TVector3& n = normals[v];
            vertices.push_back({p.x + side * half * n.x, p.y + side * half * n.y, p.z + side * half * n.z});
        }
    }
    TSurfaceMesh solid = std::move(sheet);
    solid.Vertices = std::move(vertices);
    solid.Solid = TSheetSolid{count, std::move(census.Rim), false};
    return solid;
}

long double SignedVolume(const TSurfaceMesh& mesh)
{
    if (mesh.Vertices.empty())
        return 0;
    const TVector3 o = mesh.Vertices.front();  // about a point of the mesh: less to cancel
    long double sixfold = 0;
    ForEachTriangle(mesh, [&](const TTriangle& t) {
        const TVector3& A = mesh.Vertices[t[0]];
        const TVector3& B = mesh.Vertices[t[1]];
        const TVector3& C = mesh.Vertices[t[2]];
        const long double ax = static_cast<long double>(A.x) - o.x, ay = static_cast<long double>(A.y) - o.y,
                          az = static_cast<long double>(A.z) - o.z;
        const long double bx = static_cast<long double>(B.x) - o.x, by = static_cast<long double>(B.y) - o.y,
                          bz = static_cast<long double>(B.z) - o.z;
        const long double cx = static_cast<long double>(C.x) - o.x, cy = static_cast<long double>(C.y) - o.y,
                          cz = static_cast<long double>(C.z) - o.z;
        sixfold += ax * (by * cz - bz * cy) + ay * (bz * cx - bx * cz) + az * (bx * cy - by * cx);  // A . (B x C)
    });
    return sixfold / 6;
}

bool FaceOutward(TSurfaceMesh& mesh)
{
    if (!(SignedVolume(mesh) < 0))
        return false;
    if (mesh.Solid)
        mesh.Solid->Reversed = !mesh.Solid->Reversed;
    else
        for (TTriangle& t : mesh.Triangles)
            std::swap(t[0], t[1]);
    return true;
}
