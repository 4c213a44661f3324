// A whole render from arbitrary panel texts, through both front ends: the
// command-line renderer's panel without widgets (THeadlessPanel) and the
// program's widget panel driven through its handlers. The first byte chooses the
// render (bit 0: the animation) and whether EditY2 is typed or derived (bit 1);
// then come the panel's texts, one per line, in the order of kPanelFields (a text
// not given keeps its default). A floating-point fault is one of the program's
// results; a crash, a sanitizer report, a hang, any other exception, or the two
// front ends disagreeing on a fault, the status or a pixel is a finding.

#include "fuzz_input.h"
#include "panel/headless_panel.h"
#include "panel/panel_texts.h"
#include "program/program_start.h"
#include "support/widget_panel.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr std::uint8_t kAnimate = 1;
constexpr std::uint8_t kTypedY2 = 2;

// What the fault guard may show: one of the three fault messages, or nothing.
bool IsFaultMessage(const std::string& message)
{
    return message.empty() || message == "Floating point division by zero." ||
           message == "Invalid floating point operation." || message == "Floating point overflow.";
}

// The frame buffers of both front ends hold the same pixels.
bool SameFrames(const TBitmap& left, const TBitmap& right)
{
    if (left.Width() != right.Width() || left.Height() != right.Height())
        return false;
    for (int y = 0; y < left.Height(); ++y) {
        if (std::memcmp(left.ScanLine(y), right.ScanLine(y), static_cast<std::size_t>(left.Width()) * 3) != 0)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // libFuzzer ends a clean run with exit(0) (its failures end by _Exit with their
    // own status, before this). The forms stay up to the end and the process ends
    // there at once: tearing them down from an exit handler is held by its own test
    // (tests/program/exit_handler_test.cpp), and a fuzz run has nothing to gain from it.
    static TProgramForms* forms = new TProgramForms();
    static_cast<void>(forms);
    std::atexit([] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFuzzInput input(data, size);
    const std::uint8_t choice = input.TakeByte();
    const bool animate = choice & kAnimate;
    TGivenTexts texts;
    const TPanelTexts defaults;
    for (const TPanelField& field : kPanelFields)
        texts.*field.Given = defaults.*field.Text;
    for (const TPanelField& field : kPanelFields) {
        if (input.Rest().empty())
            break;
        texts.*field.Given = std::string(input.TakeText('\n'));
    }
    if (!(choice & kTypedY2))
        texts.Y2.reset();

    THeadlessPanel headless;
    const std::string headlessY2Fault = headless.Apply(texts);
    FUZZ_EXPECT(IsFaultMessage(headlessY2Fault));
    const TPanelRunResult headlessRun =
        headless.Run(animate, [](const TBitmap& frame) { FUZZ_EXPECT(frame.Width() == 600 && frame.Height() == 600); });
    FUZZ_EXPECT(IsFaultMessage(headlessRun.FaultMessage));
    FUZZ_EXPECT(headlessRun.FaultMessage.empty() || headlessRun.Status.empty());

    // What an earlier input left in EditY2 and the frame buffer must not reach this one.
    Control_Panel->SetPanelTexts(TPanelTexts{});
    Control_Panel->RenderState().View.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
    FUZZ_EXPECT(ApplyPanelTexts(texts) == headlessY2Fault);
    const TPanelRunResult run = RunPanel(animate, nullptr);
    FUZZ_EXPECT(run.FaultMessage == headlessRun.FaultMessage);
    FUZZ_EXPECT(run.Status == headlessRun.Status);
    FUZZ_EXPECT(run.FramesShown == headlessRun.FramesShown);
    FUZZ_EXPECT(SameFrames(Draw3D->Frame(), headless.Frame()));
    return 0;
}
