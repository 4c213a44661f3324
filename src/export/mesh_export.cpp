#include "export/mesh_export.h"

#include "export/mesh_solid.h"
#include "numbers/float_fault.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace {

// The diagonal of the box around the vertices; 0 for none.
double Extent(const TSurfaceMesh& mesh)
{
    if (mesh.Vertices.empty())
        return 0;
    TVector3 low = mesh.Vertices.front();
    TVector3 high = low;
    for (const TVector3& v : mesh.Vertices) {
        low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }
    return std::hypot(high.x - low.x, high.y - low.y, high.z - low.z);
}

// The largest size of a coordinate; 0 for none.
double Reach(const TSurfaceMesh& mesh)
{
    double reach = 0;
    for (const TVector3& v : mesh.Vertices)
        reach = std::max({reach, std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
    return reach;
}

// The numbers a format stores its coordinates in.
struct TFormatNumbers {
    const char* Name;
    long double Largest;  // the largest finite one
    bool Float32;
};

TFormatNumbers NumbersOf(TMeshFormat format)
{
    if (format == TMeshFormat::Stl)
        return {"STL's float32 numbers", FLT_MAX, true};
    return {"a double", DBL_MAX, false};
}

// Whether v stays finite in the format's numbers. A float32 takes every double
// below the half-way point to 2^128, which rounds up to infinity.
bool FitsFormat(double v, const TFormatNumbers& numbers)
{
    return numbers.Float32 ? std::fabs(v) < 0x1.ffffffp+127 : std::isfinite(v);
}

bool AllFit(const TSurfaceMesh& mesh, const TFormatNumbers& numbers)
{
    return std::all_of(mesh.Vertices.begin(), mesh.Vertices.end(), [&](const TVector3& v) {
        return FitsFormat(v.x, numbers) && FitsFormat(v.y, numbers) && FitsFormat(v.z, numbers);
    });
}

// How many triangles have no area once their corners, times 2^exponent, are
// rounded to the format's numbers; with stopAtArea, 0 or 1: whether none has one.
std::size_t AreaLess(const TSurfaceMesh& mesh, const TFormatNumbers& numbers, int exponent, bool stopAtArea = false)
{
    const auto stored = [&](double c) -> long double {
        const long double scaled = std::ldexp(static_cast<long double>(c), exponent);
        return numbers.Float32 ? static_cast<float>(scaled) : static_cast<double>(scaled);
    };
    std::size_t areaLess = 0;
    bool anyArea = false;
    ForEachTriangle(mesh, [&](const TTriangle& t) {
        if (stopAtArea && anyArea)
            return;
        long double p[3][3];
        for (int i = 0; i < 3; ++i) {
            const TVector3& v = mesh.Vertices[t[i]];
            p[i][0] = stored(v.x);
            p[i][1] = stored(v.y);
            p[i][2] = stored(v.z);
        }
        const long double ab[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
        const long double ac[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
        const long double n[3] = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2],
                                  ab[0] * ac[1] - ab[1] * ac[0]};
        if (n[0] == 0 && n[1] == 0 && n[2] == 0)
            ++areaLess;
        else
            anyArea = true;
    });
    return stopAtArea ? !anyArea : areaLess;
}

// The fewest doublings of a mesh that lost its triangles' areas to a small scale
// that give back every area it has at the size of 1, found by halving the
// interval (areas only come back as the scale grows); -1 when no doubling is
// needed or none helps.
int DoublingsToItsAreas(const TSurfaceMesh& mesh, double reach, const TFormatNumbers& numbers)
{
    if (!(reach > 0))
        return -1;
    const int atSizeOne = -std::ilogb(reach);
    if (atSizeOne <= 0)
        return -1;
    const std::size_t steady = AreaLess(mesh, numbers, atSizeOne);
    if (steady == TriangleCount(mesh))
        return -1;
    int low = 0, high = atSizeOne;  // more area-less triangles at low than steady, as many at high
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (AreaLess(mesh, numbers, middle) <= steady ? high : low) = middle;
    }
    return high;
}

enum class TRounding { Down, Up };

// value to two significant digits, rounded the way that keeps a limit a limit:
// "at most" down, "at least" up.
std::string Rounded(long double value, TRounding rounding)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1Le", value);  // d.de+x: the two digits
    long double digits = std::strtold(text, nullptr);
    const long double step = std::pow(10.0L, std::floor(std::log10(std::fabs(digits))) - 1);
    if (rounding == TRounding::Down && digits > value)
        digits -= step;
    if (rounding == TRounding::Up && digits < value)
        digits += step;
    std::snprintf(text, sizeof text, "%.2Lg", digits);
    if (rounding == TRounding::Down && std::strtold(text, nullptr) > value)
        std::snprintf(text, sizeof text, "%.2Lg", digits - step);  // the step's own rounding
    return text;
}

