#pragma once
// A mesh made ready for a printer: vertices closer than a distance welded into
// one, coordinates scaled to millimetres, and the sheet thickened into a solid.

#include "export/surface_mesh.h"

// Welds vertices within distance (world units, > 0) of an earlier kept vertex
// into it, then drops the triangles left with two corners alike and the vertices
// no triangle uses. Returns the number of triangles dropped.
int WeldVertices(TSurfaceMesh& mesh, double distance);

// Multiplies every coordinate by factor.
void ScaleMesh(TSurfaceMesh& mesh, double factor);

// The sheet thickened to thickness (> 0) along its vertex normals, half to each
// side: the front side's copy keeps the triangles' winding, the back side's is
// wound the other way, and each rim edge (one used by a single triangle) is
// closed by two triangles between the copies. A sheet whose every edge joins at
// most two triangles, wound alike, becomes a closed solid.
TSurfaceMesh ThickenedMesh(const TSurfaceMesh& sheet, double thickness);
