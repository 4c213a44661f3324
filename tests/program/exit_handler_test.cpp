// The program's forms left up to the process's end and deleted from an exit
// handler, as a harness that never returns to its caller does (a fuzz target
// under libFuzzer's exit). The windowing system that the forms made goes with
// them, after Qt's globals made during the run may already be gone. The process
// must end cleanly: under the sanitizers, with no report.

#include "panel/panel_texts.h"
#include "program/program_start.h"
#include "support/widget_panel.h"

#include <QApplication>
#include <QTest>

#include <cstdlib>
#include <iostream>

namespace {

TProgramForms* forms = nullptr;

// What a session does before it ends: a render through the panel's handlers,
// and the mouse, the wheel and the keys on the picture and the panel, so that Qt
// makes what it makes for them only when first used.
bool UseTheProgram()
{
    TGivenTexts texts;
    const TPanelTexts defaults;
    for (const TPanelField& field : kPanelFields)
        texts.*field.Given = defaults.*field.Text;
    if (!ApplyPanelTexts(texts).empty())
        return false;
    const TPanelRunResult run = RunPanel(false, nullptr);
    if (!run.FaultMessage.empty() || run.FramesShown == 0)
        return false;
    QWidget* picture = Draw3D->Image->Handle();
    if (!QTest::qWaitForWindowExposed(picture))
        return false;
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(picture, QPoint(140, 120));
    QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, QPoint(140, 120));
    QTest::keyClick(picture, Qt::Key_Left);
    QTest::keyClick(Control_Panel->SpinEditAlfa->Handle(), Qt::Key_Up);
    QApplication::processEvents();
    return true;
}

}  // namespace

int main()
{
    forms = new TProgramForms();
    std::atexit([] {
        delete forms;
        forms = nullptr;
    });
    if (!UseTheProgram()) {
        std::cerr << "the program did not render and take input as it does\n";
        return 1;
    }
    return 0;  // the forms go in the exit handler
}
