// A whole render from arbitrary panel texts, through the code orvane-render runs:
// the texts set as typed (panel_job.h), SetY2 as leaving an edit runs it, then the
// full render or Start's animation in the fault guard. The first byte chooses the
// render (bit 0: the animation) and whether EditY2 is typed or derived (bit 1);
// then come the panel's texts, one per line, in the order of kFields (a text not
// given keeps its default). A floating-point fault is one of the program's
// results; a crash, a sanitizer report, a hang or any other exception is a finding.

#include "fuzz_input.h"
#include "platform/application.h"
#include "program/ControlPanel.h"
#include "program/calcul_form.h"
#include "program/panel_job.h"

#include <QApplication>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The panel's inputs in the order the input gives them, with their default texts.
struct TField {
    std::optional<std::string> TPanelTexts::*Text;
    const char* Default;
};
constexpr TField kFields[] = {
    {&TPanelTexts::X, "sin(r)*(4+2*cos(s))"},
    {&TPanelTexts::Y, "cos(r)*(4+2*cos(s))"},
    {&TPanelTexts::Z, "2*sin(s)"},
    {&TPanelTexts::X1, "-10"},
    {&TPanelTexts::X2, "10"},
    {&TPanelTexts::Y1, "-10"},
    {&TPanelTexts::Y2, "10"},
    {&TPanelTexts::R1, "-3.14"},
    {&TPanelTexts::R2, "3.14"},
    {&TPanelTexts::S1, "3.14"},
    {&TPanelTexts::S2, "6.28"},
    {&TPanelTexts::Alfa, "30"},
    {&TPanelTexts::Beta, "25"},
    {&TPanelTexts::LightAlfa, "60"},
    {&TPanelTexts::LightBeta, "30"},
    {&TPanelTexts::Dist, "40"},
};

constexpr std::uint8_t kAnimate = 1;
constexpr std::uint8_t kTypedY2 = 2;

// What the fault guard may show: one of the three fault messages, or nothing.
bool IsFaultMessage(const std::string& message)
{
    return message.empty() || message == "Floating point division by zero." ||
           message == "Invalid floating point operation." || message == "Floating point overflow.";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qtArgc = 1;
    static char programName[] = "orvane";
    static char* qtArgv[] = {programName, nullptr};
    static QApplication* windowingSystem = new QApplication(qtArgc, qtArgv);
    Application->Initialize();
    Application->CreateForm(Control_Panel);
    Application->CreateForm(CalculForm);
    // libFuzzer ends with exit(): the forms, then the windowing system, must go
    // before Qt's own globals do, as at the end of the program's message loop.
    std::atexit([] {
        Application->DestroyForms();
        delete windowingSystem;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFuzzInput input(data, size);
    const std::uint8_t choice = input.TakeByte();
    TPanelTexts texts;
    for (const TField& field : kFields)
        texts.*field.Text = field.Default;
    for (const TField& field : kFields) {
        if (input.Rest().empty())
            break;
        texts.*field.Text = std::string(input.TakeText('\n'));
    }
    if (!(choice & kTypedY2))
        texts.Y2.reset();
    // What an earlier input left in EditY2 must not reach this one when SetY2 faults.
    Control_Panel->EditY2->SetText("10");

    FUZZ_EXPECT(IsFaultMessage(ApplyPanelTexts(texts)));
    const TPanelRunResult run = RunPanel(choice & kAnimate, [](const TBitmap& frame) {
        FUZZ_EXPECT(frame.Width() == 600 && frame.Height() == 600);
    });
    FUZZ_EXPECT(IsFaultMessage(run.FaultMessage));
    FUZZ_EXPECT(run.FaultMessage.empty() || run.Status.empty());
    return 0;
}
