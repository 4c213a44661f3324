// The meshes: the render's facets with the sampler's bits, welded by bits, split and
// wound as the painter splits and shades them; the 1e20 corners' facets left out; the
// grid through the formula engine; thickened sheets closed; the files read back.

#include "export/mesh_export.h"
#include "export/mesh_files.h"
#include "export/mesh_solid.h"
#include "formula/Calcul.h"
#include "panel/headless_panel.h"
#include "panel/panel_reading.h"
#include "render/facets.h"
#include "render/surface_render.h"
#include "render/view3d_arithmetic.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace {

// Builds meshes with MakeMesh and holds them against results reached another way: the facets
// SampleSurface gives for the same texts, formulas evaluated point by point, a count of directed
// edges, and the written files parsed again. Positions are compared by their bits, not by
// closeness; only the OBJ's normals get a tolerance. Comparing facet by facet works because the
// mesh keeps the sampling order and leaves out just the rod, whose facets come first. The file
// tests then check the content, the size and the handing over in pieces.
TPanelTexts TextsWith(std::optional<std::string> TGivenTexts::*field, const char* text)
{
    TGivenTexts given;
    // A null member pointer leaves the given texts at their defaults.
    if (field)
        given.*field = text;
    THeadlessPanel panel;
    panel.Apply(given);
    return panel.Texts();
}

// The surface z = (r*r - s*s)/4 over the square from -4 to 4, with the other texts at their
// defaults. It is a sheet with open borders, which thickening has to close.
TPanelTexts Saddle()
{
    TPanelTexts texts;
    texts.X = "r";
    texts.Y = "s";
    texts.Z = "(sqr(r)-sqr(s))/4";
    texts.R1 = texts.S1 = "-4";
    texts.R2 = texts.S2 = "4";
    return texts;
}

