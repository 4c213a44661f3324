// The renders at the panel's defaults on a 600 x 600 frame buffer. Each whole
// render is measured beside the single sort-and-paint pass it ends with, so the
// share of sampling and of repeated passes shows in the same run.

#include "numbers/float_fault.h"
#include "render/facets.h"
#include "render/shading.h"
#include "render/sort_facets.h"
#include "render/surface_render.h"
#include "render/view3d.h"
#include "support/default_scene.h"

#include <benchmark/benchmark.h>

namespace {

// The default scene with the renders and the pass they end with.
struct DefaultScene : TDefaultScene {
    DefaultScene() { ClearFaultFlags(); }

    TRenderReport Render() { return RenderSurface(view, variables, inputs); }
    TRenderReport Animate() { return AnimateSurface(view, variables, inputs, {[](const TRenderReport&) {}, [](int) {}}); }

    // One pass as the renders end with: sort everything, paint far to near.
    void SortAndPaint(int facetCount)
    {
        SortFacets(Facets, 0, facetCount - 1);
        PaintFacets(view, Facets, facetCount - 1);
    }

    TFormulaVariables variables;
};

void BM_FullRender(benchmark::State& state)
{
    DefaultScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Render());
}
BENCHMARK(BM_FullRender)->Unit(benchmark::kMillisecond);

void BM_SortAndPaintDefaultBuffer(benchmark::State& state)
{
    DefaultScene scene;
    const int facetCount = scene.Render().FacetCount;  // 1,722
    for (auto _ : state)
        scene.SortAndPaint(facetCount);
}
BENCHMARK(BM_SortAndPaintDefaultBuffer)->Unit(benchmark::kMillisecond);

void BM_AnimationWithoutPause(benchmark::State& state)
{
    DefaultScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Animate());
}
BENCHMARK(BM_AnimationWithoutPause)->Unit(benchmark::kMillisecond);

void BM_AnimationLastPass(benchmark::State& state)
{
    DefaultScene scene;
    const int facetCount = scene.Animate().FacetCount;  // 3,402
    for (auto _ : state)
        scene.SortAndPaint(facetCount);
}
BENCHMARK(BM_AnimationLastPass)->Unit(benchmark::kMillisecond);

}  // namespace
