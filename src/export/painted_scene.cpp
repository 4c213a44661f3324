#include "export/painted_scene.h"

#include "panel/fault_guard.h"
#include "panel/panel_reading.h"
#include "panel/render_status.h"
#include "render/bitmap.h"
#include "render/facets.h"
#include "render/sort_facets.h"
#include "render/surface_render.h"
#include "render/view3d.h"

TPaintedScene PaintScene(const TPanelTexts& texts, const TPictureOptions& picture)
{
    TPaintedScene scene;
    scene.Width = picture.Size;
    scene.Height = picture.Size;
    scene.Background = {kBackgroundRed, kBackgroundGreen, kBackgroundBlue};
    TBitmap frame;  // cleared, and its size read by the window mapping and the fill rule
    frame.SetWidth(picture.Size);
    frame.SetHeight(picture.Size);
    TView3D view(frame);
    TFormulaVariables variables;
    TRenderReport report;
    scene.FaultMessage = RunInFaultGuard([&] {
        TSurfaceInputs inputs;
        ReadPanel(texts, view, inputs);
        inputs.Picture = picture;
        report = SampleSurface(view, variables, inputs, Facets);
        TSurfaceBounds bounds;  // the surface's facets, the rod left out, as the raster's box
        bounds.Take({Facets + kRodFacetCount, static_cast<std::size_t>(report.FacetCount - kRodFacetCount)});
        const TAxesLayout axes = LayOutAxes(view, picture.Axes, bounds);
        scene.Facets.reserve(static_cast<std::size_t>(report.FacetCount));
        SortFacets(Facets, 0, report.FacetCount - 1);
        TracePaintFacets(
            view, Facets, report.FacetCount - 1, [&scene](const TTracedFacet& facet) { scene.Facets.push_back(facet); },
            inputs.Picture);
        scene.Axes = axes;
    });
    // As the raster's: a fault ends the render before it reports.
    if (scene.FaultMessage.empty())
        scene.Status = RenderStatusText(report);
    return scene;
}
