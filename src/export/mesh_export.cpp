#include "export/mesh_export.h"

#include "export/mesh_solid.h"

TMeshExport MakeMesh(const TPanelTexts& texts, const TMeshOptions& options)
{
    TMeshExport made;
    made.Sampled = options.Grid ? SampleGridMesh(texts, *options.Grid) : SampleRenderMesh(texts);
    TSurfaceMesh& mesh = made.Sampled.Mesh;
    if (options.Weld > 0)
        made.WeldDropped = WeldVertices(mesh, options.Weld);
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
