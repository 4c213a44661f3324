// Meshes for printing: the default mesh of every example is one sheet over the
// exact ranges, every thickened example a closed solid facing outward or refused
// with its reason, a closed sheet faces outward whichever way r and s run, and a
// mesh that a file could not hold is refused naming the option and its limit.

#include "export/mesh_export.h"
#include "export/mesh_solid.h"
#include "panel/headless_panel.h"
#include "panel/surface_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string>
#include <utility>

namespace {

TPanelTexts ExampleTexts(const std::string& name)
{
    const TSurfaceFile file = ReadSurfaceFile(ORVANE_SOURCE_DIR "/examples/" + name + ".orvane");
    EXPECT_EQ(file.Error, "") << name;
    THeadlessPanel panel;
    panel.Apply(file.Texts);
    return panel.Texts();
}

const char* const kExamples[] = {"catenoid", "dini",          "ellipsoid", "enneper",  "helicoid", "klein",
                                 "moebius",  "monkey-saddle", "saddle",    "seashell", "sphere",   "torus"};

// How the triangles a file holds meet, counted the plain way: every edge in a map.
struct TShape {
    std::size_t Boundary = 0;     // edges of one triangle
    std::size_t NonManifold = 0;  // edges of more than two
    std::size_t RunAlike = 0;     // edges two triangles run the same way
    std::size_t Parts = 0;        // pieces joined through their corners
    long double Volume = 0;       // by the right-hand rule
};

TShape ShapeOf(const TSurfaceMesh& mesh)
{
    TShape shape;
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> runs;
    std::vector<std::uint32_t> part(mesh.Vertices.size());
    std::iota(part.begin(), part.end(), 0u);
    const auto root = [&part](std::uint32_t v) {
        while (part[v] != v)
            v = part[v] = part[part[v]];
        return v;
    };
    ForEachTriangle(mesh, [&](const TTriangle& t) {
        for (int i = 0; i < 3; ++i) {
            ++runs[{t[i], t[(i + 1) % 3]}];
            part[root(t[i])] = root(t[(i + 1) % 3]);
        }
        const TVector3 &a = mesh.Vertices[t[0]], &b = mesh.Vertices[t[1]], &c = mesh.Vertices[t[2]];
        shape.Volume += (static_cast<long double>(a.x) * (static_cast<long double>(b.y) * c.z - b.z * c.y) +
                         static_cast<long double>(a.y) * (static_cast<long double>(b.z) * c.x - b.x * c.z) +
                         static_cast<long double>(a.z) * (static_cast<long double>(b.x) * c.y - b.y * c.x)) /
                        6;
    });
    for (const auto& [edge, count] : runs) {
        shape.RunAlike += count > 1;
        const auto back = runs.find({edge.second, edge.first});
        const int uses = count + (back == runs.end() ? 0 : back->second);
        if (edge.first < edge.second || back == runs.end()) {  // each edge once
            shape.Boundary += uses == 1;
            shape.NonManifold += uses > 2;
        }
    }
    std::vector<bool> isPart(mesh.Vertices.size());
    ForEachTriangle(mesh, [&](const TTriangle& t) { isPart[root(t[0])] = true; });
    shape.Parts = static_cast<std::size_t>(std::count(isPart.begin(), isPart.end(), true));
    return shape;
}

TEST(MeshForPrinting, TheDefaultMeshOfEveryExampleIsOneSheetOverTheExactRanges)
{
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        const TMeshExport made = MakeMesh(ExampleTexts(name), {});
        const TSurfaceMesh& mesh = made.Sampled.Mesh;
        EXPECT_EQ(mesh.Facets, 80 * 20);
        const TShape shape = ShapeOf(mesh);
        EXPECT_EQ(shape.Parts, 1u);
        EXPECT_EQ(shape.NonManifold, 0u);
        EXPECT_EQ(shape.RunAlike, 0u);
        // The rim is the parameter rectangle's, 2 x (80 + 20) edges; the seashell's
        // apex is one point, where 20 of them meet in nothing.
        EXPECT_EQ(shape.Boundary, std::string(name) == "seashell" ? 180u : 200u);
        EXPECT_EQ(mesh.RepeatedCorner, std::string(name) == "seashell" ? 20 : 0);
    }
    // The painted facets run a step past the ranges: 82 x 22 points for the torus.
    TMeshOptions painted;
    painted.AsPainted = true;
    EXPECT_EQ(MakeMesh(TPanelTexts{}, painted).Sampled.Mesh.Vertices.size(), 82u * 22u);
    EXPECT_EQ(MakeMesh(TPanelTexts{}, {}).Sampled.Mesh.Vertices.size(), 81u * 21u);
}

