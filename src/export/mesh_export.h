#pragma once
// The mesh a user asks for: the render's facets or a finer grid, welded, scaled
// to millimetres and thickened as asked, and what to tell about it.

#include "export/mesh_sampling.h"

#include <optional>
#include <string>

struct TMeshOptions {
    std::optional<TMeshGrid> Grid;  // none: the facets the full render samples
    double Weld = 0;                // > 0: weld vertices this close (world units) first; 0 with a
                                    // thickness: kThickenWeld of the mesh's size
    double Scale = 1;               // millimetres per world unit
    double Thickness = 0;           // > 0: thicken to this many millimetres
};

// A sheet to be thickened is welded first where the sampler's rounding left
// neighbouring bands a few units in the last place apart (so many separate
// strips otherwise): this fraction of its bounding box's diagonal.
inline constexpr double kThickenWeld = 1e-9;

struct TMeshExport {
    TSampledMesh Sampled;  // the mesh as asked for, its status and fault
    int WeldDropped = 0;   // triangles the weld left with two corners alike
};

// Samples the panel's surface and makes the mesh of options. Preconditions: a
// grid IsSampleableGrid, Scale finite, Weld and Thickness finite and not negative.
TMeshExport MakeMesh(const TPanelTexts& texts, const TMeshOptions& options);

// What the mesh leaves out, in one line ("" when nothing): "12 of 1701 facets
// left out: a corner could not be evaluated", and the triangles the weld dropped.
std::string MeshNoteText(const TMeshExport& made);