// Comparing bytes tells 0.0 from -0.0 and lets identical NaNs match, neither of which == does. It
// relies on TVector3 having no padding.
bool SameBits(const TVector3& a, const TVector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The facets the full render samples for texts, rod included, in sampling order.
std::vector<TFacet> RenderFacets(const TPanelTexts& texts)
{
    TBitmap frame;
    frame.SetWidth(600);
    frame.SetHeight(600);
    TView3D view(frame);
    TFormulaVariables variables;
    TSurfaceInputs inputs;
    ClearFaultFlags();
    ReadPanel(texts, view, inputs);
    // The buffer gets its full capacity before sampling, and the report says how much was used.
    // Cutting the tail afterwards makes facets.size() the real count, which the tests subtract
    // from and loop over.
    std::vector<TFacet> facets(kFacetCapacity);
    const TRenderReport report = SampleSurface(view, variables, inputs, facets);
    facets.resize(static_cast<std::size_t>(report.FacetCount));
    return facets;
}

TEST(SurfaceMesh, TheRendersFacetsWithTheSamplersBitsSplitAndWoundAsPainted)
{
    TMeshOptions painted;
    painted.AsPainted = true;
    for (const TPanelTexts& texts : {TPanelTexts{}, Saddle()}) {
        const std::vector<TFacet> facets = RenderFacets(texts);
        const TMeshExport made = MakeMesh(texts, painted);
        const TSurfaceMesh& mesh = made.Sampled.Mesh;
        ASSERT_EQ(mesh.Facets, static_cast<int>(facets.size()) - kRodFacetCount);
        EXPECT_EQ(mesh.LeftOut, 0);
        ASSERT_EQ(mesh.Triangles.size(), 2 * static_cast<std::size_t>(mesh.Facets));
        for (int k = 0; k < mesh.Facets; ++k) {
            // The rod's facets lead the sampled array, so mesh facet k is sampled facet k +
            // kRodFacetCount. Its triangles are 2k and 2k + 1: facet 3 owns triangles 6 and 7.
            const TFacet& facet = facets[static_cast<std::size_t>(k + kRodFacetCount)];
            const TTriangle& first = mesh.Triangles[2 * static_cast<std::size_t>(k)];
            const TTriangle& second = mesh.Triangles[2 * static_cast<std::size_t>(k) + 1];
            // Both triangles share the diagonal between corners 2 and 0; the first three entries
            // belong to the first triangle, the rest to the second.
            const int corners[6] = {0, 1, 2, 2, 3, 0};
            for (int i = 0; i < 3; ++i) {
                ASSERT_TRUE(SameBits(mesh.Vertices[first[i]], facet.Vertex[corners[i]])) << "facet " << k;
                ASSERT_TRUE(SameBits(mesh.Vertices[second[i]], facet.Vertex[corners[3 + i]])) << "facet " << k;
            }
            // The right-hand normal of V0 V1 V2 is the shading's front normal.
            const TVector3 front = CrossProduct(Difference(facet.Vertex[2], facet.Vertex[1]),
                                                Difference(facet.Vertex[0], facet.Vertex[1]));
            // A facet whose first three corners lie on one line has a zero front vector, so the
            // product cannot be required to be above zero.
            EXPECT_GE(DotProduct(TriangleNormal(mesh, first), front), 0);
        }
        // Equal bits are one vertex: no two vertices alike.
        std::set<std::vector<std::uint64_t>> distinct;
        // The coordinates go in as integers because a set of doubles would treat 0.0 and -0.0 as
        // the same key, although their bits differ.
        for (const TVector3& v : mesh.Vertices)
            distinct.insert({std::bit_cast<std::uint64_t>(v.x), std::bit_cast<std::uint64_t>(v.y),
                             std::bit_cast<std::uint64_t>(v.z)});
        EXPECT_EQ(distinct.size(), mesh.Vertices.size());
    }
    // 82 by 22 points span 81 by 21 cells, which are the 1701 facets named in the note of the next
    // test. Unshared corners would give 4 * 1701 = 6804 vertices.
    EXPECT_EQ(MakeMesh(TPanelTexts{}, painted).Sampled.Mesh.Vertices.size(), 82u * 22u);  // the torus's grid, shared
}

TEST(SurfaceMesh, FacetsWithAnUnevaluatedCornerAreLeftOutAndCounted)
{
    // ln(s - 4) fails for s <= 4: the facets of s from 3.14 up to 4 and a bit.
    const TPanelTexts texts = TextsWith(&TGivenTexts::Z, "ln(s-4)");
    const std::vector<TFacet> facets = RenderFacets(texts);
    int unevaluated = 0;
    for (std::size_t k = kRodFacetCount; k < facets.size(); ++k) {
        bool failed = false;
        // One failed corner is enough to leave the facet out, and a facet with several still
        // counts once. Only z is looked at, since Z is the one formula changed.
        for (const TVector3& v : facets[k].Vertex)
            failed = failed || v.z == kErrorResult;
        unevaluated += failed;
    }
    TMeshOptions painted;
    painted.AsPainted = true;
    const TMeshExport made = MakeMesh(texts, painted);
    EXPECT_GT(unevaluated, 0);
    EXPECT_EQ(made.Sampled.Mesh.LeftOut, unevaluated);
    EXPECT_EQ(made.Sampled.Mesh.Triangles.size(), 2 * (facets.size() - kRodFacetCount - unevaluated));
    for (const TVector3& v : made.Sampled.Mesh.Vertices)
        EXPECT_NE(v.z, kErrorResult);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(made.Sampled.Status.rfind("z(r,s): ", 0), 0u) << made.Sampled.Status;
    EXPECT_EQ(MeshNoteText(made),
              std::to_string(unevaluated) + " of 1701 facets left out: a corner could not be evaluated");
}

TEST(SurfaceMesh, GridPointsAreTheFormulaEnginesValues)
{
    const TPanelTexts texts = Saddle();
    const TMeshExport made = MakeMesh(texts, {TMeshGrid{4, 2}});
    const TSurfaceMesh& mesh = made.Sampled.Mesh;
    // 4 by 2 cells have 5 * 3 = 15 corners and 4 * 2 * 2 = 16 triangles.
    ASSERT_EQ(mesh.Vertices.size(), 15u);
    ASSERT_EQ(mesh.Triangles.size(), 16u);
    // Vertices come in the order the facets first use them; each must be some grid point.
    std::set<std::vector<std::uint64_t>> points;
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 2; ++j) {
            TFormulaVariables variables;
            // r takes -4, -2, 0, 2, 4 and s takes -4, 0, 4. A double holds all of these exactly,
            // so the formula results can be matched bit for bit.
            variables.ParamR = -4 + 8.0 * i / 4;
            variables.ParamS = -4 + 8.0 * j / 2;
            double x, y, z;
            std::string error;
            Evaluate(variables, texts.X, x, error);
            Evaluate(variables, texts.Y, y, error);
            Evaluate(variables, texts.Z, z, error);
            points.insert(
                {std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y), std::bit_cast<std::uint64_t>(z)});
        }
    for (const TVector3& v : mesh.Vertices)
        EXPECT_TRUE(points.contains(
            {std::bit_cast<std::uint64_t>(v.x), std::bit_cast<std::uint64_t>(v.y), std::bit_cast<std::uint64_t>(v.z)}));
}

