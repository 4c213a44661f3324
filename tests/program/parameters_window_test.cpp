// The Parameters window through real events: a slider draws at once what the tool
// draws for that value, keys step by a hundredth of the range, a whole drag is one
// step of Back, Play runs t and Pause, Esc or a drag on the picture stop it, an
// empty range says why Play cannot run, and a fault ends Play with one report.

#include "support/program_fixture.h"
#include "support/render_test_support.h"

#include "panel/headless_panel.h"
#include "panel/surface_file.h"
#include "platform/seams.h"
#include "program/surface_commands.h"

#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

namespace {

TParametersForm& Window() { return *Control_Panel->Parameters; }
QSlider* SliderOf(int row) { return static_cast<QSlider*>(Window().Rows[row].Slider->Handle()); }

// The picture the tool draws for texts.
Pixels ToolPicture(const TPanelTexts& texts)
{
    THeadlessPanel panel;
    panel.Apply(AllGiven(texts));
    panel.Run(false, nullptr);
    return PixelsOf(panel.Frame());
}

const char* const kBreathingZ = "2*sin(s)*(1+t)";

}  // namespace

class ParametersWindowTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;

    static void ShowDrawn(const TPanelTexts& texts)
    {
        Control_Panel->SetPanelTexts(texts);
        Control_Panel->Plocha(nullptr);
    }

