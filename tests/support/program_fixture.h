#pragma once
// Starts the program's forms as main() does, for widget tests, under the modal
// watchdog's seams, so that no test can block.

#include "platform/application.h"
#include "platform/fault_report.h"
#include "program/ControlPanel.h"
#include "program/Graph3d.h"
#include "program/calcul_form.h"
#include "program/program_start.h"
#include "support/modal_watchdog.h"

#include <QtTest>

#include <optional>
#include <string>

struct ProgramFixture : ModalWatchdog {
    // surfaceFile: what the command line names ("" none).
    void Start(const std::string& surfaceFile = "")
    {
        ModalWatchdog::Start();
        forms_.emplace(surfaceFile);
    }

    // Start, then waits until both windows are on the screen: false if either
    // never shows. QVERIFY(program_.StartShown()) in initTestCase.
    [[nodiscard]] bool StartShown(const std::string& surfaceFile = "")
    {
        Start(surfaceFile);
        return QTest::qWaitForWindowExposed(Draw3D->Handle()) && QTest::qWaitForWindowExposed(Control_Panel->Handle());
    }

    // The picture's repaints, counted once CountRepaints has run.
    int repaints = 0;
    void CountRepaints()
    {
        Draw3D->Image->OnRepainted = [this] { ++repaints; };
    }
    // Forgets the faults, pauses and repaints seen so far: each test starts afresh.
    void ForgetRecords()
    {
        faultMessages.clear();
        pauses.clear();
        repaints = 0;
    }

private:
    // The forms are Qt widgets: they go while the test's QApplication still
    // exists, and before the watchdog's seams.
    std::optional<TProgramForms> forms_;
};
