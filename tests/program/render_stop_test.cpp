// Long renders as the user meets them: after half a second the status line tells
// how far the render has come, Esc or the Stop button ends it, the picture from
// before it stays, and the panel goes on working.

#include "run/stop_request.h"
#include "support/program_fixture.h"
#include "support/render_test_support.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <optional>

namespace {

using TClock = std::chrono::steady_clock;

// Steps 2^31 - 1 times exactly at every corner: hours for a whole render.
const char* const kEndlessZ = "(1+r/100000000000)^2147483647";
const char* const kDefaultZ = "2*sin(s)";

// How the user ends the render.
enum class TStopBy { Escape, StopButton };

// The Stop button shown over Start while a render runs, if any.
QPushButton* StopButton()
{
    for (QPushButton* button : Control_Panel->Handle()->findChildren<QPushButton*>()) {
        if (button->text() == "Stop" && button->isVisible())
            return button;
    }
    return nullptr;
}

}  // namespace

class RenderStopTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;

    void StepAlfa(Qt::Key key) { QTest::keyClick(Control_Panel->SpinEditAlfa->Handle(), key); }

    // Runs the command (a spin step or Start) with the endless z, and ends it by
    // stopBy after runFor; returns how long the render took to end after the stop.
    std::chrono::milliseconds StopAfter(bool animate, TStopBy stopBy, std::chrono::milliseconds runFor,
                                        std::string& progressSeen)
    {
        std::optional<TClock::time_point> stoppedAt;
        QTimer::singleShot(runFor, [&] {
            progressSeen = Control_Panel->StatusLine->Caption();
            stoppedAt = TClock::now();
            if (stopBy == TStopBy::Escape) {
                QTest::keyClick(Control_Panel->Handle(), Qt::Key_Escape);
                return;
            }
            QPushButton* stop = StopButton();
            QVERIFY(stop != nullptr);
            QTest::mouseClick(stop, Qt::LeftButton);
        });
        Control_Panel->EditRovZ->SetText(kEndlessZ);
        if (animate)
            QTest::mouseClick(Control_Panel->Start_Button->Handle(), Qt::LeftButton);
        else
            StepAlfa(Qt::Key_Up);
        const TClock::time_point ended = TClock::now();
        Control_Panel->EditRovZ->SetText(kDefaultZ);
        if (!stoppedAt)
            return std::chrono::milliseconds::max();
        return std::chrono::duration_cast<std::chrono::milliseconds>(ended - *stoppedAt);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(program_.StartShown());
        program_.CountRepaints();
    }

    void init() { program_.ForgetRecords(); }

    void aLongRenderShowsItsProgressAndStops_data()
    {
        QTest::addColumn<bool>("animate");
        QTest::addColumn<int>("stopBy");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<QString>("status");
        const QString before = ": the picture shown is from before it.";
        const QString lastFrame = ": the picture shown is the last frame before it.";
        QTest::newRow("render, Esc") << false << int(TStopBy::Escape)
                                     << "Rendering: 0 of about 81 bands sampled (0%). Esc or Stop ends it."
                                     << "Render stopped" + before;
        QTest::newRow("render, Stop") << false << int(TStopBy::StopButton)
                                      << "Rendering: 0 of about 81 bands sampled (0%). Esc or Stop ends it."
                                      << "Render stopped" + before;
        QTest::newRow("Start, Esc") << true << int(TStopBy::Escape)
                                    << "Start: 0 of about 81 bands sampled (0%). Esc or Stop ends it."
                                    << "Render stopped" + lastFrame;
        QTest::newRow("Start, Stop") << true << int(TStopBy::StopButton)
                                     << "Start: 0 of about 81 bands sampled (0%). Esc or Stop ends it."
                                     << "Render stopped" + lastFrame;
    }

    // The render is stopped within 0.2 s of the key; the frame buffer and the screen
    // keep the picture from before it; no box, no frame, no Stop button left.
    void aLongRenderShowsItsProgressAndStops()
    {
        QFETCH(bool, animate);
        QFETCH(int, stopBy);
        QFETCH(QString, progress);
        QFETCH(QString, status);
        StepAlfa(Qt::Key_Down);
        const Pixels before = PixelsOf(Draw3D->Frame());
        program_.repaints = 0;
        std::string progressSeen;
        const std::chrono::milliseconds afterStop =
            StopAfter(animate, static_cast<TStopBy>(stopBy), std::chrono::milliseconds(700), progressSeen);
        QVERIFY2(afterStop < std::chrono::milliseconds(200), std::to_string(afterStop.count()).c_str());
        QCOMPARE(QString::fromStdString(progressSeen), progress);
        QCOMPARE(QString::fromStdString(Control_Panel->StatusLine->Caption()), status);
        QCOMPARE(Control_Panel->RenderStatus, std::string());
        QVERIFY(program_.faultMessages.empty());
        QCOMPARE(program_.repaints, 0);
        QVERIFY(PixelsOf(Draw3D->Frame()) == before);
        QVERIFY(PixelsOf(Draw3D->Image->Handle()->grab().toImage()) == before);
        QVERIFY(StopButton() == nullptr);
        QVERIFY(!StopRequested());
    }

    // A render that faulted left the frame buffer as far as it got, the screen showing
    // the picture before it; a long render stopped after it puts back that frame
    // buffer, not the picture the screen showed.
    void aStopAfterAFaultPutsBackTheFrameBufferTheFaultLeft()
    {
        StepAlfa(Qt::Key_Down);
        const Pixels shown = PixelsOf(Draw3D->Frame());
        Control_Panel->EditRovZ->SetText("EXP(R*300)");  // overflows part way
        StepAlfa(Qt::Key_Up);
        Control_Panel->EditRovZ->SetText(kDefaultZ);
        QCOMPARE(program_.faultMessages.size(), std::size_t{1});
        const Pixels faulted = PixelsOf(Draw3D->Frame());
        QVERIFY(faulted != shown);

        std::string progressSeen;
        StopAfter(false, TStopBy::Escape, std::chrono::milliseconds(700), progressSeen);
        QVERIFY(PixelsOf(Draw3D->Frame()) == faulted);
        program_.faultMessages.clear();
        StepAlfa(Qt::Key_Down);
    }

    // After a stop the panel works as before: the next render draws the same
    // picture as one that no stop preceded, and says nothing.
    void aStoppedRenderLeavesThePanelUsable()
    {
        StepAlfa(Qt::Key_Down);
        StepAlfa(Qt::Key_Up);
        const Pixels unstopped = PixelsOf(Draw3D->Frame());
        std::string progressSeen;
        StopAfter(false, TStopBy::Escape, std::chrono::milliseconds(600), progressSeen);
        program_.repaints = 0;
        StepAlfa(Qt::Key_Down);
        QCOMPARE(program_.repaints, 1);
        QCOMPARE(Control_Panel->StatusLine->Caption(), std::string());
        QVERIFY(PixelsOf(Draw3D->Frame()) == unstopped);
        QVERIFY(program_.faultMessages.empty());
    }

    // Input other than the stop, made while a long render runs, waits for it and is
    // then handled in order: here a step of the other angle, a render of its own.
    void inputDuringALongRenderWaitsItsTurn()
    {
        int betaRenders = 0;
        auto* panel = Control_Panel;
        panel->SpinEditBeta->OnChange = [&](TObject* sender) {
            ++betaRenders;
            panel->Plocha(sender);
        };
        QTimer::singleShot(600, [&] {
            QTest::keyClick(panel->SpinEditBeta->Handle(), Qt::Key_Up);
            QCOMPARE(betaRenders, 0);
        });
        std::string progressSeen;
        StopAfter(false, TStopBy::Escape, std::chrono::milliseconds(700), progressSeen);
        QCOMPARE(betaRenders, 0);
        QTRY_COMPARE(betaRenders, 1);
        QCOMPARE(Control_Panel->StatusLine->Caption(), std::string());
        panel->SpinEditBeta->OnChange = [panel](TObject* sender) { panel->Plocha(sender); };
        panel->SpinEditBeta->SetValue(25);
    }
};

QTEST_MAIN(RenderStopTest)
#include "render_stop_test.moc"
