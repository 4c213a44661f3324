// A drag step (the full render of the default scene at 600 x 600, the azimuth one
// degree on from the last) with each choice of sampling, colour and light alone,
// beside the step as always in the same run.

#include "numbers/float_fault.h"
#include "render/surface_render.h"
#include "support/default_scene.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DragStep(benchmark::State& state, TPictureOptions picture)
{
    ClearFaultFlags();
    TDefaultScene scene;
    TFormulaVariables variables;
    scene.inputs.Picture = picture;
    const double alfa = scene.inputs.Alfa;
    int step = 0;
    for (auto _ : state) {
        scene.inputs.Alfa = alfa + step++ % 90;
        benchmark::DoNotOptimize(RenderSurface(scene.view, variables, scene.inputs));
    }
}
BENCHMARK_CAPTURE(BM_DragStep, as_always, TPictureOptions{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragStep, both_sides_lit, TPictureOptions{.TwoSided = true})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragStep, colour_by_height, TPictureOptions{.Colouring = TFacetColouring::Height})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragStep, colour_by_r, TPictureOptions{.Colouring = TFacetColouring::ParameterR})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragStep, colour_by_s_cividis,
                  TPictureOptions{.Colouring = TFacetColouring::ParameterS, .Map = TColourMap::Cividis})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragStep, two_colours, TPictureOptions{.FrontColour = {200, 40, 40}, .BackColour = {40, 40, 200}})
    ->Unit(benchmark::kMillisecond);
// Finer sampling makes more facets: the grid of "Clear" (4 times as many), and 400 x 100.
BENCHMARK_CAPTURE(BM_DragStep, grid_160x40, TPictureOptions{.GridR = 160, .GridS = 40})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragStep, grid_400x100, TPictureOptions{.GridR = 400, .GridS = 100})
    ->Unit(benchmark::kMillisecond);

}  // namespace
