// Exit and the main window's minimising: they end or hide the whole program, so
// they run in a process of their own.

#include "support/program_fixture.h"

#include <QTimer>
#include <QtTest>

class ExitTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;

private slots:
    void initTestCase() { QVERIFY(program_.StartShown()); }

    void minimisingTheViewWindowMinimisesThePanelToo()
    {
        Draw3D->Handle()->showMinimized();
        QTRY_VERIFY(Control_Panel->Handle()->isMinimized());
        Draw3D->Handle()->showNormal();
        QTRY_VERIFY(!Control_Panel->Handle()->isMinimized());
        // Minimising the panel leaves the view window alone.
        Control_Panel->Handle()->showMinimized();
        QTRY_VERIFY(Control_Panel->Handle()->isMinimized());
        QVERIFY(!Draw3D->Handle()->isMinimized());
        Control_Panel->Handle()->showNormal();
    }

    // Exit hides the view window and ends the loop; input already waiting is not
    // handled any more.
    void exitEndsTheProgramWithoutFurtherHandlers()
    {
        int rendersAfterExit = 0;
        bool viewHidden = false;
        bool timedOut = false;
        Control_Panel->SpinEditAlfa->OnChange = [&](TObject*) { ++rendersAfterExit; };
        QTimer::singleShot(0, [&] {
            QTest::mouseClick(Control_Panel->Exit_Button->Handle(), Qt::LeftButton);
            viewHidden = !Draw3D->Visible();
            QCoreApplication::postEvent(Control_Panel->SpinEditAlfa->Handle(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
        });
        QTimer::singleShot(10000, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        Application->Run();
        QVERIFY(!timedOut);
        QVERIFY(viewHidden);
        QCOMPARE(rendersAfterExit, 0);
    }
};

QTEST_MAIN(ExitTest)
#include "exit_test.moc"
