// The renders at the panel's defaults on a 600 x 600 frame buffer. Each whole
// render is measured beside the single sort-and-paint pass it ends with, so the
// share of sampling and of repeated passes shows in the same run.

#include "numbers/float_fault.h"
#include "numbers/six_byte_real.h"
#include "numbers/text_to_real.h"
#include "render/facets.h"
#include "render/shading.h"
#include "render/sort_facets.h"
#include "render/surface_render.h"
#include "render/view3d.h"

#include <benchmark/benchmark.h>

namespace {

// A frame buffer and a view holding what the panel delivers by default.
struct DefaultScene {
    DefaultScene() : view(frame)
    {
        frame.SetWidth(600);
        frame.SetHeight(600);
        view.X1 = -10;
        view.X2 = 10;
        view.Y1 = -10;
        view.Y2 = 10;
        view.R1 = RoundToSixByteReal(TextToReal("-3.14"));
        view.R2 = RoundToSixByteReal(TextToReal("3.14"));
        view.S1 = RoundToSixByteReal(TextToReal("3.14"));
        view.S2 = RoundToSixByteReal(TextToReal("6.28"));
        view.AlfaLight = 60;
        view.BetaLight = 30;
        view.CenterDist = 40;
        ClearFaultFlags();
    }

    TRenderReport Render() { return RenderSurface(view, variables, inputs); }
    TRenderReport Animate() { return AnimateSurface(view, variables, inputs, {[](const TRenderReport&) {}, [](int) {}}); }

    // One pass as the renders end with: sort everything, paint far to near.
    void SortAndPaint(int facetCount)
    {
        SortFacets(0, facetCount - 1);
        PaintFacets(view, Facets, facetCount - 1);
    }

    TBitmap frame;
    TView3D view{frame};
    TFormulaVariables variables;
    TSurfaceInputs inputs{"sin(r)*(4+2*cos(s))", "cos(r)*(4+2*cos(s))", "2*sin(s)", 30, 25};
};

void BM_FullRender(benchmark::State& state)
{
    DefaultScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Render());
}
BENCHMARK(BM_FullRender)->Unit(benchmark::kMillisecond);

// The default render with z a sum of twelve long whole powers: each distinct base is
// stepped 99,999 times once, then remembered for the rest of the render.
void BM_FullRenderTwelvePowers(benchmark::State& state)
{
    DefaultScene scene;
    std::string z = "(1+r/1000000)^99999";
    for (int i = 1; i < 12; ++i)
        z += "+(1+r/1000000)^99999";
    scene.inputs.FormulaZ = z;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Render());
}
BENCHMARK(BM_FullRenderTwelvePowers)->Unit(benchmark::kMillisecond);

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
