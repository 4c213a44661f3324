// The view by hand through real events on the picture: a drag turns, a
// Ctrl+drag pans, the wheel zooms, the keys turn and zoom, the View menu goes
// to standard views and back; every view drawn is the picture the panel's
// texts give orvane-render's panel, and Back gives the very picture again.

#include "panel/headless_panel.h"
#include "panel/surface_file.h"
#include "platform/seams.h"
#include "support/menu_input.h"
#include "support/program_fixture.h"
#include "support/widget_input.h"

#include <QBackingStore>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> PixelsOf(const TBitmap& frame)
{
    return std::vector<std::uint8_t>(frame.Bits(), frame.Bits() + frame.BytesPerLine() * frame.Height());
}

// The picture the command-line renderer's panel draws from texts.
std::vector<std::uint8_t> HeadlessPicture(const TPanelTexts& texts)
{
    THeadlessPanel panel;
    TGivenTexts given;
    for (const TPanelField& field : kPanelFields)
        given.*field.Given = texts.*field.Text;
    panel.Apply(given);
    panel.Run(false, nullptr);
    return PixelsOf(panel.Frame());
}

QWidget* Picture() { return Draw3D->Image->Handle(); }

void Wheel(QPoint at, int eighths, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent wheel(at, Picture()->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Picture(), &wheel);
}

// Where the picture's pixels on the screen differ from the frame buffer's: the
// count of such pixels in the part of the picture that the window shows, as the
// window's backing store holds them.
int PixelsOffScreen()
{
    QWidget* view = Picture();
    const auto* screen = dynamic_cast<const QImage*>(view->window()->backingStore()->paintDevice());
    if (screen == nullptr)
        return -1;
    const QPoint origin = view->mapTo(view->window(), QPoint(0, 0));
    const TBitmap& frame = Draw3D->Frame();
    const QRect shown = view->visibleRegion().boundingRect() & QRect(0, 0, frame.Width(), frame.Height());
    int differing = 0;
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        const std::uint8_t* row = frame.ScanLine(y);
        for (int x = shown.left(); x <= shown.right(); ++x) {
            const std::uint8_t* pixel = row + 3 * x;
            if (screen->pixel(origin + QPoint(x, y)) != qRgb(pixel[2], pixel[1], pixel[0]))
                ++differing;
        }
    }
    return differing;
}

void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mousePress(Picture(), Qt::LeftButton, modifiers, from);
    QTest::mouseMove(Picture(), to);
    QCoreApplication::processEvents();
    QTest::mouseRelease(Picture(), Qt::LeftButton, modifiers, to);
}

}  // namespace

class ViewNavigationTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;

    std::string Alfa() const { return Control_Panel->SpinEditAlfa->Text(); }
    std::string Beta() const { return Control_Panel->SpinEditBeta->Text(); }

