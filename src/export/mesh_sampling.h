#pragma once
// The surface a mesh is made of: the facets the full render samples (rod left
// out), or the same formulas on a finer grid of the same ranges.

#include "export/surface_mesh.h"
#include "panel/panel_texts.h"
#include "panel/picture_option_texts.h"

#include <optional>
#include <string>
#include <string_view>

// A grid of Bands facets along r by Facets along s.
struct TMeshGrid {
    int Bands = 0;
    int Facets = 0;
};

// Whether grid has at least one facet each way and at most kMostGridFacets.
bool IsSampleableGrid(TMeshGrid grid);

// The grid text says, read as a picture's grid is (GridStepsOfText): "RxS" (or
// "RXS"), two whole numbers in the C locale and nothing else; nothing unless it is
// a grid that IsSampleableGrid.
std::optional<TMeshGrid> MeshGridOfText(std::string_view text);

struct TSampledMesh {
    TSurfaceMesh Mesh;
    std::string Status;        // where a formula first failed, as the render's status says it; "" if nowhere
    std::string FaultMessage;  // the fault that ended the sampling, as the box shows it; "" if none
};

// ReadPanel, then the mesh of the surface facets the full render samples, in
// sampling order: their corners with the sampler's bits. A fault ends the sampling
// and leaves the mesh empty. Uses the render's facet buffer.
TSampledMesh SampleRenderMesh(const TPanelTexts& texts);

// ReadPanel, then the mesh of grid.Bands x grid.Facets facets over r1..r2 and
// s1..s2: point (i, j) at r = r1 + i (r2 - r1) / Bands, s = s1 + j (s2 - s1) /
// Facets (each formed in extended precision, stored as a double), each point's
// three formulas evaluated once, through the formula engine, with its errors and
// faults. A fault ends the sampling and leaves the mesh empty. Precondition:
// IsSampleableGrid(grid).
TSampledMesh SampleGridMesh(const TPanelTexts& texts, TMeshGrid grid);
