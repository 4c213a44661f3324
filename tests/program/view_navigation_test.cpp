// The view by hand through real events on the picture: a drag turns, a
// Ctrl+drag pans, the wheel zooms, the keys turn and zoom, the View menu goes
// to standard views and back; every view drawn is the picture the panel's
// texts give orvane-render's panel, and Back gives the very picture again.

#include "panel/headless_panel.h"
#include "panel/surface_file.h"
#include "platform/seams.h"
#include "support/menu_input.h"
#include "support/program_fixture.h"

#include <QBackingStore>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <cstdint>
#include <optional>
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
