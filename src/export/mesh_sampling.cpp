/*
 * Turns a panel's texts into a triangle mesh by one of two routes, each reading the panel and
 * sampling inside a fault guard. One runs the render's own sampler into the shared facet buffer
 * and copies the facets out; the other evaluates the three formulas at each point of a grid and
 * joins the points by index. Both hand corners and quads to MeshOfFacets, and a fault returns
 * early with only its message set.
 */
#include "export/mesh_sampling.h"

#include "formula/prepared_formula.h"
#include "numbers/float_fault.h"
#include "run/render_progress.h"
#include "run/stop_request.h"
#include "panel/fault_guard.h"
#include "panel/panel_reading.h"
#include "panel/panel_render.h"
#include "panel/render_status.h"
#include "render/facets.h"
#include "render/surface_render.h"
#include "render/view3d.h"

namespace {

// A view as the panel's: its frame buffer's size enters the window mapping, and
// the mapping's faults are the render's.
struct TMeshView {
    // Members are built in declaration order, so frame must stay above view, which is constructed
    // on it. The size is set only afterwards, in this body.
    TMeshView()
    {
        frame.SetWidth(kViewWidth);
        frame.SetHeight(kViewHeight);
    }
    TBitmap frame;
    TView3D view{frame};
    TFormulaVariables variables;
    TSurfaceInputs inputs;
};

// The facets first .. count - 1 of facets as corners and their indices.
TSurfaceMesh MeshOfBuffer(const TFacet* facets, int first, int count)
{
    std::vector<TVector3> corners;
    std::vector<TFacetCorners> quads;
    // A count below first would wrap to a huge size in the casts, so nothing is reserved then and
    // the loop does not run.
    if (count > first) {
        corners.reserve(4 * static_cast<std::size_t>(count - first));
        quads.reserve(static_cast<std::size_t>(count - first));
    }
    for (int k = first; k < count; ++k) {
        // Taken before the insert, so it numbers this facet's first corner: 0 to 3 for the first
        // facet, 4 to 7 for the next. Corners that neighbours share are repeated here.
        const auto base = static_cast<std::uint32_t>(corners.size());
        corners.insert(corners.end(), facets[k].Vertex, facets[k].Vertex + 4);
        quads.push_back({base, base + 1, base + 2, base + 3});
    }
    return MeshOfFacets(corners, quads);
}

// lower + (upper - lower) * k / steps, formed in extended precision.
double GridValue(double lower, double upper, int k, int steps)
{
    // With 0 to 1 in 80 steps, k = 20 gives 0.25. The sum is rounded to double once, on being
    // stored, and the fault check sees that stored value.
    double value = static_cast<long double>(lower) + (static_cast<long double>(upper) - lower) * k / steps;
    CheckFault(value);
    return value;
}

// Evaluates the grid's points, one band of r after another.
class TGridSampler {
public:
    TGridSampler(TMeshView& mesh, TMeshGrid grid)
        : mesh_(mesh), grid_(grid), x_(mesh.inputs.FormulaX), y_(mesh.inputs.FormulaY), z_(mesh.inputs.FormulaZ)
    {
        points.reserve(static_cast<std::size_t>(grid.Bands + 1) * static_cast<std::size_t>(grid.Facets + 1));
    }

    void Run()
    {
        const TView3D& view = mesh_.view;
        std::vector<double> s(static_cast<std::size_t>(grid_.Facets) + 1);
        // Formed once, so every band uses the same bits for s.
        for (int j = 0; j <= grid_.Facets; ++j)
            s[j] = GridValue(view.S1, view.S2, j, grid_.Facets);
        for (int i = 0; i <= grid_.Bands; ++i) {
            CheckStopRequest();
            mesh_.variables.ParamR = GridValue(view.R1, view.R2, i, grid_.Bands);
            for (int j = 0; j <= grid_.Facets; ++j) {
                mesh_.variables.ParamS = s[j];
                TVector3 point;
                Evaluate(x_, 'x', point.x);
                Evaluate(y_, 'y', point.y);
                Evaluate(z_, 'z', point.z);
                // Pushed even when a formula failed, since a skipped point would shift the index
                // of every later one.
                points.push_back(point);
            }
            NoteBandSampled();
        }
    }

