// The orvane-render executable as a script runs it: on a machine without a
// display, its options, its output on stdout and stderr, its exit statuses and
// the pictures it writes, which must be the program's own frames byte for byte.

#include "support/program_fixture.h"

#include "support/gif_frames.h"
#include "support/render_test_support.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct ToolRun {
    // Stays -1 when the tool could not be started, crashed or ran out of time. The tests expect
    // statuses from 0 to 4, so such a run cannot pass for a normal one.
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

// No display at all and no platform chosen: the tool must choose for itself.
QProcessEnvironment Headless()
{
    // Starts from the caller's whole environment, since the tool may need the rest of it to start
    // at all, and takes out just the three variables that point to a display or a platform.
    // Removing one that is not set does nothing.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    return environment;
}

// Runs the tool once and waits for its end, for two minutes at most. The arguments go to the
// process as a list without a shell, so the stars, brackets and blanks of a formula need no
// quoting.
ToolRun RunTool(const QStringList& arguments, const QString& folder,
                const QProcessEnvironment& environment = Headless())
{
    QProcess process;
    process.setProgram(ORVANE_RENDER);
    process.setArguments(arguments);
    // Relative names such as a.png land in the test's folder, and the messages can be compared
    // with the names exactly as they were given.
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.start();
    ToolRun run;
    // waitForFinished is also false when the process never started. Both output arrays then stay
    // empty beside the -1.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

// QVERIFY and QCOMPARE return from this helper only: a failed write marks the running test as
// failed, but its caller goes on.
void WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The count written is compared with the size of the text, so a short write is noticed. The
    // file closes when the function ends.
    QCOMPARE(file.write(text), text.size());
}

// A missing or unreadable file gives the same empty array as an empty one, so a test that compares
// two files also has to check that there is something in them.
QByteArray BytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sorted by name, so that the result can be compared with a plain list. Hidden entries count too,
// and a temporary file left behind would show up.
QStringList EntriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// One option with a text that changes the default picture.
struct PanelOption {
    const char* Name;
    // A pointer to the member, so one test body can set whichever text the row names.
    std::optional<std::string> TGivenTexts::*Field;
    const char* Text;
};

// The row's text goes both to the tool as an option and to the program as a panel text. A new row
// is picked up without further changes, as the data function goes by the array's size.
const PanelOption kPanelOptions[] = {
    {"--x", &TGivenTexts::X, "sin(r)*(3+2*cos(s))"},
    {"--y", &TGivenTexts::Y, "cos(r)*(5+cos(s))"},
    {"--z", &TGivenTexts::Z, "3*sin(s)"},
    {"--x1", &TGivenTexts::X1, "-12"},
    {"--x2", &TGivenTexts::X2, "8"},
    {"--y1", &TGivenTexts::Y1, "-8"},
    {"--y2", &TGivenTexts::Y2, "14"},
    {"--r1", &TGivenTexts::R1, "-2"},
    {"--r2", &TGivenTexts::R2, "2"},
    {"--s1", &TGivenTexts::S1, "0"},
    {"--s2", &TGivenTexts::S2, "5"},
    {"--alfa", &TGivenTexts::Alfa, "60"},
    {"--beta", &TGivenTexts::Beta, "50"},
    {"--light-alfa", &TGivenTexts::LightAlfa, "120"},
    {"--light-beta", &TGivenTexts::LightBeta, "70"},
    {"--dist", &TGivenTexts::Dist, "25"},
};

}  // namespace

// The program runs inside this process through the fixture, while each tool run is a child
// process. The picture tests draw the same texts on both sides and compare the pixels.
class RenderCliTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;
    // The working directory of the runs, shared by the tests and emptied before each.
    QTemporaryDir folder_;

    // What the program draws for the given texts, run as the tool runs it.
    static Pixels ProgramFrame(const TGivenTexts& texts, bool animate)
    {
        // The panel keeps its texts from one call to the next, and texts that are not given are
        // left alone. Without the defaults first, a frame would depend on the test that ran
        // before.
        ApplyPanelTexts(DefaultTexts());
        ApplyPanelTexts(texts);
        // No receiver is passed, because only the frame left in Draw3D at the end is wanted.
        RunPanel(animate, nullptr);
        return PixelsOf(Draw3D->Frame());
    }

    static Pixels PictureAt(const QString& path)
    {
        const QImage picture(path);
        // A picture that cannot be read has no size and ends here too. The empty result can never
        // equal a frame of 600 by 600 pixels.
        if (picture.size() != QSize(600, 600))
            return {};
        return PixelsOf(picture);
    }

