#include "export/mesh_export.h"

#include "export/mesh_solid.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

}  // namespace

TMeshExport MakeMesh(const TPanelTexts& texts, const TMeshOptions& options)
{
    TMeshExport made;
    made.Sampled = options.Grid ? SampleGridMesh(texts, *options.Grid) : SampleRenderMesh(texts);
    TSurfaceMesh& mesh = made.Sampled.Mesh;
    double weld = options.Weld;
    if (weld == 0 && options.Thickness > 0)
        weld = kThickenWeld * Extent(mesh);
    if (weld > 0 && std::isfinite(weld))
        made.WeldDropped = WeldVertices(mesh, weld);
    if (options.Scale != 1)
        ScaleMesh(mesh, options.Scale);
    if (options.Thickness > 0)
        mesh = ThickenedMesh(mesh, options.Thickness);
    return made;
}

std::string MeshNoteText(const TMeshExport& made)
{
    std::string text;
    const TSurfaceMesh& mesh = made.Sampled.Mesh;
    if (mesh.LeftOut > 0)
        text = std::to_string(mesh.LeftOut) + " of " + std::to_string(mesh.Facets) +
               " facets left out: a corner could not be evaluated";
    if (made.WeldDropped > 0) {
        if (!text.empty())
            text += "; ";
        text += std::to_string(made.WeldDropped) + " triangles dropped by the weld: two corners became one";
    }
    return text;
}
