// The renders at the panel's defaults on a 600 x 600 frame buffer, each on the
// literal sort-and-paint path (SortFacets and PaintFacets, the reference) beside
// the fast one (TFacetPainter) in the same run. The sort-and-paint pass is also
// measured alone, on the buffer a default render and an animation leave, so the
// share of sampling shows.

#include "numbers/float_fault.h"
#include "render/facet_painter.h"
#include "render/facets.h"
#include "render/shading.h"
#include "render/sort_facets.h"
#include "render/surface_render.h"
#include "render/view3d.h"
#include "support/default_scene.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct DefaultScene : TDefaultScene {
    DefaultScene() { ClearFaultFlags(); }

    TRenderReport Render(TPaintPath path) { return RenderSurface(view, variables, inputs, path); }
    TRenderReport Animate(TPaintPath path)
    {
        return AnimateSurface(view, variables, inputs, {[](const TRenderReport&) {}, [](int) {}}, path);
    }

    // One pass as the full render ends with, on a buffer of facetCount records.
    void SortAndPaint(int facetCount, TPaintPath path)
    {
        if (path == TPaintPath::Literal) {
            SortFacets(Facets, 0, facetCount - 1);
            PaintFacets(view, Facets, facetCount - 1);
        } else {
            TFacetPainter(view, Facets).SortAndPaint(facetCount);
        }
    }

    TFormulaVariables variables;
};

void BM_FullRender(benchmark::State& state, TPaintPath path)
{
    DefaultScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Render(path));
}
BENCHMARK_CAPTURE(BM_FullRender, literal, TPaintPath::Literal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullRender, fast, TPaintPath::Fast)->Unit(benchmark::kMillisecond);

// The full render with each kind of axes beside the picture as always: the box's
// layout, lines and labels, or the triad, on top of the same facets.
void BM_FullRenderAxes(benchmark::State& state, TAxesShown axes)
{
    DefaultScene scene;
    scene.inputs.Picture.Axes = axes;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Render(TPaintPath::Fast));
}
BENCHMARK_CAPTURE(BM_FullRenderAxes, none, TAxesShown::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullRenderAxes, box, TAxesShown::Box)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullRenderAxes, triad, TAxesShown::Triad)->Unit(benchmark::kMillisecond);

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
        benchmark::DoNotOptimize(scene.Render(TPaintPath::Fast));
}
BENCHMARK(BM_FullRenderTwelvePowers)->Unit(benchmark::kMillisecond);

// The render's own work after sampling: clearing, then the one sort-and-paint pass.
void BM_ClearSortAndPaintDefaultBuffer(benchmark::State& state, TPaintPath path)
{
    DefaultScene scene;
    const int facetCount = scene.Render(path).FacetCount;  // 1,722
    for (auto _ : state) {
        scene.view.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
        scene.SortAndPaint(facetCount, path);
    }
}
BENCHMARK_CAPTURE(BM_ClearSortAndPaintDefaultBuffer, literal, TPaintPath::Literal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClearSortAndPaintDefaultBuffer, fast, TPaintPath::Fast)->Unit(benchmark::kMillisecond);

// Equal r limits: the sampling stops when the buffer holds 50,001 facets.
void BM_FullRenderEqualR(benchmark::State& state, TPaintPath path)
{
    DefaultScene scene;
    scene.view.R2 = scene.view.R1;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Render(path));
}
BENCHMARK_CAPTURE(BM_FullRenderEqualR, literal, TPaintPath::Literal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullRenderEqualR, fast, TPaintPath::Fast)->Unit(benchmark::kMillisecond);

// The same without its sampling: the pass over the 50,001 facets alone.
void BM_SortAndPaintEqualRBuffer(benchmark::State& state, TPaintPath path)
{
    DefaultScene scene;
    scene.view.R2 = scene.view.R1;
    const int facetCount = scene.Render(path).FacetCount;
    for (auto _ : state)
        scene.SortAndPaint(facetCount, path);
}
BENCHMARK_CAPTURE(BM_SortAndPaintEqualRBuffer, literal, TPaintPath::Literal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortAndPaintEqualRBuffer, fast, TPaintPath::Fast)->Unit(benchmark::kMillisecond);

void BM_AnimationWithoutPause(benchmark::State& state, TPaintPath path)
{
    DefaultScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Animate(path));
}
BENCHMARK_CAPTURE(BM_AnimationWithoutPause, literal, TPaintPath::Literal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnimationWithoutPause, fast, TPaintPath::Fast)->Unit(benchmark::kMillisecond);

// The animation's sampling alone, as a baseline for its passes: the same bands
// sampled into the buffer, no sort, no paint.
void BM_AnimationSamplingOnly(benchmark::State& state)
{
    DefaultScene scene;
    TView3D& view = scene.view;
    for (auto _ : state) {
        view.SetCamera(view.Eye, scene.inputs.Alfa, scene.inputs.Beta, view.CenterDist);
        SetSamplingSteps(view);
        MakeAxisRod(Facets, view.Eye);
        TSurfaceSampler sampler(Facets, view, scene.variables,
                                {scene.inputs.FormulaX, scene.inputs.FormulaY, scene.inputs.FormulaZ});
        double bandStart = view.R1;
        double bandEnd = view.R1;
        do {
            scene.variables.ParamR = bandStart;
            do {
                sampler.SampleBand();
                AdvanceParameter(scene.variables.ParamR, view.RStep);
            } while (scene.variables.ParamR <= bandEnd);
            bandStart = bandEnd;
            AdvanceParameter(bandEnd, view.RStep);
        } while (bandEnd <= view.R2);
        benchmark::DoNotOptimize(sampler.Count());
    }
}
BENCHMARK(BM_AnimationSamplingOnly)->Unit(benchmark::kMillisecond);

}  // namespace
