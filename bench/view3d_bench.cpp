// The view's drawing costs: a small triangle (the size of a typical facet) against
// a large one through the whole road of DrawTriangle, and clearing the frame buffer.

#include "render/view3d.h"
#include "render/span_fill.h"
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
            if (pixel[0] == 50 && pixel[1] == 100 && pixel[2] == 200)
                ++painted;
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

// The fill alone between three pixels: the outline-and-fill rasteriser against the
// span fill that sets the same pixels, on a facet-sized and a large triangle.
void FillBetweenPixels(benchmark::State& state, bool spans, std::int32_t side)
{
    DefaultView scene;
    const TPixelPos k1{300, 300}, k2{300 + side, 300 + side / 3}, k3{300 - side / 2, 300 + side};
    for (auto _ : state) {
        if (spans)
            FillTriangleSpans(scene.frame, k1, k2, k3, 200, 100, 50);
        else
            scene.view.FillTriangle(k1, k2, k3, 200, 100, 50);
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = static_cast<double>(PaintedPixels(scene.frame));
}
BENCHMARK_CAPTURE(FillBetweenPixels, small_outline_and_fill, false, 7);
BENCHMARK_CAPTURE(FillBetweenPixels, small_spans, true, 7);
BENCHMARK_CAPTURE(FillBetweenPixels, large_outline_and_fill, false, 250);
BENCHMARK_CAPTURE(FillBetweenPixels, large_spans, true, 250);

// The clearing as it was written first, pixel by pixel: the baseline of ClearImage.
void BM_ClearPixelByPixel600(benchmark::State& state)
{
    DefaultView scene;
    for (auto _ : state) {
        for (int y = 0; y < scene.frame.Height(); ++y) {
            std::uint8_t* pixel = scene.frame.ScanLine(y);
            for (int x = 0; x < scene.frame.Width(); ++x, pixel += 3) {
                pixel[0] = kBackgroundBlue;
                pixel[1] = kBackgroundGreen;
                pixel[2] = kBackgroundRed;
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 600 * 600);
}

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
BENCHMARK(BM_ClearPixelByPixel600);
BENCHMARK(BM_ClearImage600);

}  // namespace
