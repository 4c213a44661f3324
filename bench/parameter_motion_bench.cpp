// The Parameters window as a user moves it, offscreen: one step of t's slider
// (a key on the focused slider) from the key press, through the full render, to
// the end of the synchronous repaint, reported as median and 99th percentile for
// the default surface and every bundled example; and Play, its full renders a
// second over one second of each. Registered beside the drag step, the baseline.

#include "parameter_motion_bench.h"

#include "bench_surfaces.h"

#include <QDir>
#include <QSlider>
#include <QtTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

void SliderSteps(benchmark::State& state, const std::string& path, const ModalWatchdog& program)
{
    OpenSurfaceOf(path);
    auto* slider = static_cast<QSlider*>(Control_Panel->Parameters->Rows[0].Slider->Handle());
    slider->setFocus();
    int repaints = 0;
    Draw3D->Image->OnRepainted = [&repaints] { ++repaints; };
    std::vector<double> steps;
    Qt::Key key = Qt::Key_Right;
    for (auto _ : state) {
        if (slider->value() >= slider->maximum())
            key = Qt::Key_Left;
        else if (slider->value() <= slider->minimum())
            key = Qt::Key_Right;
        const BenchClock::time_point start = BenchClock::now();
        QTest::keyClick(slider, key);
        QCoreApplication::processEvents();
        steps.push_back(Milliseconds(BenchClock::now() - start));
    }
    Draw3D->Image->OnRepainted = nullptr;
    state.counters["median_ms"] = Percentile(steps, 0.5);
    state.counters["p99_ms"] = Percentile(steps, 0.99);
    if (repaints < static_cast<int>(state.iterations()))
        state.SkipWithError("a step did not draw");
    if (!program.faultMessages.empty())
        state.SkipWithError("a render faulted");
}

void PlayRate(benchmark::State& state, const std::string& path, const ModalWatchdog& program)
{
    OpenSurfaceOf(path);
    int repaints = 0;
    Draw3D->Image->OnRepainted = [&repaints] { ++repaints; };
    for (auto _ : state) {
        repaints = 0;
        Control_Panel->Parameters->Play();
        QTest::qWait(1000);
        Control_Panel->Parameters->Pause();
    }
    Draw3D->Image->OnRepainted = nullptr;
    state.counters["renders_per_s"] = repaints;
    if (!program.faultMessages.empty())
        state.SkipWithError("a render faulted");
}

}  // namespace

void RegisterParameterMotionBenchmarks(const ModalWatchdog& program)
{
    const std::vector<std::pair<std::string, std::string>> surfaces = BenchSurfaces();
    for (const auto& [name, path] : surfaces)
        benchmark::RegisterBenchmark(
            ("BM_SliderStepToRepaint/" + name).c_str(),
            [path = path, &program](benchmark::State& state) { SliderSteps(state, path, program); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(200);
    for (const auto& [name, path] : surfaces)
        benchmark::RegisterBenchmark(
            ("BM_PlayOneSecond/" + name).c_str(),
            [path = path, &program](benchmark::State& state) { PlayRate(state, path, program); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
}
