#pragma once
// A mesh made ready for a printer: vertices closer than a distance welded into
// one, coordinates scaled to millimetres, the sheet thickened into a solid, and a
// closed mesh turned to face outward. Each polls the stop request
// (run/stop_request.h) on the way.

#include "export/surface_mesh.h"

#include <string>

// Welds each vertex within distance (world units, > 0) of an earlier kept vertex
// into the earliest such one, then drops the triangles left with two corners alike and the vertices
// no triangle uses. Returns the number of triangles dropped.
int WeldVertices(TSurfaceMesh& mesh, double distance);

// Multiplies every coordinate by factor.
void ScaleMesh(TSurfaceMesh& mesh, double factor);

// How the sheet's triangles meet along their edges.
struct TEdgeCensus {
    std::vector<std::array<std::uint32_t, 2>> Rim;  // edges a -> b that no triangle runs b -> a
    std::size_t RunAlike = 0;     // edges that two triangles run the same way: a surface with one side
                                  // (a Moebius band), or more than two triangles at one edge
    std::size_t RimBranches = 0;  // vertices where the rim runs on more than one way
};

// The census of mesh's own triangles (a solid's derived ones not counted).
TEdgeCensus CountEdges(const TSurfaceMesh& mesh);

// Why sheet cannot be thickened into a closed solid, in words that follow
// "--thickness cannot make a closed solid of this surface: "; "" when it can.
std::string ThickeningProblem(const TEdgeCensus& census);

// The sheet thickened to thickness (> 0) along its vertex normals, half to each
// side: the front side's copy keeps the triangles' winding, the back side's is
// wound the other way, and each rim edge is closed by two triangles between the
// copies (the triangles stay derived: TSheetSolid). Precondition: census is
// CountEdges(sheet) and ThickeningProblem(census) is "": the solid is then closed,
// each edge between exactly two triangles wound against each other.
TSurfaceMesh ThickenedMesh(TSurfaceMesh sheet, double thickness, TEdgeCensus census);

// The volume a closed mesh encloses, by the right-hand rule: negative when its
// triangles face inward. Formed in extended precision about the first vertex.
long double SignedVolume(const TSurfaceMesh& mesh);

// Winds every triangle of a closed mesh (no rim, no edge run alike) the other way
// when it faces inward, so that a printer finds its inside; returns whether it did.
bool FaceOutward(TSurfaceMesh& mesh);
