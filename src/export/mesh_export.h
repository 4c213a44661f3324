#pragma once
// The mesh a user asks for: a grid over the exact ranges of r and s (or the
// render's painted facets), welded, scaled to millimetres, thickened and turned
// outward as asked; what to tell about it; and why it may not be written.

#include "export/mesh_files.h"
#include "export/mesh_sampling.h"

#include <optional>
#include <string>

// The grid a mesh has when none is asked for: the render's 80 bands of 20 facets,
// but over the exact ranges, so that its edges are the surface's rim.
inline constexpr TMeshGrid kDefaultMeshGrid{80, 20};

struct TMeshOptions {
    std::optional<TMeshGrid> Grid;  // none: kDefaultMeshGrid, or the painted facets
    bool AsPainted = false;         // the facets the full render samples and paints, bit for bit
    double Weld = 0;                // > 0: weld vertices this close (world units) first; 0 with a
                                    // thickness: kThickenWeld of the mesh's size
    double Scale = 1;               // millimetres per world unit
    double Thickness = 0;           // > 0: thicken to this many millimetres
};

// A sheet to be thickened is welded first, this fraction of its bounding box's
// diagonal: where the sampler's rounding left neighbouring bands a few units in
// the last place apart, and where ranges typed to four decimals (0 to 6.2832,
// -1.5708 to 1.5708) leave a seam or a pole a hundred-thousandth of the size
// open, so that a sphere thickens into a closed shell. A micrometre on a model
// of 10 cm, far below what a printer draws.
inline constexpr double kThickenWeld = 1e-5;

struct TMeshExport {
    TSampledMesh Sampled;           // the mesh as asked for, its status and fault
    int WeldDropped = 0;            // triangles the weld left with two corners alike
    bool TurnedOutward = false;     // a closed mesh's triangles wound the other way to face outward
    double SheetReach = 0;          // the largest coordinate's size before scaling (world units)
    double ScaledReach = 0;         // the same after scaling, before thickening
    std::string ThickeningProblem;  // why the sheet cannot be thickened ("" when it can or was not asked)
};

// Samples the panel's surface and makes the mesh of options. Preconditions: a
// grid IsSampleableGrid and no grid AsPainted, Scale finite, Weld and Thickness
// finite and not negative. Throws RenderStopped when a stop is asked.
TMeshExport MakeMesh(const TPanelTexts& texts, const TMeshOptions& options);

// What the mesh leaves out, in one line ("" when nothing): "12 of 1701 facets
// left out: a corner could not be evaluated", the triangles with a repeated
// corner and those the weld dropped.
std::string MeshNoteText(const TMeshExport& made);

// Why made may not be written as a file of format, in one line naming the option
// to change and its limit ("" when it may): a sheet that cannot be thickened, a
// coordinate beyond the format's own numbers (float32 in STL), every triangle of
// no area there, or no triangle at all. Precondition: no fault ended the sampling.
std::string MeshRefusal(const TMeshExport& made, const TMeshOptions& options, TMeshFormat format);