// Every edge a -> b of a closed, consistently wound surface has exactly one b -> a.
void ExpectClosed(const TSurfaceMesh& mesh)
{
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    // Counts each edge in its winding direction; the remainder closes the triangle, so 5 7 9 gives
    // 5 -> 7, 7 -> 9 and 9 -> 5.
    ForEachTriangle(mesh, [&edges](const TTriangle& t) {
        for (int i = 0; i < 3; ++i)
            ++edges[{t[i], t[(i + 1) % 3]}];
    });
    for (const auto& [edge, uses] : edges) {
        // A second use means two triangles run along the edge the same way, from a flipped
        // neighbour or a surplus sheet. A missing reverse edge means an open border. A failed
        // ASSERT returns only from this helper, and the calling test goes on.
        ASSERT_EQ(uses, 1) << edge.first << " -> " << edge.second;
        ASSERT_TRUE(edges.contains({edge.second, edge.first})) << edge.first << " -> " << edge.second;
    }
}

TEST(MeshSolid, ThickenedSheetsAndWeldedSpheresAreClosed)
{
    TMeshOptions thick;
    // Without a thickness the saddle's border edges would have no reverse and ExpectClosed would
    // fail.
    thick.Thickness = 0.5;
    thick.Scale = 10;
    ExpectClosed(MakeMesh(Saddle(), thick).Sampled.Mesh);
    thick.Grid = TMeshGrid{40, 30};
    ExpectClosed(MakeMesh(Saddle(), thick).Sampled.Mesh);

    TPanelTexts sphere;
    sphere.X = "sin(r)*cos(s)";
    sphere.Y = "sin(r)*sin(s)";
    sphere.Z = "cos(r)";
    sphere.R1 = "0";
    sphere.R2 = "3.14159265358979";
    sphere.S1 = "0";
    sphere.S2 = "6.28318530717959";
    TMeshOptions welded;
    welded.Grid = TMeshGrid{20, 40};
    // s makes a full turn, but its limit is a decimal rounding of two pi, so the first and last
    // columns agree only nearly. Joining by equal bits would leave that seam open; a small
    // distance closes it.
    welded.Weld = 1e-9;
    const TMeshExport made = MakeMesh(sphere, welded);
    ExpectClosed(made.Sampled.Mesh);
    // At each pole one triangle of every facet: left out where its corners had the same
    // bits already, dropped by the weld where they were only near.
    EXPECT_EQ(made.Sampled.Mesh.RepeatedCorner + made.WeldDropped, 2 * 40);
    // 20 steps of r leave 19 rings between the poles, each with 40 points once the seam is joined,
    // and each pole is one more point: 762 in all.
    EXPECT_EQ(made.Sampled.Mesh.Vertices.size(), 19u * 40u + 2u);
}

// Reads what is left of the line. strtod gives 0 for a word that is no number instead of failing,
// so the callers check how many numbers came back.
std::vector<double> Numbers(std::istringstream& line)
{
    std::vector<double> numbers;
    std::string word;
    while (line >> word)
        numbers.push_back(std::strtod(word.c_str(), nullptr));
    return numbers;
}