private slots:
    void initTestCase()
    {
        QVERIFY(program_.StartShown());
        // The first start tells how to draw until something is drawn.
        QVERIFY(Control_Panel->StatusLine->Caption().find("click Start") != std::string::npos);
        program_.CountRepaints();
    }

    void init()
    {
        Control_Panel->SetPanelTexts(TPanelTexts{});
        Control_Panel->Plocha(nullptr);
        program_.ForgetRecords();
    }

    void dragTurnsAndDrawsWhatTheTextsGive()
    {
        Drag({300, 300}, {200, 330});
        QCOMPARE(Alfa(), std::string("60"));
        QCOMPARE(Beta(), std::string("34"));
        QVERIFY(program_.repaints >= 1);
        QVERIFY(program_.faultMessages.empty());
        QVERIFY(PixelsOf(Draw3D->Frame()) == HeadlessPicture(Control_Panel->PanelTexts()));
        QCOMPARE(Picture()->cursor().shape(), Qt::OpenHandCursor);
    }

    // Moves the window system delivers during a render leave only the latest;
    // the release draws it.
    void movesDuringARenderLeaveOnlyTheLatest()
    {
        QTest::mousePress(Picture(), Qt::LeftButton, {}, {300, 300});
        for (int x = 299; x >= 100; --x)
            QTest::mouseMove(Picture(), {x, 300});
        QTest::mouseRelease(Picture(), Qt::LeftButton, {}, {100, 300});
        QCOMPARE(program_.repaints, 1);
        QCOMPARE(Alfa(), std::string("90"));
        QCoreApplication::processEvents();
        QCOMPARE(program_.repaints, 1);
    }

    void shiftDragSnapsToTheStep()
    {
        Drag({300, 300}, {290, 310}, Qt::ShiftModifier);
        QCOMPARE(Alfa(), std::string("35"));
        QCOMPARE(Beta(), std::string("30"));
    }

    void dragPastHalfATurnNeverStopsOnAFault()
    {
        Drag({300, 300}, {0, 300});    // 30 + 90
        Drag({300, 300}, {100, 300});  // 120 + 60 = 180: passed over
        QCOMPARE(Alfa(), std::string("181"));
        QVERIFY(program_.faultMessages.empty());
    }

    void ctrlDragPansTheWorldWindow()
    {
        Drag({300, 300}, {330, 255}, Qt::ControlModifier);
        const TPanelTexts texts = Control_Panel->PanelTexts();
        QCOMPARE(texts.X1, std::string("-11"));
        QCOMPARE(texts.X2, std::string("9"));
        QCOMPARE(texts.Y1, std::string("-11.5"));
        QCOMPARE(texts.Y2, std::string("8.50"));
        QVERIFY(PixelsOf(Draw3D->Frame()) == HeadlessPicture(texts));
    }

    void wheelZoomsAboutThePointerAndCtrlWheelMovesTheEye()
    {
        Wheel({0, 0}, 120, {});
        TPanelTexts texts = Control_Panel->PanelTexts();
        QCOMPARE(texts.X1, std::string("-10"));
        QCOMPARE(texts.X2, std::string("8.18"));
        QCOMPARE(texts.Y1, std::string("-8.18"));
        QCOMPARE(texts.Y2, std::string("10.00"));
        QCOMPARE(program_.repaints, 1);
        Wheel({300, 300}, 120, Qt::ControlModifier);
        QCOMPARE(Control_Panel->EditD->Text(), std::string("36.4"));
        QCOMPARE(program_.repaints, 2);
        QVERIFY(PixelsOf(Draw3D->Frame()) == HeadlessPicture(Control_Panel->PanelTexts()));
    }

    // A render repaints only around the figures before and after it: the screen
    // still shows every pixel of the frame buffer as the figure grows, shrinks and
    // moves, the axis rod's end included.
    void theScreenFollowsTheFigureWhereverItGoes()
    {
        QCOMPARE(PixelsOffScreen(), 0);
        for (int notches : {2, -1, -3, 1}) {
            Wheel({450, 150}, 120 * notches, {});
            QCOMPARE(PixelsOffScreen(), 0);
        }
        Drag({300, 300}, {330, 255}, Qt::ControlModifier);
        QCOMPARE(PixelsOffScreen(), 0);
        Drag({300, 300}, {100, 500});
        QCOMPARE(PixelsOffScreen(), 0);
        QVERIFY(program_.faultMessages.empty());
    }

    void keysOnTheFocusedPicture()
    {
        Draw3D->Handle()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Draw3D->Handle()));
        QTest::mouseClick(Picture(), Qt::LeftButton, {}, {300, 300});
        QCOMPARE(QApplication::focusWidget(), Picture());
        QTest::keyClick(Picture(), Qt::Key_Left);
        QCOMPARE(Alfa(), std::string("35"));
        QTest::keyClick(Picture(), Qt::Key_Down);
        QCOMPARE(Beta(), std::string("30"));
        QTest::keyClick(Picture(), Qt::Key_Plus);
        QCOMPARE(Control_Panel->EditX1->Text(), std::string("-9.09"));
        QTest::keyClick(Picture(), Qt::Key_Home);
        QCOMPARE(Control_Panel->PanelTexts(), TPanelTexts{});
        // The tooltip tells the keys.
        QVERIFY(Draw3D->Image->Hint().find("Home") != std::string::npos);
    }

    void viewMenuGoesToStandardViews()
    {
        ClickMenuItem("&View", "Top");
        QCOMPARE(Alfa(), std::string("270"));
        QCOMPARE(Beta(), std::string("90"));
        ClickMenuItem("&View", "Side");
        QCOMPARE(Alfa(), std::string("0"));
        QCOMPARE(Beta(), std::string("0"));
        QVERIFY(program_.faultMessages.empty());
        ClickMenuItem("&View", "&Reset View");
        QCOMPARE(Control_Panel->PanelTexts(), TPanelTexts{});
    }

    // A whole drag is one step; Back shows the very picture that was there.
    void backAndForwardGiveTheSamePictures()
    {
        const std::vector<std::uint8_t> before = PixelsOf(Draw3D->Frame());
        Drag({300, 300}, {250, 300});
        Drag({250, 300}, {150, 300});
        const std::vector<std::uint8_t> after = PixelsOf(Draw3D->Frame());
        QCOMPARE(Alfa(), std::string("75"));
        ClickMenuItem("&View", "&Back");
        QCOMPARE(Alfa(), std::string("45"));
        ClickMenuItem("&View", "&Back");
        QCOMPARE(Alfa(), std::string("30"));
        QVERIFY(PixelsOf(Draw3D->Frame()) == before);
        ClickMenuItem("&View", "&Forward");
        ClickMenuItem("&View", "&Forward");
        QVERIFY(PixelsOf(Draw3D->Frame()) == after);
    }

    // A fault during a drag is told once, and the drag is over.
    void faultDuringADragIsToldOnceAndEndsIt()
    {
        Control_Panel->EditR1->SetText("1e39");
        QTest::mousePress(Picture(), Qt::LeftButton, {}, {300, 300});
        for (int x = 290; x >= 200; x -= 10) {
            QTest::mouseMove(Picture(), {x, 300});
            QCoreApplication::processEvents();
        }
        QTest::mouseRelease(Picture(), Qt::LeftButton, {}, {200, 300});
        QCOMPARE(program_.faultMessages, std::vector<std::string>{"Floating point overflow."});
        QVERIFY(!Draw3D->Image->Dragging());
        Control_Panel->EditR1->SetText("-3.14");
    }

    // A view reached by dragging, saved as a surface file, is drawn by the
    // command-line renderer's panel byte for byte as the window shows it.
    void draggedViewSavedDrawsTheSamePicture()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::string path = folder.filePath("dragged.orvane").toStdString();
        TSeamsScope dialog(TSeams{.AskSaveFileName = [&](const std::string&, const std::string&,
                                                         const std::vector<std::string>&) { return path; }});
        Drag({300, 300}, {120, 420});
        ClickMenuItem("&File", "Save Sur&face As...");
        const TSurfaceFile file = ReadSurfaceFile(path);
        QCOMPARE(file.Error, std::string());
        THeadlessPanel renderer;
        renderer.Apply(file.Texts);
        renderer.Run(false, nullptr);
        QVERIFY(PixelsOf(renderer.Frame()) == PixelsOf(Draw3D->Frame()));
    }

    // An angle a drag wrote outside 0 to 90 is the program's: clicking into its
    // spin edit and out again keeps it (and so the picture); a typed one is still
    // brought into range as always.
    void anAngleADragWroteStaysWhenTheFocusLeaves()
    {
        Drag({100, 300}, {483, 300});  // 115 degrees to the right: 30 - 115 wraps to 275
        QCOMPARE(Alfa(), std::string("275"));
        const std::vector<std::uint8_t> dragged = PixelsOf(Draw3D->Frame());
        // Focus moves, and leaves, only in the active window: the panel, made so
        // anew (a menu closed before may still count as active).
        for (QWidget* window : {Draw3D->Handle(), Control_Panel->Handle()}) {
            window->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), window);
        }
        program_.repaints = 0;
        auto* line = static_cast<QAbstractSpinBox*>(Control_Panel->SpinEditAlfa->Handle())->findChild<QLineEdit*>();
        QTest::mouseClick(line, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Alfa(), std::string("275"));
        QCOMPARE(program_.repaints, 0);
        QVERIFY(PixelsOf(Draw3D->Frame()) == dragged);
        // Typed, the same text is the user's and is brought into range.
        QTest::mouseClick(line, Qt::LeftButton);
        line->selectAll();
        QTest::keyClicks(line, "275");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Alfa(), std::string("90"));
    }

    // The arrows step on from where a hand left an angle, wrapping as a drag does;
    // within 0 to 90 they step as always.
    void arrowsStepOnFromAnAngleAHandWrote_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("stepped");
        QTest::newRow("275 up") << false << "275" << true << "280";
        QTest::newRow("275 down") << false << "275" << false << "270";
        QTest::newRow("355 up wraps to 0") << false << "355" << true << "0";
        QTest::newRow("95 down enters the range") << false << "95" << false << "90";
        QTest::newRow("85 up stops at 90 as always") << false << "85" << true << "90";
        QTest::newRow("0 down stays as always") << false << "0" << false << "0";
        QTest::newRow("below: -30 down") << true << "-30" << false << "-35";
        QTest::newRow("below: -90 down stays") << true << "-90" << false << "-90";
        QTest::newRow("below: -5 up to 0") << true << "-5" << true << "0";
    }

    void arrowsStepOnFromAnAngleAHandWrote()
    {
        QFETCH(bool, vertical);
        QFETCH(QString, written);
        QFETCH(bool, up);
        QFETCH(QString, stepped);
        TPanelTexts texts;
        (vertical ? texts.Beta : texts.Alfa) = written.toStdString();
        Control_Panel->SetPanelTexts(texts);  // as a drag, a key or a view writes it
        TSpinEdit* spin = vertical ? Control_Panel->SpinEditBeta : Control_Panel->SpinEditAlfa;
        QTest::mouseClick(spin->Handle(), Qt::LeftButton, {},
                          SpinButtonCentre(spin, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown));
        QCOMPARE(QString::fromStdString(spin->Text()), stepped);
        QVERIFY(program_.faultMessages.empty());
    }

    // Panning writes the shortest texts within a tenth of a pixel of where the
    // pointer took the edges, drag after drag.
    void panningWritesShortEdges()
    {
        TPanelTexts texts;
        texts.X1 = "-7.3";
        texts.X2 = "9.1";
        texts.Y1 = "-6.2";
        texts.Y2 = "10.20";
        Control_Panel->SetPanelTexts(texts);
        for (int drag = 0; drag < 12; ++drag) {
            const TPanelTexts before = Control_Panel->PanelTexts();
            const double pixel = (std::stod(before.X2) - std::stod(before.X1)) / 600;
            const QPoint by(37 - 7 * drag, 23 - 3 * drag);
            Drag({300, 300}, QPoint(300, 300) + by, Qt::ControlModifier);
            const TPanelTexts after = Control_Panel->PanelTexts();
            const struct {
                const std::string& Text;
                double Ideal;
            } edges[] = {{after.X1, std::stod(before.X1) - by.x() * pixel},
                         {after.X2, std::stod(before.X2) - by.x() * pixel},
                         {after.Y1, std::stod(before.Y1) + by.y() * pixel}};
            for (const auto& edge : edges) {
                QVERIFY2(edge.Text.size() <= 7, edge.Text.c_str());
                QVERIFY2(std::fabs(std::stod(edge.Text) - edge.Ideal) <= 0.1 * pixel, edge.Text.c_str());
            }
        }
        QVERIFY(program_.faultMessages.empty());
    }

    // Ctrl+wheel stops the eye outside the surface, the default torus (within 6.33
    // of the origin) and its axis rod (to z = -7); a typed distance may be nearer,
    // and the wheel then moves it only away.
    void ctrlWheelStopsTheEyeOutsideTheSurface()
    {
        for (int notch = 0; notch < 40; ++notch)
            Wheel({300, 300}, 120, Qt::ControlModifier);
        const std::string stopped = Control_Panel->EditD->Text();
        QVERIFY2(std::stod(stopped) > 7.001, stopped.c_str());
        QVERIFY2(std::stod(stopped) < 8, stopped.c_str());
        program_.repaints = 0;
        Wheel({300, 300}, 120, Qt::ControlModifier);
        QCOMPARE(Control_Panel->EditD->Text(), stopped);
        QCOMPARE(program_.repaints, 0);
        TPanelTexts texts;
        texts.Dist = "3";
        Control_Panel->SetPanelTexts(texts);
        Wheel({300, 300}, 120, Qt::ControlModifier);
        QCOMPARE(Control_Panel->EditD->Text(), std::string("3"));
        Wheel({300, 300}, -120, Qt::ControlModifier);
        QCOMPARE(Control_Panel->EditD->Text(), std::string("3.3"));
        QVERIFY(program_.faultMessages.empty());
    }

    // The picture's keys need no click on it: they work while its window is
    // active, wherever the focus is in it.
    void keysWorkWhileThePictureWindowIsActive()
    {
        Draw3D->Handle()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Draw3D->Handle()));
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QTest::keyClick(Draw3D->Handle(), Qt::Key_Left);
        QCOMPARE(Alfa(), std::string("35"));
        QTest::keyClick(Draw3D->Handle(), Qt::Key_Home);
        QCOMPARE(Control_Panel->PanelTexts(), TPanelTexts{});
    }

    // A drag during Start's three-second hold ends the build-up at once and turns
    // the surface: the picture is the full render of the dragged angles.
    void aDragDuringStartsHoldEndsItAndTurns()
    {
        bool dragged = false;
        QTimer::singleShot(800, [&] {
            dragged = true;
            QTest::mousePress(Picture(), Qt::LeftButton, {}, {300, 300});
            QTest::mouseMove(Picture(), {200, 300});
            QTest::mouseRelease(Picture(), Qt::LeftButton, {}, {200, 300});
        });
        program_.PauseForReal(true);
        QTest::mouseClick(Control_Panel->Start_Button->Handle(), Qt::LeftButton);
        program_.PauseForReal(false);
        QVERIFY(dragged);
        QCOMPARE(Control_Panel->StatusLine->Caption(),
                 std::string("Render stopped: the picture shown is the last frame before it."));
        QCOMPARE(Alfa(), std::string("30"));
        QTRY_COMPARE(Alfa(), std::string("60"));
        QVERIFY(!Draw3D->Image->Dragging());
        QVERIFY(PixelsOf(Draw3D->Frame()) == HeadlessPicture(Control_Panel->PanelTexts()));
        QVERIFY(program_.faultMessages.empty());
    }

    // A long formula set from outside shows its start in the narrow edit.
    void longFormulaShowsItsStart()
    {
        TPanelTexts texts;
        texts.X = "(1.2+0.8*cos(s))*cos(r)*sqr(cos(s/2))+(1.2+0.8*cos(s))*sin(r)";
        Control_Panel->SetPanelTexts(texts);
        QCOMPARE(static_cast<QLineEdit*>(Control_Panel->EditRovX->Handle())->cursorPosition(), 0);
    }
};

QTEST_MAIN(ViewNavigationTest)
#include "view_navigation_test.moc"
