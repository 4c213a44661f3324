// The control panel's own commands: its menu bar, Enter in its edits, the busy
// cursor while it draws, and Ctrl+Q, through real clicks and keys.

#include "support/dialogs_fixture.h"
#include "support/menu_input.h"
#include "support/widget_input.h"

#include <QMenuBar>
#include <QtTest>

// Sends real clicks and keys to the panel's widgets and judges the outcome by the repaint count,
// the fault messages that program_ collects and the state of the controls. Typing into a spin edit
// can draw as well, so the tests of Enter zero the count right before the key. Qt runs the slots
// in the order they are declared, so the test that ends the program has to stay at the end.
class ControlPanelCommandsTest : public DialogsFixture {
    Q_OBJECT

private slots:
    // The menu bar stands above the client area; the controls keep their places in it.
    void menuBarStandsAboveTheClientArea()
    {
        QMenuBar* bar = PanelMenuBar();
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(Control_Panel->Width(), 279);
        QCOMPARE(Control_Panel->Height(), 494);
        // The bar takes its height from the client area, not from the window: a bar of 22 pixels
        // would leave 472 of the 494.
        QCOMPARE(Control_Panel->ClientHeight(), 494 - bar->height());
        QCOMPARE(Control_Panel->Start_Button->Handle()->mapTo(Control_Panel->Handle(), QPoint(0, 0)),
                 QPoint(135, 196 + bar->height()));
        QCOMPARE(Control_Panel->Start_Button->Top(), 196);
    }

    // Enter draws: first what leaving the edit does, then the full render.
    void enterInAnEditDraws_data()
    {
        QTest::addColumn<TControl*>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("y2Seen");
        // With a square view y2 is y1 plus the width of the x range: -5 + (10 + 10) = 15, and in
        // the next row -10 + (30 + 10) = 30. Each row therefore needs the default limits back; y1
        // left at -5 would give 35.
        QTest::newRow("EditY1 derives y2 first") << static_cast<TControl*>(Control_Panel->EditY1) << "-5"
                                                 << "15.00";
        QTest::newRow("EditX2 derives y2 first") << static_cast<TControl*>(Control_Panel->EditX2) << "30"
                                                 << "30.00";
        QTest::newRow("a formula") << static_cast<TControl*>(Control_Panel->EditRovZ) << "3*sin(s)"
                                   << "";
        QTest::newRow("the distance") << static_cast<TControl*>(Control_Panel->EditD) << "50"
                                      << "";
    }

    void enterInAnEditDraws()
    {
        QFETCH(TControl*, edit);
        QFETCH(QString, typed);
        QFETCH(QString, y2Seen);
        Activate(Control_Panel);
        TypeInto(edit->Handle(), typed);
        program_.repaints = 0;
        QTest::keyClick(edit->Handle(), Qt::Key_Return);
        QCOMPARE(program_.repaints, 1);
        if (!y2Seen.isEmpty())
            QCOMPARE(Control_Panel->RenderState().View.Y2, y2Seen.toDouble());
        QCOMPARE(QApplication::focusWidget(), edit->Handle());  // Enter does not move the focus
        QVERIFY(program_.faultMessages.empty());
    }

    void enterInASpinEditDrawsOnce()
    {
        Activate(Control_Panel);
        TypeInto(Control_Panel->SpinEditAlfa->Handle(), "120");
        program_.repaints = 0;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(Control_Panel->SpinEditAlfa->Text(), std::string("90"));
        // Bringing 120 into range and drawing make one repaint together; the second Enter draws
        // again although the value stays 90.
        QCOMPARE(program_.repaints, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(program_.repaints, 2);
    }

    // The busy cursor shows while a render or the animation runs, and goes after, fault or not.
    void busyCursorWhileDrawing_data()
    {
        QTest::addColumn<bool>("animate");
        QTest::addColumn<QString>("x1");
        QTest::addColumn<bool>("faults");
        QTest::newRow("render") << false << "-10" << false;
        QTest::newRow("animation") << true << "-10" << false;
        QTest::newRow("render ended by a fault") << false << "1e39" << true;
    }

    void busyCursorWhileDrawing()
    {
        QFETCH(bool, animate);
        QFETCH(QString, x1);
        QFETCH(bool, faults);
        Control_Panel->EditX1->SetText(x1.toStdString());
        // One frame without the wait cursor turns this false for good; a run without frames leaves
        // it true.
        bool busyAtEveryFrame = true;
        Draw3D->Image->OnRepainted = [&] {
            busyAtEveryFrame &=
                QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        };
        // The checks below follow at once, so the drawing has to run to its end inside this click.
        QTest::mouseClick(animate ? Control_Panel->Start_Button->Handle() : Control_Panel->SpinEditAlfa->Handle(),
                          Qt::LeftButton, {},
                          animate ? QPoint(5, 5) : SpinButtonCentre(Control_Panel->SpinEditAlfa, QStyle::SC_SpinBoxUp));
        QVERIFY(busyAtEveryFrame);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(program_.faultMessages.size(), size_t{faults ? 1u : 0u});
        program_.CountRepaints();
    }

    // Last: Ctrl+Q ends the program as Exit does.
    void quitEndsTheProgram()
    {
        bool timedOut = false;
        // Run() blocks, so the key is queued beforehand and sent once the event loop turns.
        QTimer::singleShot(0, [&] {
            Activate(Control_Panel);
            QTest::keyClick(Control_Panel->Handle(), Qt::Key_Q, Qt::ControlModifier);
        });
        // If Ctrl+Q did nothing, Run() would not return; this ends it and marks the test as
        // failed.
        QTimer::singleShot(10000, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        Application->Run();
        QVERIFY(!timedOut);
    }
};

QTEST_MAIN(ControlPanelCommandsTest)
#include "control_panel_commands_test.moc"
