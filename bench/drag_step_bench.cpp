// A drag on the picture as a user makes it, offscreen: one drag step from the
// mouse move, through the handing over of the latest position, the full
// render, to the end of the synchronous repaint; for the default surface and
// every bundled example, reported as median and 99th percentile. Then two
// seconds of drag over the slowest example, and what is left to draw after
// the release. Registered beside the spin-arrow click, the baseline, so both
// run in the same process. The default surface's step is measured again with each
// kind of axes shown, against its plain step in the same run.

#include "drag_step_bench.h"

#include "bench_surfaces.h"

#include <QDir>
#include <QtTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

QWidget* Picture() { return Draw3D->Image->Handle(); }

// One step: the pointer three pixels on (a degree), handed over and drawn.
void DragSteps(benchmark::State& state, const std::string& path, const ModalWatchdog& program)
{
    OpenSurfaceOf(path);
    int repaints = 0;
    Draw3D->Image->OnRepainted = [&repaints] { ++repaints; };
    QTest::mousePress(Picture(), Qt::LeftButton, {}, {300, 300});
    std::vector<double> steps;
    int x = 300;
    int way = -4;
    for (auto _ : state) {
        x += way;
        if (x < 60 || x > 540)
            way = -way;
        const BenchClock::time_point start = BenchClock::now();
        QTest::mouseMove(Picture(), {x, 300});
        QCoreApplication::processEvents();
        steps.push_back(Milliseconds(BenchClock::now() - start));
    }
    QTest::mouseRelease(Picture(), Qt::LeftButton, {}, {x, 300});
    Draw3D->Image->OnRepainted = nullptr;
    state.counters["median_ms"] = Percentile(steps, 0.5);
    state.counters["p99_ms"] = Percentile(steps, 0.99);
    if (repaints < static_cast<int>(state.iterations()))
        state.SkipWithError("a step did not draw");
    if (!program.faultMessages.empty())
        state.SkipWithError("a render faulted");
}

// DragSteps with the picture's axes shown, put back to none after.
void DragStepsWithAxes(benchmark::State& state, TAxesShown axes, const ModalWatchdog& program)
{
    Control_Panel->RenderState().Picture.Axes = axes;
    DragSteps(state, "", program);
    Control_Panel->RenderState().Picture = {};
}

// Two seconds of moves a millisecond apart, handed over as the loop turns, then
// the release: how long the release takes and whether anything is left to draw.
void HeldDrag(benchmark::State& state, const std::string& path)
{
    OpenSurfaceOf(path);
    int repaints = 0;
    Draw3D->Image->OnRepainted = [&repaints] { ++repaints; };
    for (auto _ : state) {
        QTest::mousePress(Picture(), Qt::LeftButton, {}, {300, 300});
        const BenchClock::time_point end = BenchClock::now() + std::chrono::seconds(2);
        int x = 300;
        int moves = 0;
        while (BenchClock::now() < end) {
            x = x <= 60 ? 540 : x - 1;
            QTest::mouseMove(Picture(), {x, 300 + moves % 7});
            if (++moves % 4 == 0)
                QCoreApplication::processEvents();
        }
        const BenchClock::time_point release = BenchClock::now();
        QTest::mouseRelease(Picture(), Qt::LeftButton, {}, {x - 3, 300});
        state.counters["release_ms"] = Milliseconds(BenchClock::now() - release);
        const int drawnByRelease = repaints;
        QTest::qWait(20);
        state.counters["renders_after_20ms"] = repaints - drawnByRelease;
        state.counters["moves"] = moves;
        state.counters["renders"] = drawnByRelease;
    }
    Draw3D->Image->OnRepainted = nullptr;
}

}  // namespace

void RegisterDragStepBenchmarks(const ModalWatchdog& program)
{
    const std::vector<std::pair<std::string, std::string>> surfaces = BenchSurfaces();
    for (const auto& [name, path] : surfaces)
        benchmark::RegisterBenchmark(
            ("BM_DragStepToRepaint/" + name).c_str(),
            [path = path, &program](benchmark::State& state) { DragSteps(state, path, program); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(400);
    for (const auto& [name, axes] : {std::pair{"box", TAxesShown::Box}, std::pair{"triad", TAxesShown::Triad}})
        benchmark::RegisterBenchmark(
            ("BM_DragStepToRepaint/default/axes_" + std::string(name)).c_str(),
            [axes = axes, &program](benchmark::State& state) { DragStepsWithAxes(state, axes, program); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(400);
    // The slowest example to draw, as the steps above measure it (its median step).
    benchmark::RegisterBenchmark("BM_HeldDragThenRelease/klein",
                                 [path = QDir(ORVANE_EXAMPLES_DIR).filePath("klein.orvane").toStdString()](
                                     benchmark::State& state) { HeldDrag(state, path); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}
