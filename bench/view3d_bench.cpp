// The view's drawing costs: a small triangle (the size of a typical facet) against
// a large one through the whole road of DrawTriangle, and clearing the frame buffer.

#include "render/view3d.h"
#include "support/default_scene.h"

#include "numbers/float_fault.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// The default scene with its window mapping and camera set, cleared.
struct DefaultView : TDefaultScene {
    DefaultView()
    {
        ClearFaultFlags();
        view.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
        view.SetWindow(view.X1, view.X2, view.Y1, view.Y2);
        view.SetCamera(view.Eye, inputs.Alfa, inputs.Beta, view.CenterDist);
    }
};

// Pixels painted by one triangle, counted once outside the timed loop.
std::int64_t PaintedPixels(TBitmap& frame)
{
    std::int64_t painted = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        const std::uint8_t* pixel = frame.ScanLine(y);
        for (int x = 0; x < frame.Width(); ++x, pixel += 3)
            if (pixel[0] == 50 && pixel[1] == 100 && pixel[2] == 200) ++painted;
    }
    return painted;
}

// A triangle of the xy-plane with legs of the given length in world units.
void DrawTriangleOfSide(benchmark::State& state, double side)
{
    DefaultView scene;
    const TVector3 p1{0, 0, 0}, p2{side, 0, 0}, p3{0, side, 0};
    for (auto _ : state) {
        scene.view.DrawTriangle(p1, p2, p3, 200, 100, 50);
        benchmark::ClobberMemory();
    }
    const std::int64_t pixels = PaintedPixels(scene.frame);
    state.counters["pixels"] = static_cast<double>(pixels);
    state.SetItemsProcessed(state.iterations() * pixels);
}

// About a facet of the default surface: a few pixels across.
void BM_DrawTriangleSmall(benchmark::State& state) { DrawTriangleOfSide(state, 0.25); }
// Most of the window.
void BM_DrawTriangleLarge(benchmark::State& state) { DrawTriangleOfSide(state, 8); }

void BM_ClearImage600(benchmark::State& state)
{
    DefaultView scene;
    for (auto _ : state) {
        scene.view.ClearImage(255, 255, 230);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 600 * 600);
}

BENCHMARK(BM_DrawTriangleSmall);
BENCHMARK(BM_DrawTriangleLarge);
BENCHMARK(BM_ClearImage600);

} // namespace
