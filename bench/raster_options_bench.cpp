// The rasteriser's picture options against the picture as always, in the same run:
// the full render a drag step makes, at 600 x 600, with edges clipped beside edges
// left out, for the default view and one zoomed in so that the surface crosses
// every edge of the picture; and smooth edges 2 x 2 and 4 x 4 beside them.

#include "numbers/float_fault.h"
#include "render/surface_render.h"
#include "support/default_scene.h"

#include <benchmark/benchmark.h>

namespace {

struct OptionsScene : TDefaultScene {
    OptionsScene(bool zoomed, bool clipEdges, int smooth)
    {
        ClearFaultFlags();
        if (zoomed) {
            view.X1 = view.Y1 = -1.5;
            view.X2 = view.Y2 = 1.5;
        }
        inputs.Picture.ClipEdges = clipEdges;
        inputs.Picture.Smooth = smooth;
    }
    TFormulaVariables variables;
};

void BM_DragStepRender(benchmark::State& state, bool zoomed, bool clipEdges, int smooth)
{
    OptionsScene scene(zoomed, clipEdges, smooth);
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderSurface(scene.view, scene.variables, scene.inputs));
}
BENCHMARK_CAPTURE(BM_DragStepRender, as_always, false, false, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragStepRender, edges_clipped, false, true, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragStepRender, zoomed_as_always, true, false, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragStepRender, zoomed_edges_clipped, true, true, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragStepRender, smooth_2, false, false, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragStepRender, smooth_4, false, false, 4)->Unit(benchmark::kMillisecond);

}  // namespace
