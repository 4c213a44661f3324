// A spin-arrow click as a user makes it, offscreen: from the mouse click on the
// up or down button of SpinEditAlfa, through the full render, to the end of the
// synchronous repaint that puts the picture on the screen. Beside it, the render
// alone on the same forms and the render with its repaint, so that the share of
// the windowing shows in the same run.

#include "drag_step_bench.h"
#include "parameter_motion_bench.h"
#include "panel/panel_reading.h"
#include "support/program_fixture.h"
#include "support/widget_input.h"

#include <QApplication>
#include <QtTest>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

ProgramFixture* program = nullptr;

void BM_SpinArrowClickToRepaint(benchmark::State& state)
{
    TSpinEdit* spin = Control_Panel->SpinEditAlfa;
    const QPoint up = SpinButtonCentre(spin, QStyle::SC_SpinBoxUp);
    const QPoint down = SpinButtonCentre(spin, QStyle::SC_SpinBoxDown);
    int repaints = 0;
    Draw3D->Image->OnRepainted = [&repaints] { ++repaints; };
    bool upNext = true;
    for (auto _ : state) {
        // The handler runs inside the click: when mouseClick returns, the picture is shown.
        QTest::mouseClick(spin->Handle(), Qt::LeftButton, {}, upNext ? up : down);
        upNext = !upNext;
    }
    Draw3D->Image->OnRepainted = nullptr;
    if (repaints != static_cast<int>(state.iterations()))
        state.SkipWithError("a click did not repaint once");
    if (!program->faultMessages.empty())
        state.SkipWithError("a render faulted");
}
BENCHMARK(BM_SpinArrowClickToRepaint)->Unit(benchmark::kMillisecond);

void BM_RenderAlone(benchmark::State& state)
{
    TSurfaceInputs inputs;
    ReadPanel(Control_Panel->PanelTexts(), Control_Panel->RenderState().View, inputs);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            RenderSurface(Control_Panel->RenderState().View, Control_Panel->RenderState().Variables, inputs));
}
BENCHMARK(BM_RenderAlone)->Unit(benchmark::kMillisecond);

void BM_RenderAndRepaint(benchmark::State& state)
{
    TSurfaceInputs inputs;
    ReadPanel(Control_Panel->PanelTexts(), Control_Panel->RenderState().View, inputs);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            RenderSurface(Control_Panel->RenderState().View, Control_Panel->RenderState().Variables, inputs));
        Draw3D->Image->Repaint();
    }
}
BENCHMARK(BM_RenderAndRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication windowingSystem(argc, argv);
    ProgramFixture fixture;
    program = &fixture;
    fixture.Start();
    if (!QTest::qWaitForWindowExposed(Draw3D->Handle()))
        return 1;
    RegisterDragStepBenchmarks(fixture);
    RegisterParameterMotionBenchmarks(fixture);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
