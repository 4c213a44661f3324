// Start-up, the view window's placement, the fault guard and the main-window rule.

#include "support/program_fixture.h"

#include "numbers/float_fault.h"
#include "panel/fault_guard.h"
#include "platform/application_title.h"
#include "platform/dialogs.h"
#include "program/program_identity.h"

#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class StartupTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;

private slots:
    void initTestCase() { QVERIFY(program_.StartShown()); }

    void viewWindowIsPlacedAndIsTheMainWindow()
    {
        QCOMPARE(Application->MainForm(), static_cast<TForm*>(Draw3D));
        QCOMPARE(Draw3D->ClientWidth(), 600);
        QCOMPARE(Draw3D->ClientHeight(), 600);
        QCOMPARE(Draw3D->Left(), 280);
        QCOMPARE(Draw3D->Top(), 0);
        QCOMPARE(Draw3D->Caption(), std::string("Orvane"));
        QVERIFY(Draw3D->Visible());
        QCOMPARE(Draw3D->Frame().Width(), 600);
        QCOMPARE(Draw3D->Frame().Height(), 600);
        QCOMPARE(Draw3D->Image->Left(), 1);
        QCOMPARE(Draw3D->Image->Top(), 1);
        QCOMPARE(Draw3D->Image->Width(), 600);
        QCOMPARE(Draw3D->Panel->Width(), 600);
    }

    void panelAndFormulaFormAsDesigned()
    {
        QCOMPARE(Control_Panel->Caption(), std::string("Control Panel"));
        QCOMPARE(Control_Panel->Left(), 1);
        QCOMPARE(Control_Panel->Top(), 0);
        QCOMPARE(Control_Panel->Width(), 279);
        QCOMPARE(Control_Panel->Height(), 494);
        QVERIFY(Control_Panel->Visible());
        QVERIFY(!CalculForm->Visible());
        QVERIFY(!CalculForm->Enabled());
        QCOMPARE(Control_Panel->RenderState().Variables.ParamR, 0.0);
        QCOMPARE(Control_Panel->RenderState().Variables.ParamN, 0);
    }

    void nothingIsDrawnBeforeTheUserActs()
    {
        const TBitmap& frame = Draw3D->Frame();
        for (int y = 0; y < frame.Height(); ++y) {
            const std::uint8_t* row = frame.ScanLine(y);
            for (int x = 0; x < frame.Width(); ++x) {
                QCOMPARE(row[3 * x], std::uint8_t{230});
                QCOMPARE(row[3 * x + 1], std::uint8_t{255});
                QCOMPARE(row[3 * x + 2], std::uint8_t{255});
            }
        }
    }

    // The picture follows the window, scaled; the frame buffer stays as it is.
    void resizingTheWindowLeavesTheFrameBuffer()
    {
        Draw3D->SetClientWidth(400);
        QCOMPARE(Draw3D->Image->Width(), 400);
        QCOMPARE(Draw3D->Frame().Width(), 600);
        Draw3D->SetClientWidth(600);
        QCOMPARE(Draw3D->Image->Width(), 600);
    }

    // A handler that faults half-way keeps what it did, the box shows the message
    // with a full stop, and the next event is handled as usual.
    void faultEndsTheHandlerAndTheProgramGoesOn()
    {
        int stepsDone = 0;
        static volatile double zero = 0.0;
        auto& button = *new TButton(Control_Panel);
        button.SetBounds(200, 400, 40, 20);
        button.Show();
        button.OnClick = [&](TObject*) {
            ++stepsDone;
            long double quotient = 1.0L / zero;
            CheckFault(quotient);
            ++stepsDone;
        };
        program_.faultMessages.clear();
        QTest::mouseClick(button.Handle(), Qt::LeftButton);
        QCOMPARE(stepsDone, 1);
        QCOMPARE(program_.faultMessages, std::vector<std::string>{"Floating point division by zero."});

        button.OnClick = [&](TObject*) { stepsDone = 10; };
        QTest::mouseClick(button.Handle(), Qt::LeftButton);
        QCOMPARE(stepsDone, 10);
        button.OnClick = nullptr;
        button.Hide();
        QCOMPARE(program_.faultMessages.size(), size_t{1});
    }

    // The fault box and the warning box are titled with the application's title,
    // the picture window's caption, not the executable's name.
    void messageBoxesAreTitledWithTheApplicationsTitle()
    {
        Application->SetIdentity(OrvaneIdentity());
        std::vector<std::string> titles;
        TSeamsScope box(
            TSeams{.ShowFault = [&](const std::string& title, const std::string&) { titles.push_back(title); }});
        static volatile double zero = 0.0;
        InvokeHandler(
            [](TObject*) {
                long double quotient = 1.0L / zero;
                CheckFault(quotient);
            },
            nullptr);
        QCOMPARE(titles, std::vector<std::string>{"Orvane"});
        QCOMPARE(ApplicationTitle(), std::string("Orvane"));
    }

    void messageKeepsAnExistingFullStop()
    {
        QCOMPARE(WithFullStop("Done."), std::string("Done."));
        QCOMPARE(WithFullStop("Floating point overflow"), std::string("Floating point overflow."));
    }

    // A modal box that no test expects fails the test instead of blocking it: the
    // seams answer at once ("cancel"), and a real modal window is closed.
    void unexpectedModalBoxesAreCaughtNotWaitedFor()
    {
        std::vector<std::string> caught;
        program_.onUnexpectedBox = [&](const std::string& what) { caught.push_back(what); };
        ShowWarning("a warning");
        const std::string saveAnswer = AskSaveFileName("Save Picture As", "surface.png", {});
        const std::string openAnswer = AskOpenFileName("Open Surface", {});
        QMessageBox box(QMessageBox::Warning, "A real box", "text", QMessageBox::Ok, Control_Panel->Handle());
        QTimer::singleShot(5000, &box, [&box] { box.done(QMessageBox::Ok); });  // should the watchdog fail
        const int answer = box.exec();
        program_.onUnexpectedBox = ModalWatchdog::FailRunningTest;
        program_.unexpectedBoxes.clear();
        QCOMPARE(saveAnswer, std::string());
        QCOMPARE(openAnswer, std::string());
        QVERIFY(answer != QMessageBox::Ok);  // closed by the watchdog, not by the safety timer
        QCOMPARE(caught, (std::vector<std::string>{"warning box: a warning", "save dialog: Save Picture As",
                                                   "open dialog: Open Surface", "window: A real box"}));
    }

    // Last: closing the panel only hides it; closing the view window ends the loop.
    void closingThePanelHidesItClosingTheViewEnds()
    {
        bool panelHiddenWhileRunning = false;
        bool viewStillShown = false;
        bool timedOut = false;
        QTimer::singleShot(0, [&] {
            Control_Panel->Close();
            panelHiddenWhileRunning = !Control_Panel->Visible();
            viewStillShown = Draw3D->Visible();
            Draw3D->Close();
        });
        QTimer::singleShot(10000, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        Application->Run();
        QVERIFY(!timedOut);
        QVERIFY(panelHiddenWhileRunning);
        QVERIFY(viewStillShown);
        QVERIFY(Application->Forms().empty());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
