// The animated GIFs orvane-render writes, read back as a viewer shows them: the
// build-up animation and the turntable of the default surface and of every bundled
// example keep the picture (45 dB against the PNG of the same state, the background
// exact) at a size an optimiser cannot halve; the turntable's frames are the single
// renders at their angles, byte for byte.

#include "support/gif_frames.h"
#include "support/render_test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

const QString kExamples = ORVANE_SOURCE_DIR "/examples";

// The bundled examples' files, and "" for the default surface.
QStringList Surfaces()
{
    // The empty entry comes first and stands for a run with no surface file; WithSurface turns it
    // into no argument at all.
    QStringList surfaces{""};
    for (const QFileInfo& file : QDir(kExamples).entryInfoList({"*.orvane"}, QDir::Files, QDir::Name))
        surfaces << file.filePath();
    return surfaces;
}

// ExitCode stays -1 and Err stays empty when the tool cannot start, runs over the time limit or
// crashes, so such a run cannot pass for an exit code of 0 or 1.
struct ToolRun {
    int ExitCode = -1;
    QByteArray Err;
};

ToolRun Run(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    ToolRun run;
    // waitForFinished also returns false when the program could not be started; the limit is two
    // minutes. A crash does count as finished, hence the second test.
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit) {
        run.ExitCode = process.exitCode();
        run.Err = process.readAllStandardError();
    }
    return run;
}

QStringList WithSurface(const QString& surface, QStringList arguments)
{
    // An empty surface must add nothing, since an empty string in the list would still reach the
    // tool as an argument.
    if (!surface.isEmpty())
        arguments.prepend(surface);
    return arguments;
}

// Peak signal to noise ratio of picture against reference, over every channel.
double Psnr(const Pixels& picture, const Pixels& reference)
{
    // Pictures of different sizes cannot be compared channel by channel; 0 dB fails the 45 dB
    // limit in CheckAnimation.
    if (picture.size() != reference.size() || picture.empty())
        return 0;
    double sum = 0;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const int difference = int{picture[i]} - int{reference[i]};
        sum += static_cast<double>(difference * difference);
    }
    // Identical pictures would divide by zero below; infinity passes any lower limit.
    if (sum == 0)
        return std::numeric_limits<double>::infinity();
    // The peak squared, over the mean squared difference. If every channel is off by one, sum
    // equals the size and the result is 10 * log10(65025), about 48.1 dB; 45 dB allows a mean
    // squared difference of about 2.06.
    return 10 * std::log10(255.0 * 255.0 * static_cast<double>(picture.size()) / sum);
}

// Pixels of reference in the background colour that picture does not show in it.
int BackgroundMisses(const Pixels& picture, const Pixels& reference)
{
    int misses = 0;
    // Steps over whole pixels of three channels. The count goes one way only: a pixel that picture
    // shows as background where reference has something else is not a miss.
    for (std::size_t i = 0; i + 2 < reference.size() && i + 2 < picture.size(); i += 3) {
        const bool background = reference[i] == 230 && reference[i + 1] == 255 && reference[i + 2] == 255;
        if (background && !(picture[i] == 230 && picture[i + 1] == 255 && picture[i + 2] == 255))
            ++misses;
    }
    return misses;
}

QString FramePath(const QString& folder, int number)
{
    // Numbers start at 1 and are padded with zeros to three digits: 1 gives frame_001.png.
    return folder + QString("/frame_%1.png").arg(number, 3, 10, QChar('0'));
}

}  // namespace

class GifTest : public QObject {
    Q_OBJECT

private:
    // One folder serves all tests and rows, so files of an earlier row are still there when the
    // next one starts. A test that counts files or expects one to be absent has to allow for that.
    QTemporaryDir folder_;