    std::vector<TVector3> points;  // (i, j) at i * (Facets + 1) + j
    std::optional<TFormulaFailure> firstFailure;

private:
    void Evaluate(TPreparedFormula& formula, char coordinate, double& value)
    {
        formula.Evaluate(mesh_.variables, value, error_);
        // Only the first failure is kept, in sampling order: by r, then s, then x, y, z.
        if (error_ != TFormulaError::None && !firstFailure)
            firstFailure = TFormulaFailure{coordinate, error_, mesh_.variables.ParamR, mesh_.variables.ParamS};
    }

    TMeshView& mesh_;
    TMeshGrid grid_;
    TPreparedFormula x_;
    TPreparedFormula y_;
    TPreparedFormula z_;
    TFormulaError error_ = TFormulaError::None;
};

// The facets of the grid, each with its corners as the sampler orders them:
// (r, s), (r, s + ds), (r + dr, s + ds), (r + dr, s).
std::vector<TFacetCorners> GridFacets(TMeshGrid grid)
{
    std::vector<TFacetCorners> facets;
    facets.reserve(static_cast<std::size_t>(grid.Bands) * static_cast<std::size_t>(grid.Facets));
    const auto row = static_cast<std::uint32_t>(grid.Facets + 1);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(grid.Bands); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(grid.Facets); ++j) {
            // With 20 facets a band, a row holds 21 points, so facet (1, 2) starts at 23 and has
            // corners 23, 24, 45, 44.
            const std::uint32_t here = i * row + j;
            facets.push_back({here, here + 1, here + row + 1, here + row});
        }
    }
    return facets;
}

std::string StatusOf(const std::optional<TFormulaFailure>& failure)
{
    // Goes through a render report so that the wording matches the render's.
    TRenderReport report;
    report.FirstFormulaFailure = failure;
    return RenderStatusText(report);
}

}  // namespace

bool IsSampleableGrid(TMeshGrid grid)
{
    // The product is formed in 64 bits: 100000 x 100000 would overflow an int.
    return grid.Bands >= 1 && grid.Facets >= 1 && static_cast<long long>(grid.Bands) * grid.Facets <= kMostGridFacets;
}

std::optional<TMeshGrid> MeshGridOfText(std::string_view text)
{
    const std::optional<TGridSteps> grid = GridStepsOfText(text);
    if (!grid)
        return std::nullopt;
    return TMeshGrid{grid->R, grid->S};
}

TSampledMesh SampleRenderMesh(const TPanelTexts& texts)
{
    TSampledMesh sampled;
    TMeshView mesh;
    TRenderReport report;
    sampled.FaultMessage = RunInFaultGuard([&] {
        ReadPanel(texts, mesh.view, mesh.inputs);
        report = SampleSurface(mesh.view, mesh.variables, mesh.inputs, Facets);
    });
    if (!sampled.FaultMessage.empty())
        return sampled;
    sampled.Status = RenderStatusText(report);
    // The buffer's first kRodFacetCount facets are the rod's, so copying starts after them.
    sampled.Mesh = MeshOfBuffer(Facets, kRodFacetCount, report.FacetCount);
    return sampled;
}

TSampledMesh SampleGridMesh(const TPanelTexts& texts, TMeshGrid grid)
{
    TSampledMesh sampled;
    TMeshView mesh;
    // Optional because the sampler prepares its formulas on construction, which must wait for
    // ReadPanel and happen under the guard, while its points are needed after the guard returns.
    std::optional<TGridSampler> sampler;
    sampled.FaultMessage = RunInFaultGuard([&] {
        ReadPanel(texts, mesh.view, mesh.inputs);
        // These three stay fixed over the grid; Run changes only r and s.
        mesh.variables.ParamT = mesh.inputs.T;
        mesh.variables.ParamJ = mesh.inputs.J;
        mesh.variables.ParamC = mesh.inputs.C;
        sampler.emplace(mesh, grid);
        sampler->Run();
    });
    if (!sampled.FaultMessage.empty())
        return sampled;
    sampled.Status = StatusOf(sampler->firstFailure);
    const std::vector<TFacetCorners> facets = GridFacets(grid);
    sampled.Mesh = MeshOfFacets(sampler->points, facets);
    return sampled;
}