TEST(MeshForPrinting, EveryThickenedExampleIsAClosedSolidFacingOutwardOrRefused)
{
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        TMeshOptions options;
        options.Scale = 5;
        options.Thickness = 2;
        const TMeshExport made = MakeMesh(ExampleTexts(name), options);
        const std::string refusal = MeshRefusal(made, options, TMeshFormat::Stl);
        if (std::string(name) == "klein" || std::string(name) == "moebius") {
            EXPECT_EQ(refusal.rfind("--thickness cannot make a closed solid of this surface: at ", 0), 0u) << refusal;
            EXPECT_NE(refusal.find("one side only"), std::string::npos) << refusal;
            continue;
        }
        ASSERT_EQ(refusal, "");
        const TShape shape = ShapeOf(made.Sampled.Mesh);
        EXPECT_EQ(shape.Boundary, 0u);
        EXPECT_EQ(shape.NonManifold, 0u);
        EXPECT_EQ(shape.RunAlike, 0u);
        EXPECT_GT(shape.Volume, 0);
        // A closed sheet (the sphere's, welded at its seam and poles) thickens into a
        // shell: its outside and its inside, two parts.
        const bool shell = std::string(name) == "sphere" || std::string(name) == "ellipsoid";
        EXPECT_EQ(shape.Parts, shell ? 2u : 1u);
    }
}

TEST(MeshForPrinting, AClosedSheetFacesOutwardWhicheverWayRAndSRun)
{
    const TPanelTexts sphere = ExampleTexts("sphere");
    TMeshOptions welded;
    welded.Weld = 1e-3;
    for (const bool backwardsR : {false, true})
        for (const bool backwardsS : {false, true}) {
            SCOPED_TRACE(std::to_string(backwardsR) + std::to_string(backwardsS));
            TPanelTexts texts = sphere;
            if (backwardsR)
                std::swap(texts.R1, texts.R2);
            if (backwardsS)
                std::swap(texts.S1, texts.S2);
            const TMeshExport made = MakeMesh(texts, welded);
            const TShape shape = ShapeOf(made.Sampled.Mesh);
            EXPECT_EQ(shape.Boundary, 0u);
            EXPECT_GT(shape.Volume, 500);                             // 4/3 pi 5^3 = 523.6, less the facets' chords
            EXPECT_EQ(made.TurnedOutward, backwardsR == backwardsS);  // as sampled, the sphere faces inward
        }
}

// The number a refusal names as its limit: the text after its last "about ".
double NamedLimit(const std::string& refusal)
{
    const std::size_t about = refusal.rfind("about ");
    return about == std::string::npos ? 0 : std::strtod(refusal.c_str() + about + 6, nullptr);
}

TEST(MeshForPrinting, AMeshNoFileCouldHoldIsRefusedNamingTheOptionAndItsLimit)
{
    struct Case {
        const char* Name;
        const char* Z;  // nullptr: the torus's own
        double Scale, Thickness, Weld;
        TMeshFormat Format;
        const char* Refusal;  // its beginning
        bool LimitHelps;      // the limit it names, taken, gives a mesh that may be written
    };
    const Case cases[] = {
        {"a double overflows", nullptr, 1e308, 0, 0, TMeshFormat::Obj,
         "--scale 1e308 puts coordinates beyond a double (up to 1.7e+308): give at most about ", true},
        {"float32 overflows", nullptr, 1e39, 0, 0, TMeshFormat::Stl,
         "--scale 1e39 puts coordinates beyond STL's float32 numbers (up to 3.4e+38): give at most about ", true},
        {"float32 takes no area", nullptr, 1e-308, 0, 0, TMeshFormat::Stl,
         "--scale 1e-308 leaves every triangle without area in STL's float32 numbers: give at least about ", true},
        {"a thickness past float32", nullptr, 1, 1e308, 0, TMeshFormat::Stl,
         "--thickness 1e308 puts coordinates beyond STL's float32 numbers (up to 3.4e+38): give at most about ", true},
        {"a surface past float32", "10^39", 1, 0, 0, TMeshFormat::Stl,
         "the surface reaches 1e+39, beyond STL's float32 numbers (up to 3.4e+38): give --scale below ", false},
        {"a weld that joins everything", nullptr, 1, 0, 1e308, TMeshFormat::Obj,
         "--weld 1e308 joins the corners of every triangle: no triangle is left", false},
        {"nothing evaluated", "sqrt(-1)", 1, 0, 0, TMeshFormat::Obj,
         "no triangle is left: every facet has a corner that could not be evaluated", false},
        {"the error value itself", "10^20", 1, 0, 0, TMeshFormat::Stl,
         "no triangle is left: every facet has a corner that could not be evaluated", false},
        {"a large scale a double holds", nullptr, 1e300, 0, 0, TMeshFormat::Ply, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPanelTexts texts;
        if (c.Z)
            texts.Z = c.Z;
        TMeshOptions options;
        options.Scale = c.Scale;
        options.Thickness = c.Thickness;
        options.Weld = c.Weld;
        const std::string refusal = MeshRefusal(MakeMesh(texts, options), options, c.Format);
        EXPECT_EQ(refusal.substr(0, std::string(c.Refusal).size()), c.Refusal) << refusal;
        EXPECT_EQ(refusal.empty(), std::string(c.Refusal).empty()) << refusal;
        if (c.LimitHelps) {
            (c.Thickness > 0 ? options.Thickness : options.Scale) = NamedLimit(refusal);
            EXPECT_EQ(MeshRefusal(MakeMesh(texts, options), options, c.Format), "") << NamedLimit(refusal);
        }
    }
}

}  // namespace