    // The animation in animation.gif and its frames as PNGs in frames/, as the tool
    // writes them with these arguments; then the GIF's figures against the PNGs.
    void CheckAnimation(const QStringList& arguments)
    {
        // Frames left by a longer animation would raise the count taken below. The first row has
        // no such folder yet, and removeRecursively succeeds on a missing one.
        QVERIFY(QDir(folder_.filePath("frames")).removeRecursively());
        const ToolRun run =
            Run(ORVANE_RENDER, arguments + QStringList{"--frames", "frames", "-o", "animation.gif"}, folder_.path());
        QCOMPARE(run.ExitCode, 0);
        const GifFrames gif = ReadGifFrames(folder_.filePath("animation.gif").toStdString());
        QVERIFY(gif.Read);
        const int count = static_cast<int>(QDir(folder_.filePath("frames")).entryList(QDir::Files).size());
        // The GIF must show as many frames as there are PNGs, which also keeps the index number -
        // 1 of the last frame within gif.Shown.
        QCOMPARE(static_cast<int>(gif.Shown.size()), count);
        // Only the first and last frames are compared: the background has to be exact in both,
        // while the noise limit applies to the last.
        for (const int number : {1, count}) {
            const Pixels png = PixelsOf(QImage(FramePath(folder_.filePath("frames"), number)));
            const Pixels& shown = gif.Shown[static_cast<std::size_t>(number - 1)];
            QCOMPARE(BackgroundMisses(shown, png), 0);
            if (number == count) {
                const double psnr = Psnr(shown, png);
                qInfo("last frame %.1f dB", psnr);
                QVERIFY2(psnr >= 45, qPrintable(QString::number(psnr)));
            }
        }
        // gifsicle must be on the path: without it the exit code stays -1 and the next check
        // fails.
        const ToolRun optimiser = Run("gifsicle", {"-O3", "animation.gif", "-o", "optimised.gif"}, folder_.path());
        QCOMPARE(optimiser.ExitCode, 0);
        const qint64 size = QFileInfo(folder_.filePath("animation.gif")).size();
        const qint64 optimised = QFileInfo(folder_.filePath("optimised.gif")).size();
        qInfo("%lld bytes, gifsicle -O3 %lld bytes", size, optimised);
        // QFileInfo gives size 0 for a missing file, so this makes sure there is a real figure to
        // compare with.
        QVERIFY(optimised > 0);
        // With 150000 optimised bytes, a GIF of 300000 passes and one of 300001 fails.
        QVERIFY2(size <= 2 * optimised, qPrintable(QString("%1 > 2 x %2").arg(size).arg(optimised)));
    }

private slots:
    // When this fails, Qt Test runs none of the test functions, so they can rely on the folder.
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void buildUpKeepsThePictureAtItsSize_data()
    {
        QTest::addColumn<QString>("surface");
        for (const QString& surface : Surfaces())
            QTest::newRow(surface.isEmpty() ? "default" : qPrintable(QFileInfo(surface).completeBaseName())) << surface;
    }

    void buildUpKeepsThePictureAtItsSize()
    {
        QFETCH(QString, surface);
        // A failed check returns from CheckAnimation only, not from this slot. The test still
        // counts as failed, but code added after the call would run.
        CheckAnimation(WithSurface(surface, {"--animate"}));
    }

    // Qt Test finds a data function by the test's name plus _data, so the shared rows need this
    // forwarding slot.
    void turntableKeepsThePictureAtItsSize_data() { buildUpKeepsThePictureAtItsSize_data(); }

    void turntableKeepsThePictureAtItsSize()
    {
        QFETCH(QString, surface);
        CheckAnimation(WithSurface(surface, {"--turntable", "24"}));
    }