TEST(MeshFiles, TextFilesReadBackToTheSameDoublesAndStlHasItsSize)
{
    const TSurfaceMesh mesh = MakeMesh(TPanelTexts{}, {}).Sampled.Mesh;
    for (const TMeshFormat format : {TMeshFormat::Obj, TMeshFormat::Ply}) {
        std::istringstream file(MeshFileBytes(mesh, format, "torus", "world units"));
        std::vector<TVector3> read;
        std::string line;
        // An OBJ has no header, so its lines count from the start; a PLY's vertices begin after
        // end_header.
        bool body = format == TMeshFormat::Obj;
        // Stopping at the vertex count keeps the PLY's face lines from being read as vertices;
        // their extra numbers would fail the check for three.
        while (std::getline(file, line) && read.size() < mesh.Vertices.size()) {
            if (line == "end_header") {
                body = true;
                continue;
            }
            std::istringstream words(line);
            // The space in "v " matters: it keeps out the "vn " lines of the normals.
            if (format == TMeshFormat::Obj && !line.starts_with("v "))
                continue;
            if (!body)
                continue;
            if (format == TMeshFormat::Obj)
                words.ignore(2);
            const std::vector<double> xyz = Numbers(words);
            ASSERT_EQ(xyz.size(), 3u) << line;
            read.push_back({xyz[0], xyz[1], xyz[2]});
        }
        ASSERT_EQ(read.size(), mesh.Vertices.size());
        // Equal bits need every double written with enough digits. 17 significant digits are
        // always sufficient, while the six a stream prints by default are not.
        for (std::size_t v = 0; v < read.size(); ++v)
            ASSERT_TRUE(SameBits(read[v], mesh.Vertices[v])) << v;
    }
    // The OBJ's normals: one a vertex, in order, within half a millionth of the unit normals.
    std::istringstream obj(MeshFileBytes(mesh, TMeshFormat::Obj, "torus", "world units"));
    const std::vector<TVector3> normals = VertexNormals(mesh);
    std::size_t n = 0;
    for (std::string line; std::getline(obj, line);) {
        if (!line.starts_with("vn "))
            continue;
        std::istringstream words(line.substr(3));
        const std::vector<double> xyz = Numbers(words);
        ASSERT_EQ(xyz.size(), 3u) << line;
        // Checked before the indexing below, so a surplus normal line ends the test and does not
        // read past the end.
        ASSERT_LT(n, normals.size());
        // 5e-7 is the largest error that rounding to six decimals can cause.
        EXPECT_NEAR(xyz[0], normals[n].x, 5e-7) << line;
        EXPECT_NEAR(xyz[1], normals[n].y, 5e-7) << line;
        EXPECT_NEAR(xyz[2], normals[n].z, 5e-7) << line;
        ++n;
    }
    EXPECT_EQ(n, normals.size());
    const std::string stl = MeshFileBytes(mesh, TMeshFormat::Stl, "torus", "world units");
    // Binary STL has an 80-byte header, a four-byte count and 50 bytes a triangle, so two
    // triangles make 184 bytes.
    EXPECT_EQ(stl.size(), 84 + 50 * TriangleCount(mesh));
    // Many readers take a file that begins with "solid" for the text form of STL, so the binary
    // header must begin otherwise.
    EXPECT_FALSE(stl.starts_with("solid"));
    EXPECT_TRUE(stl.starts_with("Orvane surface mesh: torus"));
}

// A fine grid's file is handed on in pieces of bounded size, never held whole, and a
// piece not taken (a full disk) ends the writing there.
TEST(MeshFiles, PiecesStayBoundedAndARefusedPieceEndsTheWriting)
{
    TMeshOptions options;
    // 120 by 100 cells give up to 24,000 triangles. As STL that is about 1.2 million bytes, which
    // cannot fit in fewer than four pieces of the size allowed below.
    options.Grid = TMeshGrid{120, 100};
    const TSurfaceMesh mesh = MakeMesh(TPanelTexts{}, options).Sampled.Mesh;
    for (const TMeshFormat format : {TMeshFormat::Obj, TMeshFormat::Ply, TMeshFormat::Stl}) {
        std::size_t pieces = 0;
        std::size_t bytes = 0;
        EXPECT_TRUE(WriteMeshFile(mesh, format, "torus", "world units", [&](std::string_view piece) {
            ++pieces;
            bytes += piece.size();
            EXPECT_LE(piece.size(), 300u * 1024);
            return true;
        }));
        EXPECT_EQ(bytes, MeshFileBytes(mesh, format, "torus", "world units").size());
        EXPECT_GE(pieces, 3u);

        int offered = 0;
        EXPECT_FALSE(WriteMeshFile(mesh, format, "torus", "world units", [&](std::string_view) {
            ++offered;
            // Takes the first piece and refuses the second. The writer must then return false
            // without offering a third, so the count stays at 2.
            return offered < 2;
        }));
        EXPECT_EQ(offered, 2);
    }
    // A name longer than a piece goes out whole, across pieces.
    const std::string name(700 * 1024, 'n');
    const std::string obj = MeshFileBytes(mesh, TMeshFormat::Obj, name, "world units");
    // The line breaks on both sides and the first vertex right after show that nothing was lost,
    // repeated or inserted where the pieces join.
    EXPECT_NE(obj.find("\no " + name + "\nv "), std::string::npos);
}

}  // namespace
