// The renders as the user starts them: a spin-edit step runs the full render and
// shows it with one repaint, Start runs the animation frame by frame, and input
// made meanwhile waits until the handler is done.

#include "support/program_fixture.h"
#include "support/render_test_support.h"

#include <QMouseEvent>
#include <QtTest>

#include <cstring>

namespace {

// Pixels that differ from the background.
int PaintedPixels(const TBitmap& frame)
{
    int painted = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        const std::uint8_t* row = frame.ScanLine(y);
        for (int x = 0; x < frame.Width(); ++x)
            painted += !(row[3 * x] == 230 && row[3 * x + 1] == 255 && row[3 * x + 2] == 255);
    }
    return painted;
}

void PostClick(QWidget* widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

}  // namespace

class RenderHandlersTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;

    void StepAlfa(Qt::Key key) { QTest::keyClick(Control_Panel->SpinEditAlfa->Handle(), key); }

private slots:
    void initTestCase()
    {
        QVERIFY(program_.StartShown());
        program_.CountRepaints();
    }

    void init() { program_.ForgetRecords(); }

    void spinStepRendersAndShowsThePictureOnce()
    {
        StepAlfa(Qt::Key_Up);
        StepAlfa(Qt::Key_Down);
        QCOMPARE(program_.repaints, 2);
        QVERIFY(program_.faultMessages.empty());
        QCOMPARE(Control_Panel->StatusLine->Caption(), std::string());
        QVERIFY(PaintedPixels(Draw3D->Frame()) > 30000);
        // The rod's pieces face the eye at the defaults and are lit: 61, 101, 110.
        // Its top stands above the surface, around row 210.
        const std::uint8_t* row = Draw3D->Frame().ScanLine(210);
        bool rodSeen = false;
        for (int x = 250; x < 350; ++x)
            rodSeen |= row[3 * x] == 110 && row[3 * x + 1] == 101 && row[3 * x + 2] == 61;
        QVERIFY(rodSeen);
    }

    void formulaErrorIsToldInTheStatusLine()
    {
        Control_Panel->EditRovZ->SetText("ln(s-4)");
        StepAlfa(Qt::Key_Up);
        Control_Panel->EditRovZ->SetText("2*sin(s)");
        QCOMPARE(program_.repaints, 1);
        QCOMPARE(Control_Panel->StatusLine->Caption(),
                 std::string(
                     "z(r,s): Záporný argument logaritmu (negative argument of the logarithm) at r = -3.14, s = 3.14"));
        StepAlfa(Qt::Key_Down);
        QCOMPARE(Control_Panel->StatusLine->Caption(), std::string());
    }

    // A fault ends the render with the message box and no repaint.
    void faultingRenderShowsTheMessageAndIsNotShown()
    {
        Control_Panel->EditR1->SetText("1e39");
        StepAlfa(Qt::Key_Up);
        Control_Panel->EditR1->SetText("-3.14");
        QCOMPARE(program_.faultMessages, std::vector<std::string>{"Floating point overflow."});
        QCOMPARE(program_.repaints, 0);
        QCOMPARE(Control_Panel->StatusLine->Caption(),
                 std::string("Floating point overflow ended the render: the picture shown is from before it."));
        StepAlfa(Qt::Key_Down);
        QCOMPARE(program_.repaints, 1);
        QCOMPARE(Control_Panel->StatusLine->Caption(), std::string());
        QCOMPARE(program_.faultMessages.size(), size_t{1});
    }

    void startShowsEveryFrameAndPausesOnceAfterTheFirst()
    {
        std::vector<int> repaintsAtPause;
        const TSeamsScope pauses(TSeams{.Sleep = [&](std::uint32_t milliseconds) {
            program_.pauses.push_back(milliseconds);
            repaintsAtPause.push_back(program_.repaints);
        }});
        QTest::mouseClick(Control_Panel->Start_Button->Handle(), Qt::LeftButton);
        QCOMPARE(program_.repaints, 81);
        QCOMPARE(program_.pauses, std::vector<std::uint32_t>{3000});
        QCOMPARE(repaintsAtPause, std::vector<int>{1});
        QVERIFY(program_.faultMessages.empty());
        QVERIFY(PaintedPixels(Draw3D->Frame()) > 30000);
        // A second run starts again from a cleared picture and gives the same frame.
        const Pixels firstRun = PixelsOf(Draw3D->Frame());
        QTest::mouseClick(Control_Panel->Start_Button->Handle(), Qt::LeftButton);
        QCOMPARE(program_.repaints, 162);
        QVERIFY(PixelsOf(Draw3D->Frame()) == firstRun);
    }

    // Limits that cannot move r up give the first band at once and say why.
    void startWithRThatCannotAdvanceStopsAfterTheFirstBand()
    {
        Control_Panel->EditR2->SetText("-3.14");
        QTest::mouseClick(Control_Panel->Start_Button->Handle(), Qt::LeftButton);
        Control_Panel->EditR2->SetText("3.14");
        QCOMPARE(program_.repaints, 1);
        QVERIFY(program_.pauses.empty());
        QVERIFY(QString::fromStdString(Control_Panel->StatusLine->Caption()).contains("r does not advance"));
    }

    // While the animation runs no other handler does; what the user did meanwhile
    // is handled afterwards, in order.
    void inputDuringTheAnimationWaitsItsTurn()
    {
        std::vector<std::string> handled;
        auto* panel = Control_Panel;
        panel->Start_Button->OnClick = [&](TObject* sender) {
            handled.push_back("start");
            if (handled.size() == 1) {
                PostClick(panel->Start_Button->Handle());
                QCoreApplication::postEvent(panel->SpinEditBeta->Handle(),
                                            new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
            }
            panel->Sroubuj(sender);
            handled.push_back("start done");
        };
        panel->SpinEditBeta->OnChange = [&](TObject* sender) {
            handled.push_back("beta");
            panel->Plocha(sender);
        };
        QTest::mouseClick(panel->Start_Button->Handle(), Qt::LeftButton);
        QCOMPARE(handled, (std::vector<std::string>{"start", "start done"}));
        QTRY_COMPARE(handled.size(), size_t{5});
        QCOMPARE(handled, (std::vector<std::string>{"start", "start done", "start", "start done", "beta"}));
        panel->Start_Button->OnClick = [panel](TObject* sender) { panel->Sroubuj(sender); };
        panel->SpinEditBeta->OnChange = [panel](TObject* sender) { panel->Plocha(sender); };
        panel->SpinEditBeta->SetValue(25);
    }
};

QTEST_MAIN(RenderHandlersTest)
#include "render_handlers_test.moc"