private slots:
    // Runs once before the tests. The program has to be started before ProgramFrame uses its
    // panel.
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        program_.Start();
    }

    // Qt Test calls this before each test function and before each of its data rows. The checks
    // that a run wrote nothing, or just certain files, rely on this empty start.
    void init()
    {
        for (const QString& entry : EntriesOf(folder_.path())) {
            const QString path = folder_.filePath(entry);
            // Folders need the recursive removal, since the animation tests leave folders full of
            // frames.
            QVERIFY(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path));
        }
    }

    void evalPrintsTheValueAndTheErrorText_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        // Grouped from the left this is (2^3)^2 = 64; from the right it would be 2^9 = 512.
        QTest::newRow("power is left-associative")
            << QStringList{"--eval", "2^3^2", "--r", "0", "--s", "0"} << QByteArray("64\n");
        // A formula error still prints a value, 1e+20, with the error text on the next line, both
        // on standard output.
        QTest::newRow("division by zero") << QStringList{"--eval", "1/0"} << QByteArray("1e+20\nDěleni nulou\n");
        QTest::newRow("logarithm of zero")
            << QStringList{"--eval", "ln(0)"} << QByteArray("1e+20\nZáporný argument logaritmu\n");
        // Seventeen significant digits are enough to read the same double back, and they show that
        // 0.1 has no exact binary form.
        QTest::newRow("seventeen digits") << QStringList{"--eval", "0.1"} << QByteArray("0.10000000000000001\n");
        QTest::newRow("pi") << QStringList{"--eval", "pi"} << QByteArray("3.1415926535897931\n");
        // The value of s is attached with an equals sign and negative: 1.5 times -2 is -3.
        QTest::newRow("r and s") << QStringList{"--eval", "r*s", "--r", "1.5", "--s=-2"} << QByteArray("-3\n");
        // A comma is no decimal mark here, so the number ends before it and 3,14 counts as 3.
        QTest::newRow("r read as the panel reads") << QStringList{"--eval", "r", "--r", "3,14"} << QByteArray("3\n");
        QTest::newRow("s in exponent form") << QStringList{"--eval", "s", "--s", "2.5e1"} << QByteArray("25\n");
        QTest::newRow("malformed formula")
            << QStringList{"--eval", "2**3"} << QByteArray("1e+20\nChybný zápis vzorce\n");
    }

    void evalPrintsTheValueAndTheErrorText()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        const ToolRun run = RunTool(arguments, folder_.path());
        // Formula errors count as results here, so the status is 0 for them as well.
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Out, out);
        QCOMPARE(run.Err, QByteArray());
    }

    void evalFaultExitsWithThree_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The largest double is about 1.8e308, so 10^400 has no finite value. The other rows go
        // over the range in the number given for r or s, and all three must end with the same
        // message.
        QTest::newRow("power beyond a double") << QStringList{"--eval", "10^400"};
        QTest::newRow("r beyond a double") << QStringList{"--eval", "r", "--r", "1e400"};
        QTest::newRow("infinite s") << QStringList{"--eval", "s", "--s", "1e5000"};
    }

    void evalFaultExitsWithThree()
    {
        QFETCH(QStringList, arguments);
        const ToolRun run = RunTool(arguments, folder_.path());
        QCOMPARE(run.ExitCode, 3);
        // Unlike a division by zero, which prints 1e+20 and exits with 0, a fault prints no value
        // at all.
        QCOMPARE(run.Out, QByteArray());
        QCOMPARE(run.Err, QByteArray("orvane-render: a fault ended the evaluation: Floating point overflow.\n"));
    }

    void usageErrorsExitWithOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("problem");
        QTest::newRow("unknown option") << QStringList{"--color", "red", "-o", "a.png"}
                                        << QByteArray("unknown option --color");
        // The option is the last argument, so there is nothing after it to take.
        QTest::newRow("missing value") << QStringList{"-o", "a.png", "--x"} << QByteArray("missing value after --x");
        // A formula alone is no complete command. The next row shows that an empty command line
        // gets the same answer.
        QTest::newRow("no output") << QStringList{"--x", "r"} << QByteArray("missing -o FILE");
        QTest::newRow("nothing at all") << QStringList{} << QByteArray("missing -o FILE");
        // The message lists every ending the tool accepts, so a new file type changes this text.
        QTest::newRow("unknown picture type") << QStringList{"-o", "a.jpg"}
                                              << QByteArray(
                                                     "the output a.jpg must end in .png, .ppm, .gif (with --animate or "
                                                     "--turntable), .svg, .pdf, .obj, .stl or .ply");
        QTest::newRow("flag with a value")
            << QStringList{"--animate=yes", "-o", "a.png"} << QByteArray("--animate takes no value");
        QTest::newRow("eval with a render option") << QStringList{"--eval", "r", "--x", "r"}
                                                   << QByteArray("--eval takes only --r, --s, --strict and --timeout");
        QTest::newRow("r without eval") << QStringList{"--r", "1", "-o", "a.png"}
                                        << QByteArray("--r and --s go with --eval");
    }

    void usageErrorsExitWithOne()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, problem);
        const ToolRun run = RunTool(arguments, folder_.path());
        QCOMPARE(run.ExitCode, 1);
        QCOMPARE(run.Out, QByteArray());
        // Two lines that each end in a newline split into three parts, the last of them empty.
        const QList<QByteArray> lines = run.Err.split('\n');
        QCOMPARE(lines.size(), 3);  // the problem, the hint, nothing after the last newline
        QCOMPARE(lines[0], "orvane-render: " + problem);
        QVERIFY(lines[1].startsWith("usage: orvane-render [options] -o FILE"));
        // The folder was empty before the run, so an empty list shows that no file was begun.
        QCOMPARE(EntriesOf(folder_.path()), QStringList());
    }

    // Help that was asked for goes to standard output with status 0 and begins with a capital
    // "Usage:". The hint after a usage error goes to standard error and begins with "usage:".
    void helpAndVersionGoToStandardOutput()
    {
        const ToolRun help = RunTool({"--help"}, folder_.path());
        QCOMPARE(help.ExitCode, 0);
        QVERIFY(help.Out.startsWith("Usage: orvane-render [options] -o FILE\n"));
        QCOMPARE(help.Err, QByteArray());
        const ToolRun version = RunTool({"--version"}, folder_.path());
        QCOMPARE(version.ExitCode, 0);
        // The version is joined to the text by the compiler, so ORVANE_VERSION has to be a string
        // literal.
        QCOMPARE(version.Out, QByteArray("orvane-render " ORVANE_VERSION "\n"));
    }

    void shortHelpAndVersionAreTheLongOnes()
    {
        QCOMPARE(RunTool({"-h"}, folder_.path()).Out, RunTool({"--help"}, folder_.path()).Out);
        const ToolRun version = RunTool({"-V"}, folder_.path());
        QCOMPARE(version.ExitCode, 0);
        QCOMPARE(version.Out, QByteArray("orvane-render " ORVANE_VERSION "\n"));
    }

    // A value may look like an option unless it is one of the tool's own.
    void optionValuesAndTheirLimits_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("problem");  // empty: the picture is drawn
        // -o is one of the tool's own options, so --dist is left without a value; x.png is not
        // taken for it.
        QTest::newRow("an option is no value")
            << QStringList{"--dist", "-o", "x.png"} << QByteArray("missing value after --dist");
        QTest::newRow("nor a long one") << QStringList{"-o", "--x", "r"} << QByteArray("missing value after -o");
        // An option with its value attached is still recognised as an option.
        QTest::newRow("nor one with a value")
            << QStringList{"--x", "--alfa=5", "-o", "x.png"} << QByteArray("missing value after --x");
        QTest::newRow("help is an option too")
            << QStringList{"--frames", "-h", "-o", "x.png"} << QByteArray("missing value after --frames");
        // Neither -12 nor -.5 is the name of an option, so both pass as values despite the minus.
        QTest::newRow("a negative number is a value")
            << QStringList{"--x1", "-12", "--r1", "-.5", "-o", "x.png"} << QByteArray();
        QTest::newRow("a formula starting with a minus")
            << QStringList{"--z", "-sin(s)", "-o", "x.png"} << QByteArray();
        // The attached form takes the text as it stands, even where it spells an option.
        QTest::newRow("an option's name after =") << QStringList{"--x=-o", "-o", "x.png"} << QByteArray();
        QTest::newRow("help with a value") << QStringList{"--help=yes"} << QByteArray("--help takes no value");
        // Neither file exists in the emptied folder, yet the complaint is about their number: the
        // command line is judged before a file is opened.
        QTest::newRow("two surface files") << QStringList{"a.orvane", "b.orvane", "-o", "x.png"}
                                           << QByteArray("more than one surface file: a.orvane and b.orvane");
        QTest::newRow("eval with an output") << QStringList{"--eval", "r", "-o", "x.png"}
                                             << QByteArray("--eval takes only --r, --s, --strict and --timeout");
    }

    void optionValuesAndTheirLimits()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, problem);
        const ToolRun run = RunTool(arguments, folder_.path());
        if (problem.isEmpty()) {
            // Standard error is compared before the status, so that a failing row shows the tool's
            // own message and not just a number.
            QCOMPARE(run.Err, QByteArray());
            QCOMPARE(run.ExitCode, 0);
            return;
        }
        QCOMPARE(run.ExitCode, 1);
        // The problem must be followed at once by the newline and the usage hint, so extra words
        // after it fail too. The actual output is printed on failure.
        QVERIFY2(run.Err.startsWith("orvane-render: " + problem + "\nusage: "), run.Err.constData());
    }

    // After "--" everything is the surface file, whatever it looks like.
    void doubleDashEndsTheOptions()
    {
        // The name begins with a minus and would otherwise be read as an option.
        WriteText(folder_.filePath("-alfa.orvane"), "alfa = 60\n");
        const ToolRun run = RunTool({"-o", "dash.png", "--", "-alfa.orvane"}, folder_.path());
        QCOMPARE(run.ExitCode, 0);
        TGivenTexts texts;
        texts.Alfa = "60";
        // An angle of 60 comes only from the file, so a matching picture shows that the file was
        // really read.
        QVERIFY(PictureAt(folder_.filePath("dash.png")) == ProgramFrame(texts, false));
        // Here -o comes after the two dashes and counts as a second file name. The message
        // therefore names -alfa.orvane and -o, and not a missing output.
        const ToolRun optionAfter = RunTool({"--", "-alfa.orvane", "-o", "x.png"}, folder_.path());
        QCOMPARE(optionAfter.ExitCode, 1);
        QVERIFY(optionAfter.Err.startsWith("orvane-render: more than one surface file: -alfa.orvane and -o\n"));
    }

    void dashWritesThePngToStandardOutput()
    {
        const ToolRun run = RunTool({"--alfa", "45", "-o", "-"}, folder_.path());
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QByteArray());
        TGivenTexts texts;
        texts.Alfa = "45";
        // Standard output has to hold the PNG as raw bytes. Data that does not decode gives an
        // empty image, which cannot match the frame.
        QVERIFY(PixelsOf(QImage::fromData(run.Out, "PNG")) == ProgramFrame(texts, false));
        // The dash must not have become the name of a file.
        QCOMPARE(EntriesOf(folder_.path()), QStringList());
    }

    // --strict fails on what the status line reports; the picture is written either way.
    void strictFailsOnFormulaErrorsAndAFullBuffer_data()
    {
        // The two numbers are the exit statuses without and with --strict.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("plain");
        QTest::addColumn<int>("strict");
        QTest::newRow("clean") << QStringList{} << 0 << 0;
        // The range of r starts at -3.14, where the logarithm has no value.
        QTest::newRow("formula error") << QStringList{"--x", "ln(r)"} << 0 << 4;
        // The default lower limit of r is also -3.14, so r never advances and the facets pile up
        // until the buffer is full.
        QTest::newRow("facet buffer full") << QStringList{"--r2", "-3.14"} << 0 << 4;
        // At s = 3.14 the root is taken of -1.86, a formula error in the middle of an animation.
        QTest::newRow("animation, formula error") << QStringList{"--animate", "--z", "sqrt(s-5)"} << 0 << 4;
        // 1e39 fits a double but is beyond the largest float, about 3.4e38. The render ends with a
        // fault, and --strict does not turn its 3 into a 4.
        QTest::newRow("a fault stays 3") << QStringList{"--x1", "1e39"} << 3 << 3;
    }

    void strictFailsOnFormulaErrorsAndAFullBuffer()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, plain);
        QFETCH(int, strict);
        const ToolRun withoutStrict = RunTool(arguments + QStringList{"-o", "plain.png"}, folder_.path());
        QCOMPARE(withoutStrict.ExitCode, plain);
        const ToolRun withStrict = RunTool(arguments + QStringList{"--strict", "-o", "strict.png"}, folder_.path());
        QCOMPARE(withStrict.ExitCode, strict);
        // The flag may change only the status: messages and picture have to be the same with and
        // without it.
        QCOMPARE(withStrict.Err, withoutStrict.Err);
        QCOMPARE(BytesOf(folder_.filePath("strict.png")), BytesOf(folder_.filePath("plain.png")));
        // Two missing files would also compare equal, as BytesOf gives an empty array for both.
        QVERIFY(!BytesOf(folder_.filePath("strict.png")).isEmpty());
    }

    // No display and no platform chosen, or the platform the caller chose: the
    // program's picture either way, in either file type.
    void defaultRenderIsTheProgramsPicture()
    {
        const Pixels expected = ProgramFrame({}, false);
        const ToolRun png = RunTool({"-o", "torus.png"}, folder_.path());
        QCOMPARE(png.ExitCode, 0);
        QCOMPARE(png.Err, QByteArray());
        QCOMPARE(png.Out, QByteArray());
        QVERIFY(PictureAt(folder_.filePath("torus.png")) == expected);

        // The second run keeps the caller's environment, with its display or platform if there is
        // one, where the first had none.
        const ToolRun ppm = RunTool({"-o", "torus.ppm"}, folder_.path(), QProcessEnvironment::systemEnvironment());
        QCOMPARE(ppm.ExitCode, 0);
        QVERIFY(PictureAt(folder_.filePath("torus.ppm")) == expected);
        // The inner parentheses keep the comma of the list from splitting the macro's arguments.
        QCOMPARE(EntriesOf(folder_.path()), (QStringList{"torus.png", "torus.ppm"}));
    }

    void eachOptionSetsItsOwnPanelText_data()
    {
        // Just the index goes through Qt Test's data table. The pointer to a member stays in
        // kPanelOptions and needs no meta type.
        QTest::addColumn<int>("option");
        for (int i = 0; i < int(std::size(kPanelOptions)); ++i)
            QTest::newRow(kPanelOptions[i].Name) << i;
    }

    void eachOptionSetsItsOwnPanelText()
    {
        QFETCH(int, option);
        const PanelOption& given = kPanelOptions[option];
        TGivenTexts texts;
        texts.*given.Field = given.Text;
        const Pixels expected = ProgramFrame(texts, false);
        // Guards the row itself: if its text left the default picture unchanged, the comparison
        // below would hold even for an option that is ignored.
        QVERIFY(expected != ProgramFrame({}, false));
        const ToolRun run = RunTool({given.Name, given.Text, "-o", "option.png"}, folder_.path());
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QByteArray());
        QVERIFY(PictureAt(folder_.filePath("option.png")) == expected);
    }

    void animationWritesEveryFrameShown()
    {
        // RunPanel leaves the last frame of the animation in Draw3D, and that is the frame the
        // tool writes to the -o file.
        const Pixels expected = ProgramFrame({}, true);
        // Neither frames nor build-up exists yet; the tool has to make both levels.
        const ToolRun run = RunTool({"--animate", "--frames", "frames/build-up", "-o", "last.png"}, folder_.path());
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QByteArray());
        QVERIFY(PictureAt(folder_.filePath("last.png")) == expected);
        const QString frames = folder_.filePath("frames/build-up");
        QStringList names;
        // The animation shows 81 frames. The numbers start at 1 and are padded to three digits, so
        // frame_001.png to frame_081.png also sort in the order shown.
        for (int number = 1; number <= 81; ++number)
            names << QString("frame_%1.png").arg(number, 3, 10, QChar('0'));
        QCOMPARE(EntriesOf(frames), names);
        QVERIFY(PictureAt(frames + "/frame_081.png") == expected);
        const Pixels first = PictureAt(frames + "/frame_001.png");
        // The first frame must be readable and differ from the last; otherwise 81 copies of one
        // picture would do.
        QVERIFY(!first.empty() && first != expected);
    }

    // The animation as one GIF: every frame shown, in order; the first and the
    // last held three seconds, the build-up at a steady pace between them.
    void animationAsAnimatedGif()
    {
        const ToolRun run = RunTool({"--animate", "--frames", "frames", "-o", "torus.gif"}, folder_.path());
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(EntriesOf(folder_.filePath("frames")).size(), 81);  // --frames still writes every frame

        const GifFrames gif = ReadGifFrames(folder_.filePath("torus.gif").toStdString());
        QVERIFY(gif.Read);
        QCOMPARE(gif.Width, 600);
        QCOMPARE(gif.Height, 600);
        // GIF delays count hundredths of a second: 300 is three seconds, and the 5 expected
        // between them is a twentieth.
        const QList<int> delays(gif.Delays.begin(), gif.Delays.end());
        QCOMPARE(delays.size(), 81);
        QCOMPARE(delays.front(), 300);
        QCOMPARE(delays.back(), 300);
        // Leaves out the first and last delay and puts the other 79 into a set, which shrinks to
        // the single value 5 only if all of them are equal.
        QCOMPARE(QSet<int>(delays.begin() + 1, delays.end() - 1), QSet<int>{5});
        QVERIFY(gif.Shown.front() != gif.Shown.back());
    }

    void gifWithoutTheAnimationIsAUsageError()
    {
        const ToolRun run = RunTool({"-o", "torus.gif"}, folder_.path());
        // The ending is known and the file could be written, but a single picture does not go into
        // a GIF, so this counts as a usage error with status 1.
        QCOMPARE(run.ExitCode, 1);
        QVERIFY(run.Err.startsWith("orvane-render: the output torus.gif is an animation: it needs --animate\n"));
        QCOMPARE(EntriesOf(folder_.path()), QStringList());
    }

    void outputInAMissingFolderExitsWithTwo()
    {
        const ToolRun run = RunTool({"-o", "missing/torus.png"}, folder_.path());
        // A failed write has its own status, apart from the 1 of usage errors. The folder of the
        // -o file is not created, unlike the folders given to --frames. The reason after the colon
        // is not compared.
        QCOMPARE(run.ExitCode, 2);
        QVERIFY(run.Err.startsWith("orvane-render: cannot write missing/torus.png: "));
        QCOMPARE(EntriesOf(folder_.path()), QStringList());
    }

    // ReadPanel stops at the first limit: nothing was drawn, the start-up picture is written.
    void faultExitsWithThreeAndStillWrites()
    {
        // 1e39 is more than a float can hold, so the run fails before any facet is drawn.
        const ToolRun run = RunTool({"--x1", "1e39", "-o", "fault.png"}, folder_.path());
        QCOMPARE(run.ExitCode, 3);
        QCOMPARE(run.Err, QByteArray("orvane-render: a fault ended the render: Floating point overflow.\n"));
        const Pixels written = PictureAt(folder_.filePath("fault.png"));
        // A picture of 600 by 600 pixels with three bytes each has 1,080,000 bytes. This has to
        // come before the loop, which would check nothing if the file were missing and the pixels
        // empty.
        QCOMPARE(written.size(), size_t{600 * 600 * 3});
        // Steps from pixel to pixel. The bytes of each stand in the order blue, green, red.
        for (std::size_t i = 0; i < written.size(); i += 3)
            QVERIFY(written[i] == kBackgroundBlue && written[i + 1] == kBackgroundGreen &&
                    written[i + 2] == kBackgroundRed);
    }

    // A surface file's texts and the same texts as options give the same file,
    // byte for byte, and the program's picture; options override the file.
    void surfaceFileGivesWhatItsTextsAsOptionsGive()
    {
        // The file mixes the forms that are allowed: a comment, a name that has no option in the
        // second run, blanks around a key and its value, no blanks at the equals sign, and quotes
        // that keep a leading blank.
        WriteText(folder_.filePath("shell.orvane"),
                  "# a shell\nname = Shell\n"
                  "x = sin(r)*(3+2*cos(s))\n"
                  "  alfa=60  \n"
                  "y1 = -5\n"
                  "light-beta = \" 70\"\n");
        const ToolRun fromFile = RunTool({"shell.orvane", "-o", "file.png"}, folder_.path());
        QCOMPARE(fromFile.ExitCode, 0);
        QCOMPARE(fromFile.Err, QByteArray());
        // The light's angle is given with its leading blank, which the quotes in the file
        // preserve. Without the blank the two runs would not be given the same text.
        const ToolRun fromOptions = RunTool(
            {"--x", "sin(r)*(3+2*cos(s))", "--alfa", "60", "--y1", "-5", "--light-beta", " 70", "-o", "options.png"},
            folder_.path());
        QCOMPARE(fromOptions.ExitCode, 0);
        QCOMPARE(BytesOf(folder_.filePath("file.png")), BytesOf(folder_.filePath("options.png")));
        TGivenTexts texts;
        texts.X = "sin(r)*(3+2*cos(s))";
        texts.Alfa = "60";
        texts.Y1 = "-5";  // y2 derived from it, 15.00
        texts.LightBeta = " 70";
        QVERIFY(PictureAt(folder_.filePath("file.png")) == ProgramFrame(texts, false));

        // Options win, whether they come before or after the file.
        texts.Alfa = "10";
        // A given y2 takes the place of the one derived from y1, so 12 replaces the 15.00 used
        // above.
        texts.Y2 = "12";
        const Pixels overridden = ProgramFrame(texts, false);
        // The same two overrides once around the file and once after it, in both ways of attaching
        // a value. x, y1 and the light's angle still come from the file.
        for (const QStringList& arguments :
             {QStringList{"--alfa", "10", "shell.orvane", "--y2", "12", "-o", "over.png"},
              QStringList{"shell.orvane", "--y2=12", "--alfa=10", "-o", "over.png"}}) {
            const ToolRun run = RunTool(arguments, folder_.path());
            QCOMPARE(run.ExitCode, 0);
            QVERIFY(PictureAt(folder_.filePath("over.png")) == overridden);
        }
    }

    void badSurfaceFileExitsWithOneAndWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("err");
        // The number after the file name is the line of the fault, counted from 1. Comment lines
        // count too, as the row without an equals sign shows.
        QTest::newRow("unknown key") << QByteArray("x = r\ncolour = red\n")
                                     << QByteArray("orvane-render: bad.orvane:2: unknown key \"colour\"\n");
        QTest::newRow("repeated key") << QByteArray("x = r\nx = s\n")
                                      << QByteArray("orvane-render: bad.orvane:2: the key \"x\" is given twice\n");
        QTest::newRow("line without =") << QByteArray("# fine\nx r\n")
                                        << QByteArray("orvane-render: bad.orvane:2: a line without \"=\"\n");
        // The empty text stands for a file that is never written, so that the tool finds nothing
        // to open.
        QTest::newRow("missing file") << QByteArray()
                                      << QByteArray(
                                             "orvane-render: bad.orvane: cannot be read: No such file or directory\n");
    }

    void badSurfaceFileExitsWithOneAndWritesNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, err);
        if (!file.isEmpty())
            WriteText(folder_.filePath("bad.orvane"), file);
        // bad.orvane is itself in the folder in all rows but the last, so the list is taken just
        // before the run.
        const QStringList before = EntriesOf(folder_.path());
        const ToolRun run = RunTool({"bad.orvane", "--frames", "frames", "-o", "bad.png"}, folder_.path());
        QCOMPARE(run.ExitCode, 1);
        // The message is the whole of standard error: a bad file, unlike a bad command line, gets
        // no usage hint.
        QCOMPARE(run.Err, err);
        QCOMPARE(run.Out, QByteArray());
        // Neither the frames folder nor the picture may have been made, so the file has to be read
        // before any output is prepared.
        QCOMPARE(EntriesOf(folder_.path()), before);
    }

    void formulaErrorAndFullBufferGoToStandardError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("err");
        // r-r is zero everywhere, so the error is met at the very first point, and the message
        // names that point.
        QTest::newRow("formula error") << QStringList{"--x", "1/(r-r)"}
                                       << QByteArray("x(r,s): Děleni nulou at r = -3.14, s = 3.14\n");
        // r2 is set to the lower limit of r, which leaves a step of zero. The message gives the
        // number of facets at which the render stops.
        QTest::newRow("facet buffer full") << QStringList{"--r2", "-3.14"}
                                           << QByteArray(
                                                  "The facet buffer filled up (50,001 facets) because the steps "
                                                  "of r or s do not advance (equal limits, r2 below r1 or steps "
                                                  "too small); the picture shows the facets made so far.\n");
    }

    void formulaErrorAndFullBufferGoToStandardError()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, err);
        const ToolRun run = RunTool(arguments + QStringList{"-o", "status.png"}, folder_.path());
        // Without --strict such a message is only a report, so the status stays 0 and the picture
        // is written in full size.
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, err);
        QCOMPARE(PictureAt(folder_.filePath("status.png")).size(), size_t{600 * 600 * 3});
    }
};

// QTEST_MAIN creates the application object that the program's windows need before the tests run.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(RenderCliTest)
#include "render_cli_test.moc"