private slots:
    void initTestCase() { program_.Start(); }

    void init()
    {
        Window().Pause();
        TPanelTexts texts;
        texts.Z = kBreathingZ;
        ShowDrawn(texts);
        program_.ForgetRecords();
    }

    // The first drawn formula that reads t opens the window by itself.
    void opensWhenAFormulaFirstReadsAParameter() { QVERIFY(Window().Visible()); }

    // A key on the focused slider steps a hundredth of the range and draws at once,
    // exactly as the tool draws that value.
    void keysStepAHundredthAndDrawAtOnce()
    {
        QSlider* slider = SliderOf(0);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(Window().Rows[0].Value->Text(), std::string("0.01"));
        TPanelTexts expected = Control_Panel->PanelTexts();
        QCOMPARE(expected.T, std::string("0.01"));
        QVERIFY(PixelsOf(Draw3D->Frame()) == ToolPicture(expected));
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(Window().Rows[0].Value->Text(), std::string("1"));
    }

    // A whole drag of the slider is one step of Back.
    void aWholeDragIsOneStepOfBack()
    {
        QSlider* slider = SliderOf(0);
        const QPoint handle(4, slider->height() / 2);  // t at 0: the handle at the left end
        QTest::mousePress(slider, Qt::LeftButton, {}, handle);
        for (int x = handle.x() + 10; x <= slider->width() / 2; x += 10)
            QTest::mouseMove(slider, QPoint(x, handle.y()));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, handle.y()));
        const std::string dragged = Window().Rows[0].Value->Text();
        QVERIFY2(dragged != "0", dragged.c_str());
        QVERIFY(PixelsOf(Draw3D->Frame()) == ToolPicture(Control_Panel->PanelTexts()));
        Control_Panel->Navigation->Back();
        QCOMPARE(Window().Rows[0].Value->Text(), std::string("0"));
        Control_Panel->Navigation->Forward();
        QCOMPARE(Window().Rows[0].Value->Text(), dragged);
    }

    // Play runs t; Pause stops it where it is, the picture that of the value shown.
    void playRunsTAndPauseStopsIt()
    {
        QTest::mouseClick(Window().PlayButton->Handle(), Qt::LeftButton);
        QVERIFY(Window().Playing());
        QCOMPARE(Window().PlayButton->Caption(), std::string("Pause"));
        QTest::qWait(400);
        QTest::mouseClick(Window().PlayButton->Handle(), Qt::LeftButton);
        QVERIFY(!Window().Playing());
        const std::string stopped = Window().Rows[0].Value->Text();
        QVERIFY2(stopped != "0", stopped.c_str());
        QVERIFY(PixelsOf(Draw3D->Frame()) == ToolPicture(Control_Panel->PanelTexts()));
        QTest::qWait(100);
        QCOMPARE(Window().Rows[0].Value->Text(), stopped);
    }

    // Space on the picture plays and pauses; Esc, or a drag on the picture, pauses.
    void thePicturesKeysAndADragStopPlay()
    {
        QWidget* picture = Draw3D->Image->Handle();
        QTest::keyClick(picture, Qt::Key_Space);
        QVERIFY(Window().Playing());
        QTest::keyClick(picture, Qt::Key_Space);
        QVERIFY(!Window().Playing());
        QTest::keyClick(picture, Qt::Key_Space);
        QTest::keyClick(picture, Qt::Key_Escape);
        QVERIFY(!Window().Playing());
        QTest::keyClick(picture, Qt::Key_Space);
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(300, 300));
        QVERIFY(!Window().Playing());
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(300, 300));
    }

    // A range whose ends read alike: its slider is disabled, and Play says why.
    void anEmptyRangeCannotPlay()
    {
        TPanelTexts texts = Control_Panel->PanelTexts();
        texts.T1 = texts.T2 = "1";
        Control_Panel->SetPanelTexts(texts);
        QVERIFY(!Window().Rows[0].Slider->Enabled());
        QTest::mouseClick(Window().PlayButton->Handle(), Qt::LeftButton);
        QVERIFY(!Window().Playing());
        QCOMPARE(Window().Note->Caption(),
                 std::string("Play runs t over its range: give the range two different ends."));
        texts.T1 = "0";
        Control_Panel->SetPanelTexts(texts);
        QVERIFY(Window().Rows[0].Slider->Enabled());
    }

    // A surface with parameters survives Save Surface As and opening again, bit for bit.
    void parametersSurviveSavingAndOpening()
    {
        TPanelTexts texts = Control_Panel->PanelTexts();
        texts.T = "0.37";
        texts.T1 = "-1";
        texts.J = "2";
        texts.C2 = "4.5";
        ShowDrawn(texts);
        const Pixels drawn = PixelsOf(Draw3D->Frame());
        QTemporaryDir folder;
        const std::string path = folder.filePath("moving.orvane").toStdString();
        const TSeamsScope dialogs(TSeams{.AskSaveFileName = [&](const std::string&, const std::string&,
                                                                const std::vector<std::string>&) { return path; }});
        SaveSurfaceAs(Control_Panel->PanelTexts(), Control_Panel->RenderState().Picture, Control_Panel->Surface);
        ShowDrawn(TPanelTexts{});
        Control_Panel->OpenSurface(ReadSurfaceFile(path), path);
        QVERIFY(Control_Panel->PanelTexts() == texts);
        QCOMPARE(Window().Rows[0].Value->Text(), std::string("0.37"));
        QVERIFY(PixelsOf(Draw3D->Frame()) == drawn);
    }

    // A fault at some value of t ends Play, reported once.
    void aFaultEndsPlayWithOneReport()
    {
        TPanelTexts texts = Control_Panel->PanelTexts();
        texts.Z = "exp(2000*(t-0.5))/exp(2000*(t-0.5))";  // 1, until exp overflows from t = 0.86 on
        texts.T = "0.6";
        ShowDrawn(texts);
        program_.ForgetRecords();
        QTest::mouseClick(Window().PlayButton->Handle(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!Window().Playing(), 5000);
        QCOMPARE(program_.faultMessages.size(), std::size_t{1});
        QCOMPARE(program_.faultMessages.front(), std::string("Floating point overflow."));
        const std::string said = Control_Panel->StatusLine->Caption();
        QVERIFY2(said.find(", t = " + Window().Rows[0].Value->Text() + ":") != std::string::npos, said.c_str());
    }
};

QTEST_MAIN(ParametersWindowTest)
#include "parameters_window_test.moc"
