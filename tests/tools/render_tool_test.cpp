// The command-line renderer's side of the program: its panel without widgets
// (THeadlessPanel) takes the same texts, derives the same EditY2, draws the same
// frames and reports the same faults and status as the widget panel driven
// through its handlers; and its picture files hold the frame buffer exactly.

#include "support/program_fixture.h"

#include "orvane-render/picture_writer.h"
#include "panel/headless_panel.h"
#include "platform/picture_file.h"
#include "support/render_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cfenv>

namespace {

// A frame buffer that no render leaves behind, so that a comparison shows a render ran.
void PaintFrameBlack() { Control_Panel->RenderState().View.ClearImage(0, 0, 0); }

}  // namespace

// Qt Test stores column values as meta types, so both types have to be declared before addColumn
// and QFETCH use them. The macro works only outside a namespace.
Q_DECLARE_METATYPE(std::optional<std::string>)
Q_DECLARE_METATYPE(TGivenTexts)

class RenderToolTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;
    // Not emptied between the tests, so those that write here use file names of their own.
    QTemporaryDir folder_;

    // The frame after the full render as the spin edit's change runs it.
    Pixels PlochaFrame()
    {
        PaintFrameBlack();
        // Goes through the handler with the spin edit as sender, the way a change by the user
        // arrives, and not through RunPanel, which is what the result is compared with.
        InvokeHandler([](TObject* s) { Control_Panel->Plocha(s); }, Control_Panel->SpinEditAlfa);
        return PixelsOf(Draw3D->Frame());
    }

    QString InFolder(const char* name) const { return folder_.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        // The tests reach the program through Control_Panel and Draw3D, so it has to be up first.
        QVERIFY(program_.StartShown());
    }

    void init()
    {
        // The order matters: the defaults are applied first and the records cleared after that, so
        // each test counts from zero. An empty string means that no fault occurred.
        QCOMPARE(ApplyPanelTexts(DefaultTexts()), std::string());
        program_.ForgetRecords();
        program_.CountRepaints();
    }

    void cleanup()
    {
        Draw3D->Image->OnRepainted = nullptr;
        // Picture options outlive a render. Reset here, they cannot reach the next test even when
        // a check fails halfway.
        Control_Panel->RenderState().Picture = {};
    }

    void applyPanelTextsSetsEveryTextAndRendersNothing()
    {
        TGivenTexts texts;
        texts.X = "r·2";  // UTF-8 as typed; the formula reads it as Latin-1
        texts.Y = "s";
        // An empty text is a given text, unlike one left unset: the edit must end up empty and not
        // keep its default.
        texts.Z = "";
        texts.X1 = "-4";
        texts.X2 = "4";
        texts.Y1 = "-3";
        texts.Y2 = "7";
        texts.R1 = "0";
        texts.R2 = "1";
        texts.S1 = "2";
        texts.S2 = "3";
        texts.Alfa = "120";
        texts.Beta = "";
        texts.LightAlfa = "10";
        texts.LightBeta = "20";
        texts.Dist = "50";
        // All the texts are given, y2 among them, so nothing is derived and each edit must show
        // exactly what was typed.
        QCOMPARE(ApplyPanelTexts(texts), std::string());

        TControl_Panel* p = Control_Panel;
        const std::vector<std::pair<std::string, std::string>> shownAndTyped{
            {p->EditRovX->Text(), "r·2"},  {p->EditRovY->Text(), "s"},       {p->EditRovZ->Text(), ""},
            {p->EditX1->Text(), "-4"},     {p->EditX2->Text(), "4"},         {p->EditY1->Text(), "-3"},
            {p->EditY2->Text(), "7"},      {p->EditR1->Text(), "0"},         {p->EditR2->Text(), "1"},
            {p->EditS1->Text(), "2"},      {p->EditS2->Text(), "3"},         {p->SpinEditAlfa->Text(), "120"},
            {p->SpinEditBeta->Text(), ""}, {p->EditAlfaLight->Text(), "10"}, {p->EditBetaLight->Text(), "20"},
            {p->EditD->Text(), "50"},
        };
        for (const auto& [shown, typed] : shownAndTyped)
            QCOMPARE(shown, typed);
        // The middle dot is two bytes in UTF-8 but the single byte B7 in Latin-1. The literal is
        // in two parts because the 2 would otherwise be read as another hex digit of the escape.
        QCOMPARE(p->EditRovX->AnsiText(), std::string("r\xB7"
                                                      "2"));
        // Setting a spin edit's text normally renders at once, as the last lines of this test
        // show, so the handlers must not act while the texts are applied.
        QCOMPARE(program_.repaints, 0);
        // The spin edits render again on the user's next change.
        QVERIFY(p->SpinEditAlfa->OnChange);
        QVERIFY(p->SpinEditBeta->OnChange);
        p->SpinEditAlfa->SetText("35");
        // A single change gives a single repaint, so the handler is back and attached only once.
        QCOMPARE(program_.repaints, 1);
    }

    void applyPanelTextsDerivesY2AsLeavingAnEditDoes_data()
    {
        QTest::addColumn<std::optional<std::string>>("x1");
        QTest::addColumn<std::optional<std::string>>("y1");
        QTest::addColumn<std::optional<std::string>>("y2");
        QTest::addColumn<QString>("expectedY2");
        QTest::addColumn<QString>("fault");
        // An unset text leaves the default in place, which differs from giving an empty one.
        const std::optional<std::string> none;
        QTest::newRow("defaults") << none << none << none << "10.00"
                                  << "";
        // The expected values fit a window as high as it is wide: from y1 = -5 to 15.00 it is 20
        // high. In the next row the left edge moves to -9, and the top comes down to 9.00.
        QTest::newRow("lower bottom") << none << std::optional<std::string>("-5") << none << "15.00"
                                      << "";
        QTest::newRow("narrower window") << std::optional<std::string>("-9") << none << none << "9.00"
                                         << "";
        // A given y2 stays as typed, so it is 3 and not 3.00.
        QTest::newRow("given top wins") << none << std::optional<std::string>("-5") << std::optional<std::string>("3")
                                        << "3"
                                        << "";
        // The overflow stops the derivation before y2 is written. It keeps its default text 10,
        // where a derived one would read 10.00.
        QTest::newRow("left beyond a double") << std::optional<std::string>("1e400") << none << none << "10"
                                              << "Floating point overflow.";
    }

    void applyPanelTextsDerivesY2AsLeavingAnEditDoes()
    {
        QFETCH(std::optional<std::string>, x1);
        QFETCH(std::optional<std::string>, y1);
        QFETCH(std::optional<std::string>, y2);
        QFETCH(QString, expectedY2);
        QFETCH(QString, fault);
        TGivenTexts texts;
        texts.X1 = x1;
        texts.Y1 = y1;
        texts.Y2 = y2;
        // The fault comes back as text and not as a message box, which would hold up a run that
        // nobody is watching.
        QCOMPARE(QString::fromStdString(ApplyPanelTexts(texts)), fault);
        QCOMPARE(QString::fromStdString(Control_Panel->EditY2->Text()), expectedY2);
        QVERIFY(program_.faultMessages.empty());  // captured, never shown
        QCOMPARE(program_.repaints, 0);

        // A new headless panel holds the default texts, so it gets the same ones on top and must
        // reach the same y2 and the same fault.
        THeadlessPanel headless;
        QCOMPARE(QString::fromStdString(headless.Apply(texts)), fault);
        QCOMPARE(QString::fromStdString(headless.Texts().Y2), expectedY2);
    }

    void runPanelDrawsWhatPlochaDraws()
    {
        const Pixels expected = PlochaFrame();
        QCOMPARE(program_.repaints, 1);
        // PlochaFrame has just left the expected picture in this buffer. Without the black, a
        // RunPanel that drew nothing would pass.
        PaintFrameBlack();
        std::vector<Pixels> shown;
        // The receiver copies the pixels during the call, as the bitmap is the panel's own and the
        // next frame is drawn over it.
        const TPanelRunResult run = RunPanel(false, [&](const TBitmap& frame) { shown.push_back(PixelsOf(frame)); });
        QCOMPARE(run.FaultMessage, std::string());
        QCOMPARE(run.Status, std::string());
        QCOMPARE(run.FramesShown, 1);
        QCOMPARE(shown.size(), size_t{1});
        QVERIFY(shown.front() == expected);
        QVERIFY(PixelsOf(Draw3D->Frame()) == expected);
        THeadlessPanel headless;
        // The receiver may be left out; the frame is still counted and can be read from the panel
        // afterwards.
        const TPanelRunResult headlessRun = headless.Run(false, nullptr);
        QCOMPARE(headlessRun.FramesShown, 1);
        QCOMPARE(headlessRun.Status, std::string());
        QVERIFY(PixelsOf(headless.Frame()) == expected);
        // The image's own hook is back in place.
        QCOMPARE(program_.repaints, 1);
        // The count was still 1 after RunPanel, so its frame went past the image's hook. A repaint
        // by hand must reach that hook again.
        Draw3D->Image->Repaint();
        QCOMPARE(program_.repaints, 2);
    }

    // The tool's panel draws the program's axes, labels included: both take their
    // glyphs from the one font library below the windows.
    void axesAreTheProgramsPixels_data()
    {
        // The enum travels as an int, which needs no meta type of its own.
        QTest::addColumn<int>("axes");
        QTest::newRow("box") << static_cast<int>(TAxesShown::Box);
        QTest::newRow("triad") << static_cast<int>(TAxesShown::Triad);
    }

    void axesAreTheProgramsPixels()
    {
        QFETCH(int, axes);
        TPictureOptions options;
        options.Axes = static_cast<TAxesShown>(axes);
        // The two panels take their options in different ways: the program from its render state,
        // the headless one through SetPicture before the run.
        Control_Panel->RenderState().Picture = options;
        const Pixels expected = PlochaFrame();
        THeadlessPanel headless;
        headless.SetPicture(options);
        QCOMPARE(headless.Run(false, nullptr).FramesShown, 1);
        QVERIFY(PixelsOf(headless.Frame()) == expected);
        Control_Panel->RenderState().Picture = {};
        // Shows that the axes were really in the picture: without them the same surface must look
        // different.
        QVERIFY(PlochaFrame() != expected);
    }

    void runPanelAnimatesAsSroubujWithoutThePause()
    {
        InvokeHandler([](TObject* s) { Control_Panel->Sroubuj(s); }, Control_Panel->Start_Button);
        const Pixels expected = PixelsOf(Draw3D->Frame());
        // The handler shows 81 frames and asks for one pause of 3000, which the fixture records.
        QCOMPARE(program_.repaints, 81);
        QCOMPARE(program_.pauses, std::vector<std::uint32_t>{3000});

        PaintFrameBlack();
        std::vector<Pixels> shown;
        // Keeps all 81 frames, to compare the headless panel with them one by one further down.
        const TPanelRunResult run = RunPanel(true, [&](const TBitmap& frame) { shown.push_back(PixelsOf(frame)); });
        QCOMPARE(run.FaultMessage, std::string());
        QCOMPARE(run.Status, std::string());
        QCOMPARE(run.FramesShown, 81);
        QCOMPARE(shown.size(), size_t{81});
        QVERIFY(shown.front() != shown.back());  // the picture grows from frame to frame
        QVERIFY(shown.back() == expected);
        QVERIFY(PixelsOf(Draw3D->Frame()) == expected);
        QCOMPARE(program_.pauses.size(), size_t{1});  // the skipped pause reached no sleeper

        THeadlessPanel headless;
        std::size_t frame = 0;
        bool sameFrames = true;
        const TPanelRunResult headlessRun = headless.Run(true, [&](const TBitmap& bitmap) {
            // The index is tested before the frame is read, so a surplus frame makes the result
            // false and does not read past the end. Once false, it stays false.
            sameFrames = sameFrames && frame < shown.size() && PixelsOf(bitmap) == shown[frame];
            ++frame;
        });
        QCOMPARE(headlessRun.FramesShown, 81);
        QVERIFY(sameFrames);
    }

    // Whatever the frame's receiver computes, the animation's fault tests after the
    // frame see only the render's own operations.
    void frameReceiverCannotFaultTheRender()
    {
        // volatile keeps the compiler from working out the division beforehand, so it happens at
        // run time and raises the processor's flag.
        static volatile double zero = 0.0;
        int flagsRaised = 0;
        auto divideByZero = [&](const TBitmap&) {
            volatile double quotient = 1.0 / zero;
            (void)quotient;
            // Looks at the flag right after the division. The 81 expected below proves that each
            // frame left a flag behind for the render to ignore.
            flagsRaised += std::fetestexcept(FE_DIVBYZERO) != 0;
        };
        const TPanelRunResult run = RunPanel(true, divideByZero);
        QCOMPARE(run.FaultMessage, std::string());
        QCOMPARE(run.FramesShown, 81);
        QCOMPARE(flagsRaised, 81);
        THeadlessPanel headless;
        const TPanelRunResult headlessRun = headless.Run(true, divideByZero);
        QCOMPARE(headlessRun.FaultMessage, std::string());
        // The counter runs on from the first run, so 162 means that the headless panel called the
        // receiver 81 times too.
        QCOMPARE(flagsRaised, 2 * 81);
    }

    void runPanelCapturesFaultAndStatus_data()
    {
        QTest::addColumn<bool>("animate");
        QTest::addColumn<TGivenTexts>("texts");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("statusStart");
        QTest::addColumn<int>("frames");
        TGivenTexts limitTooLarge;
        // Applying this text succeeds, as 1e39 is a valid double, and the fault comes only with
        // the render. With 1e400 it would come already when the texts are applied.
        limitTooLarge.X1 = "1e39";
        TGivenTexts failingFormula;
        failingFormula.X = "1/(r-r)";
        TGivenTexts equalLimits;
        // The same value as the default lower limit, so r cannot advance.
        equalLimits.R2 = "-3.14";
        QTest::newRow("limit too large") << false << limitTooLarge << "Floating point overflow."
                                         << "" << 0;
        QTest::newRow("limit too large, animated") << true << limitTooLarge << "Floating point overflow."
                                                   << "" << 0;
        QTest::newRow("formula error") << false << failingFormula << ""
                                       << "x(r,s): Děleni nulou at r = -3.14, s = 3.14" << 1;
        QTest::newRow("equal r limits") << false << equalLimits << ""
                                        << "The facet buffer filled up (50,001 facets)" << 1;
    }

    void runPanelCapturesFaultAndStatus()
    {
        QFETCH(bool, animate);
        QFETCH(TGivenTexts, texts);
        QFETCH(QString, fault);
        QFETCH(QString, statusStart);
        QFETCH(int, frames);
        QCOMPARE(ApplyPanelTexts(texts), std::string());
        const TPanelRunResult run = RunPanel(animate, nullptr);
        QCOMPARE(QString::fromStdString(run.FaultMessage), fault);
        QVERIFY2(QString::fromStdString(run.Status).startsWith(statusStart), run.Status.c_str());
        // Each text starts with an empty string, so the check above says nothing for rows without
        // a status. This one demands that the status is then really empty.
        QCOMPARE(run.Status.empty(), statusStart.isEmpty());
        QCOMPARE(run.FramesShown, frames);
        QVERIFY(program_.faultMessages.empty());

        THeadlessPanel headless;
        // The headless panel gets the texts separately and is compared with the program's result,
        // not with the table, so the full status text has to agree and not just its start.
        headless.Apply(texts);
        const TPanelRunResult headlessRun = headless.Run(animate, nullptr);
        QCOMPARE(headlessRun.FaultMessage, run.FaultMessage);
        QCOMPARE(headlessRun.Status, run.Status);
        QCOMPARE(headlessRun.FramesShown, run.FramesShown);
        if (frames > 0)  // a render that ReadPanel ended leaves the earlier picture
            QVERIFY(PixelsOf(headless.Frame()) == PixelsOf(Draw3D->Frame()));
    }

    // Texts beyond plain ASCII reach the numbers and formulas as the widgets'
    // Latin-1 does: characters beyond it read as '?', each UTF-16 unit one.
    void unusualTextsReadAsTheWidgetsReadThem_data()
    {
        QTest::addColumn<TGivenTexts>("texts");
        // Sets one text through a pointer to its member and leaves the others unset.
        auto with = [](std::optional<std::string> TGivenTexts::*field, std::string text) {
            TGivenTexts texts;
            texts.*field = std::move(text);
            return texts;
        };
        QTest::newRow("Latin-1 letter in a formula") << with(&TGivenTexts::Z, "2*sin(s)\u00e9");
        QTest::newRow("Cyrillic in a limit") << with(&TGivenTexts::R2, "3\u04142");
        // The emoji is four bytes in UTF-8 and two units in UTF-16, so it reads as two question
        // marks between 4 and 0. The split literal keeps the 0 out of the hex escape before it.
        QTest::newRow("emoji in the distance") << with(&TGivenTexts::Dist,
                                                       "4\xf0\x9f\x98\x80"
                                                       "0");
        QTest::newRow("malformed UTF-8 in a limit") << with(&TGivenTexts::S2,
                                                            "6\xff"
                                                            "28");
        // The length is given because the text would otherwise end at the NUL: six characters
        // before it, the NUL itself and two after it make 9.
        QTest::newRow("NUL in a formula") << with(&TGivenTexts::X, std::string("sin(r)\0*2", 9));
        QTest::newRow("a spin text with a plus sign") << with(&TGivenTexts::Alfa, "+45");
        // 4294967341 is 2^32 + 45, so a reader that drops the upper bits would take it for 45.
        QTest::newRow("a spin text beyond 32 bits") << with(&TGivenTexts::Beta, "4294967341");
        // 32768 characters, one more than a Qt line edit holds by default, so the final 5 is the
        // one cut off.
        QTest::newRow("a limit longer than an edit holds")
            << with(&TGivenTexts::X2, "1" + std::string(32766, '0') + "5");
        // Cut after 32767 characters the text is all zeros and the angle is 0; read in full it
        // would be 45. The two panels have to agree on which.
        QTest::newRow("a spin text longer than an edit holds")
            << with(&TGivenTexts::Alfa, std::string(32767, '0') + "45");
    }

    void unusualTextsReadAsTheWidgetsReadThem()
    {
        QFETCH(TGivenTexts, texts);
        // With y2 given, nothing has to be derived from the odd limits, so applying them cannot
        // fault and the trouble, if any, is left to the render.
        texts.Y2 = "10";
        QCOMPARE(ApplyPanelTexts(texts), std::string());
        // Both start from the background: a fault may end the render before it clears.
        Control_Panel->RenderState().View.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
        const TPanelRunResult run = RunPanel(false, nullptr);
        THeadlessPanel headless;
        headless.Apply(texts);
        const TPanelRunResult headlessRun = headless.Run(false, nullptr);
        // The test does not say what these texts should give, only that the two panels agree on
        // fault, status and picture.
        QCOMPARE(headlessRun.FaultMessage, run.FaultMessage);
        QCOMPARE(headlessRun.Status, run.Status);
        QVERIFY(PixelsOf(headless.Frame()) == PixelsOf(Draw3D->Frame()));
    }

    void pngReadsBackAsTheFrameBuffer()
    {
        // Called for the frame it leaves in Draw3D; the returned pixels are not needed.
        PlochaFrame();
        std::string error;
        const QString path = InFolder("torus.png");
        QVERIFY(WriteFrame(Draw3D->Frame(), path.toStdString(), error));
        QCOMPARE(error, std::string());
        // Read explicitly as PNG, so the content has to match the ending of the name.
        const QImage picture(path, "PNG");
        QCOMPARE(picture.size(), QSize(600, 600));
        QVERIFY(PixelsOf(picture) == PixelsOf(Draw3D->Frame()));
    }

    // One encoder: the program's Save Picture As and the tool give the same file.
    void pngIsTheSameBytesAsTheProgramSaves()
    {
        PlochaFrame();
        std::string error;
        const QString toolPath = InFolder("tool.png");
        // The ending is in capitals, which must not change the type or a single byte of the file.
        const QString programPath = InFolder("program.PNG");
        QVERIFY(WriteFrame(Draw3D->Frame(), toolPath.toStdString(), error));
        QVERIFY2(SavePicture(Draw3D->Frame(), programPath.toStdString(), error), error.c_str());
        QFile tool(toolPath);
        QFile program(programPath);
        QVERIFY(tool.open(QIODevice::ReadOnly) && program.open(QIODevice::ReadOnly));
        const QByteArray toolBytes = tool.readAll();
        // Checks the PNG signature first, so two empty files cannot pass as equal.
        QVERIFY(toolBytes.startsWith("\x89PNG"));
        QVERIFY(toolBytes == program.readAll());
    }

    void ppmHoldsTheHeaderAndTheRowsAsRgb()
    {
        PlochaFrame();
        std::string error;
        const QString path = InFolder("torus.PPM");
        QVERIFY(WriteFrame(Draw3D->Frame(), path.toStdString(), error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The header of a binary PPM: its type, width and height, and the highest value of a
        // colour byte.
        const QByteArray header("P6\n600 600\n255\n");
        QVERIFY(bytes.startsWith(header));
        // The rows follow the header without padding, 1,080,000 bytes for 600 by 600 pixels.
        QCOMPARE(bytes.size(), header.size() + 600 * 600 * 3);
        Pixels rgb(bytes.begin() + header.size(), bytes.end());
        Pixels bgr = PixelsOf(Draw3D->Frame());
        // The frame holds blue first and PPM wants red first, so the outer bytes of each pixel
        // change places while green stays.
        for (std::size_t i = 0; i < bgr.size(); i += 3)
            std::swap(bgr[i], bgr[i + 2]);
        QVERIFY(rgb == bgr);
    }

    void writeFrameRefusesAndLeavesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "missing/torus.png";
        QTest::newRow("unknown type") << "torus.jpg";
        QTest::newRow("no type") << "torus";
        // The ending is right, but a folder already has this name, so the write fails although the
        // type is known.
        QTest::newRow("a folder") << "folder.png";
    }

    void writeFrameRefusesAndLeavesNothing()
    {
        QFETCH(QString, name);
        // A folder of its own, so that the files of other tests do not mix with the entries
        // compared here.
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("folder.png"));
        // Taken after folder.png is made and with hidden entries included, so even a temporary
        // file left by a failed write would change the list.
        const QStringList before =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        std::string error;
        QVERIFY(!WriteFrame(Draw3D->Frame(), folder.filePath(name).toStdString(), error));
        // A refusal always has to come with a reason, as the caller has nothing else to report.
        QVERIFY(!error.empty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }
};

// Creates the application before the tests, as the widget panel needs one. The moc file follows
// because the test class is declared in this source file.
QTEST_MAIN(RenderToolTest)
#include "render_tool_test.moc"
