#pragma once
// orvane-render's vector pictures (.svg, .pdf) and meshes (.obj, .stl, .ply).

#include "export/mesh_export.h"
#include "orvane-render/command_line.h"

#include <string>

// Whether path names a vector picture or a mesh by its ending, either case.
bool IsExportFileName(const std::string& path);

// Whether path names a mesh (.obj, .stl, .ply) by its ending, either case.
bool IsMeshFileName(const std::string& path);

// The mesh options the command gives, read; throws TUsageError for a value that
// is not a number in range (a grid of at least 1x1 and at most 4,000,000 facets;
// a scale, thickness or weld distance above 0) and for a grid beside --as-painted.
TMeshOptions MeshOptionsOf(const TExportOptions& options);

// Throws TUsageError when the export options do not go with the rest of the command.
void CheckExportCommand(const TToolCommand& command);

// Draws or samples the command's surface and writes the vector picture or mesh
// its output names; reports on standard error; returns the exit status. A mesh
// that MeshRefusal refuses is not written (status 2). Throws RenderStopped, with
// nothing written, when a stop is asked.
int ExportSurface(const TToolCommand& command);
