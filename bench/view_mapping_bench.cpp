// What the hand's view changes cost before the render they start: a drag step's
// mapping to angles (with and without passing over an angle the camera cannot
// show), a wheel notch's zoom texts and a pan's, against the full render from the
// same texts in the same run, the part of a drag step that dominates.

#include "panel/headless_panel.h"
#include "panel/view_turn.h"
#include "panel/world_window.h"

#include <benchmark/benchmark.h>

namespace {

// A drag from press, back and forth each round across a degree's boundary.
void DragBackAndForth(benchmark::State& state, TViewAngles press)
{
    TTurnDrag drag(press);
    double dx = 0;
    for (auto _ : state) {
        dx = dx == 0 ? -4 : 0;
        benchmark::DoNotOptimize(drag.MoveTo(dx, 0, 600, false));
    }
}

void BM_DragStepMapping(benchmark::State& state) { DragBackAndForth(state, {30, 25}); }
BENCHMARK(BM_DragStepMapping)->Unit(benchmark::kMicrosecond);

// Onto half a turn and back: the camera tried on the angles beyond as well.
void BM_DragStepPassingOver(benchmark::State& state) { DragBackAndForth(state, {179, 25}); }
BENCHMARK(BM_DragStepPassingOver)->Unit(benchmark::kMicrosecond);

void BM_WheelZoomTexts(benchmark::State& state)
{
    const TPanelTexts texts;
    for (auto _ : state)
        benchmark::DoNotOptimize(ZoomedWindow(texts, 1, {120, 480}, 600, 600));
}
BENCHMARK(BM_WheelZoomTexts)->Unit(benchmark::kMicrosecond);

void BM_PanTexts(benchmark::State& state)
{
    const TPanelTexts texts;
    for (auto _ : state)
        benchmark::DoNotOptimize(PannedWindow(texts, 37, -12, 600, 600));
}
BENCHMARK(BM_PanTexts)->Unit(benchmark::kMicrosecond);

// The baseline: the full render a drag step runs once its texts are set.
void BM_FullRenderFromTexts(benchmark::State& state)
{
    THeadlessPanel panel;
    for (auto _ : state)
        benchmark::DoNotOptimize(panel.Run(false, nullptr));
}
BENCHMARK(BM_FullRenderFromTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
