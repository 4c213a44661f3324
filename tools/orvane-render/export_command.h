#pragma once
// orvane-render's vector pictures (.svg, .pdf) and meshes (.obj, .stl, .ply).

#include "orvane-render/command_line.h"

// Draws or samples the command's surface (command.Do is TToolAction::Export) and
// writes the vector picture or mesh of its format, with its mesh options; reports
// on standard error; returns the exit status. A mesh that MeshRefusal refuses is
// not written (status 2). Throws RenderStopped, with nothing written, when a stop
// is asked.
int ExportSurface(const TToolCommand& command);