// The shortest text that reads back to value, as the option was most likely typed
// ("1e39", not "1e+39").
std::string Given(double value)
{
    char text[32];
    std::string given(text, std::to_chars(text, text + sizeof text, value).ptr);
    if (const std::size_t plus = given.find("e+"); plus != std::string::npos)
        given.erase(plus + 1, 1);
    return given;
}

}  // namespace

TMeshExport MakeMesh(const TPanelTexts& texts, const TMeshOptions& options)
{
    TMeshExport made;
    made.Sampled =
        options.AsPainted ? SampleRenderMesh(texts) : SampleGridMesh(texts, options.Grid.value_or(kDefaultMeshGrid));
    TSurfaceMesh& mesh = made.Sampled.Mesh;
    double weld = options.Weld;
    if (weld == 0 && options.Thickness > 0)
        weld = kThickenWeld * Extent(mesh);
    if (weld > 0 && std::isfinite(weld))
        made.WeldDropped = WeldVertices(mesh, weld);
    made.SheetReach = Reach(mesh);
    if (options.Scale != 1)
        ScaleMesh(mesh, options.Scale);
    made.ScaledReach = Reach(mesh);
    TEdgeCensus census = CountEdges(mesh);
    if (options.Thickness > 0) {
        made.ThickeningProblem = ThickeningProblem(census);
        if (made.ThickeningProblem.empty())
            mesh = ThickenedMesh(std::move(mesh), options.Thickness, std::move(census));
    }
    const bool closed = mesh.Solid || (census.Rim.empty() && census.RunAlike == 0);
    if (closed && made.ThickeningProblem.empty() && TriangleCount(mesh) > 0)
        made.TurnedOutward = FaceOutward(mesh);
    // A scale past the numbers' range leaves infinities here, refused before writing:
    // their flags are no fault of the render's.
    ClearFaultFlags();
    return made;
}

std::string MeshNoteText(const TMeshExport& made)
{
    std::vector<std::string> parts;
    const TSurfaceMesh& mesh = made.Sampled.Mesh;
    if (mesh.LeftOut > 0)
        parts.push_back(std::to_string(mesh.LeftOut) + " of " + std::to_string(mesh.Facets) +
                        " facets left out: a corner could not be evaluated");
    if (mesh.RepeatedCorner > 0)
        parts.push_back(std::to_string(mesh.RepeatedCorner) + " triangles left out: a corner repeated");
    if (made.WeldDropped > 0)
        parts.push_back(std::to_string(made.WeldDropped) + " triangles dropped by the weld: two corners became one");
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    return text;
}

std::string MeshRefusal(const TMeshExport& made, const TMeshOptions& options, TMeshFormat format)
{
    const TSurfaceMesh& mesh = made.Sampled.Mesh;
    if (!made.ThickeningProblem.empty())
        return "--thickness cannot make a closed solid of this surface: " + made.ThickeningProblem;
    if (TriangleCount(mesh) == 0) {
        if (mesh.Facets > 0 && mesh.LeftOut == mesh.Facets)
            return "no triangle is left: every facet has a corner that could not be evaluated";
        if (made.WeldDropped > 0)
            return "--weld " + Given(options.Weld) + " joins the corners of every triangle: no triangle is left";
        return "no triangle is left: every triangle has a corner repeated";
    }
    const TFormatNumbers numbers = NumbersOf(format);
    if (!AllFit(mesh, numbers)) {
        const std::string range =
            std::string(numbers.Name) + " (up to " + Rounded(numbers.Largest, TRounding::Down) + ")";
        if (made.SheetReach >= numbers.Largest)
            return "the surface reaches " + Rounded(made.SheetReach, TRounding::Up) + ", beyond " + range +
                   ": give --scale below " + Rounded(numbers.Largest / made.SheetReach, TRounding::Down) +
                   " or write OBJ or PLY";
        if (made.ScaledReach >= numbers.Largest || !mesh.Solid)
            return "--scale " + Given(options.Scale) + " puts coordinates beyond " + range + ": give at most about " +
                   Rounded(numbers.Largest / made.SheetReach, TRounding::Down);
        return "--thickness " + Given(options.Thickness) + " puts coordinates beyond " + range +
               ": give at most about " + Rounded(2 * (numbers.Largest - made.ScaledReach), TRounding::Down);
    }
    if (AreaLess(mesh, numbers, 0, true) == 1) {
        const int doublings = DoublingsToItsAreas(mesh, Reach(mesh), numbers);
        std::string limit;
        if (doublings > 0)
            limit = ": give at least about " +
                    Rounded(std::ldexp(static_cast<long double>(options.Scale), doublings), TRounding::Up);
        return "--scale " + Given(options.Scale) + " leaves every triangle without area in " + numbers.Name + limit;
    }
    return "";
}