    // Frame k turns the surface's own angle by the whole degrees nearest to 360 k / N
    // (halves up; one more where a render faults), and is what orvane-render draws
    // with that angle as --alfa.
    void turntableFramesAreTheSingleRenders_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The angles are kept as text because each is handed to --alfa as it stands.
        QTest::addColumn<QStringList>("angles");
        QTest::newRow("one frame") << QStringList{"--turntable", "1"} << QStringList{"30"};
        // The step is 360 / 7, about 51.43 degrees: k = 1 adds 51 to 30 and gives 81, k = 2 adds
        // 102.86, rounded to 103, and gives 133. Rounding is done on the whole product, so errors
        // do not add up.
        QTest::newRow("seven frames") << QStringList{"--turntable", "7"}
                                      << QStringList{"30", "81", "133", "184", "236", "287", "339"};
        // Angles are not brought back below 360: 350 + 45 stays 395.
        QTest::newRow("eight from beyond a turn")
            << QStringList{"--alfa", "350", "--turntable", "8"}
            << QStringList{"350", "395", "440", "485", "530", "575", "620", "665"};
        QTest::newRow("from a negative angle")
            << QStringList{"--alfa", "-20", "--beta", "-30", "--turntable", "3"} << QStringList{"-20", "100", "220"};
        // The start counts as 0, not 4.5, so the steps of 72 degrees begin there.
        QTest::newRow("an angle text read as 0")
            << QStringList{kExamples + "/saddle.orvane", "--alfa", "4.5", "--turntable", "5"}
            << QStringList{"0", "72", "144", "216", "288"};
        // Steps of 90 degrees would give 180 and 270; 181 and 271 are expected in their place.
        QTest::newRow("an angle whose render faults is passed over")
            << QStringList{kExamples + "/saddle.orvane", "--alfa", "0", "--turntable", "4"}
            << QStringList{"0", "90", "181", "271"};
        // The step is 22.5 degrees: k = 1 rounds up to 23 and gives 33, k = 3 turns 67.5 into 68
        // and gives 78.
        QTest::newRow("halves up") << QStringList{"--alfa", "+10", "--turntable", "16"}
                                   << QStringList{"10",  "33",  "55",  "78",  "100", "123", "145", "168",
                                                  "190", "213", "235", "258", "280", "303", "325", "348"};
    }

    void turntableFramesAreTheSingleRenders()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, angles);
        QVERIFY(QDir(folder_.filePath("turn")).removeRecursively());
        const ToolRun run =
            Run(ORVANE_RENDER, arguments + QStringList{"--frames", "turn", "-o", "turn.gif"}, folder_.path());
        QCOMPARE(run.ExitCode, 0);
        // Nothing may be reported, not even in the row that passes over a faulting angle.
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(QDir(folder_.filePath("turn")).entryList(QDir::Files).size(), angles.size());
        const GifFrames gif = ReadGifFrames(folder_.filePath("turn.gif").toStdString());
        QVERIFY(gif.Read);
        QCOMPARE(gif.Shown.size(), static_cast<std::size_t>(angles.size()));
        // 600 divided by the number of frames, rounded to nearest and at least 2: 7 frames give
        // 603 / 7 = 86, 16 give 608 / 16 = 38. GIF delays count hundredths of a second, so a turn
        // takes about six seconds whatever the number of frames.
        const int delay = std::max(2, (600 + static_cast<int>(angles.size()) / 2) / static_cast<int>(angles.size()));
        // As a set, the delays must come down to this single value, so no frame may differ.
        QCOMPARE(QSet<int>(gif.Delays.begin(), gif.Delays.end()), QSet<int>{delay});
        // Keeps what stands before --turntable, the surface and its angles. Rows must therefore
        // put --turntable last, or later options would be missing from the single renders.
        QStringList single = arguments.mid(0, arguments.indexOf("--turntable"));
        for (int k = 0; k < angles.size(); ++k) {
            const ToolRun alone =
                Run(ORVANE_RENDER, single + QStringList{"--alfa", angles[k], "-o", "alone.png"}, folder_.path());
            QCOMPARE(alone.ExitCode, 0);
            QFile frame(FramePath(folder_.filePath("turn"), k + 1));
            QFile picture(folder_.filePath("alone.png"));
            QVERIFY(frame.open(QIODevice::ReadOnly) && picture.open(QIODevice::ReadOnly));
            // The files are compared, not just their pixels, so both ways of writing a PNG must
            // encode alike.
            QVERIFY2(frame.readAll() == picture.readAll(), qPrintable(angles[k]));
        }
    }

    void turntableUsageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The message alone: the test adds the program's name before it and the line end after it.
        QTest::addColumn<QByteArray>("problem");
        // 0 and 361 lie just outside the accepted range at either end.
        QTest::newRow("no frames") << QStringList{"--turntable", "0", "-o", "t.gif"}
                                   << QByteArray("--turntable takes a whole number of frames from 1 to 360, not 0");
        QTest::newRow("more than a degree a frame")
            << QStringList{"--turntable", "361", "-o", "t.gif"}
            << QByteArray("--turntable takes a whole number of frames from 1 to 360, not 361");
        QTest::newRow("not a number") << QStringList{"--turntable", "7x", "-o", "t.gif"}
                                      << QByteArray("--turntable takes a whole number of frames from 1 to 360, not 7x");
        QTest::newRow("not a GIF") << QStringList{"--turntable", "7", "-o", "t.png"}
                                   << QByteArray("the output of --turntable must end in .gif, not t.png");
        QTest::newRow("with the build-up")
            << QStringList{"--turntable", "7", "--animate", "-o", "t.gif"}
            << QByteArray("--turntable and --animate make different animations: give one");
        QTest::newRow("with eval") << QStringList{"--eval", "r", "--turntable", "7"}
                                   << QByteArray("--eval takes only --r, --s, --strict and --timeout");
    }

    void turntableUsageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, problem);
        const ToolRun run = Run(ORVANE_RENDER, arguments, folder_.path());
        QCOMPARE(run.ExitCode, 1);
        // Only the start is compared, so more text may follow; the line end makes sure the message
        // stops where expected.
        QVERIFY2(run.Err.startsWith("orvane-render: " + problem + "\n"), run.Err.constData());
        // The folder is shared, so this holds only as long as no other test here writes a t.gif.
        QVERIFY(!QFileInfo::exists(folder_.filePath("t.gif")));
    }
};

QTEST_GUILESS_MAIN(GifTest)
#include "gif_test.moc"
