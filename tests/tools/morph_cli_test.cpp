// orvane-render --morph: every frame is the single render with --t set to that
// frame's value, --frames keeps them as PNG, and what cannot be obeyed is a usage
// error that writes nothing.

#include "export/morph_frames.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives the tool's exit code, or -1 when it did not start, ran over two minutes or crashed; in
// those cases err is left as it was. Otherwise err, if given, is filled whatever the exit code.
int RunTool(const QStringList& arguments, const QString& folder, QByteArray* err = nullptr)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(ORVANE_RENDER, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (err)
        *err = process.readAllStandardError();
    return process.exitCode();
}

// A file that cannot be opened reads as empty, so a missing GIF fails the signature check below.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class MorphCliTest : public QObject {
    Q_OBJECT

private slots:
    void framesAreTheSingleRendersOfTheirValues()
    {
        QTemporaryDir folder;
        // A band around a circle of radius 4 whose twist over one turn is t half turns: flat at t
        // = 0, a Moebius strip at t = 1. These arguments go to the morph and to the single renders
        // alike, so that only t differs.
        const QStringList surface{"--x",  "(4+s*cos(t*r/2))*cos(r)",
                                  "--y",  "(4+s*cos(t*r/2))*sin(r)",
                                  "--z",  "s*sin(t*r/2)",
                                  "--r1", "0",
                                  "--r2", "6.2832",
                                  "--s1", "-1.5",
                                  "--s2", "1.5"};
        const int frames = 7;
        // The range starts below zero, so the tool must also take a value that begins with a minus
        // sign.
        QCOMPARE(RunTool(surface + QStringList{"--t-range", "-1:2", "--morph", QString::number(frames), "--frames",
                                               "frames", "-o", "morph.gif"},
                         folder.path()),
                 0);
        QVERIFY(FileBytes(folder.filePath("morph.gif")).startsWith("GIF89a"));
        for (int k = 0; k < frames; ++k) {
            // The value comes from the same text that is given to --t, with k counted from 0 while
            // the frame files count from 1: k = 0 belongs to frame_001.png.
            const QString value = QString::fromStdString(MorphValueText(-1, 2, k, frames));
            const QString single = QString("single%1.png").arg(k);
            QCOMPARE(RunTool(surface + QStringList{"--t", value, "-o", single}, folder.path()), 0);
            QCOMPARE(FileBytes(folder.filePath(QString("frames/frame_%1.png").arg(k + 1, 3, 10, QChar('0')))),
                     FileBytes(folder.filePath(single)));
        }
        // Without this, a tool that ignored t would pass, as all its frames and single renders
        // would be the same picture.
        QVERIFY(FileBytes(folder.filePath("frames/frame_001.png")) !=
                FileBytes(folder.filePath("frames/frame_007.png")));
    }

    void whatCannotBeObeyedWritesNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The whole first line of the error output, with the program's name and the line end.
        QTest::addColumn<QByteArray>("said");
        // 1 and 3601 lie just outside the accepted range at either end.
        QTest::newRow("one frame") << QStringList{"--morph", "1", "-o", "m.gif"}
                                   << QByteArray(
                                          "orvane-render: --morph takes a whole number of frames from 2 to "
                                          "3600, not 1\n");
        QTest::newRow("too many frames") << QStringList{"--morph", "3601", "-o", "m.gif"}
                                         << QByteArray(
                                                "orvane-render: --morph takes a whole number of frames from "
                                                "2 to 3600, not 3601\n");
        QTest::newRow("a range without its colon")
            << QStringList{"--t-range", "1", "--morph", "4", "-o", "m.gif"}
            << QByteArray("orvane-render: --t-range takes A:B, two numbers, not \"1\"\n");
        // There is no --morph here and the output is a PNG: a bad range is refused even without an
        // animation.
        QTest::newRow("a range that is no number")
            << QStringList{"--c-range", "0:x", "-o", "m.png"}
            << QByteArray("orvane-render: --c-range takes A:B, two numbers, not \"0:x\"\n");
        QTest::newRow("a morph to a picture") << QStringList{"--morph", "4", "-o", "m.png"}
                                              << QByteArray(
                                                     "orvane-render: the output of --morph must end in .gif, "
                                                     "not m.png\n");
        QTest::newRow("two animations")
            << QStringList{"--morph", "4", "--turntable", "4", "-o", "m.gif"}
            << QByteArray("orvane-render: --morph, --turntable and --animate make different animations: give one\n");
    }
    void whatCannotBeObeyedWritesNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, said);
        // A new folder for each row, so that anything found in it afterwards was written by this
        // run.
        QTemporaryDir folder;
        QByteArray err;
        // A usage error exits with 1, unlike a fault during a render, which exits with 3.
        QCOMPARE(RunTool(arguments, folder.path(), &err), 1);
        QVERIFY2(err.startsWith(said), err);
        // Folders are listed too, so an empty frames folder would also fail.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    }

    // A fault at some value of t ends that frame as every fault ends a render, and
    // the message names the value.
    void aFaultNamesItsValueOfT()
    {
        QTemporaryDir folder;
        QByteArray err;
        // At t = 0 and t = 1 the exponent is 0 and z is 1; at t = 0.5 it is 1000, and exp(1000) is
        // too large for a double. Of the three frames, the middle one is expected to fault.
        QCOMPARE(RunTool({"--z", "exp(1000*(1-4*sqr(t-0.5)))", "--morph", "3", "-o", "m.gif"}, folder.path(), &err), 3);
        // Looked for anywhere in the output and cut after "Floating point", so the rest of the
        // fault's wording is left open.
        QVERIFY2(err.contains("orvane-render: a fault ended the render at --t 0.5: Floating point"), err);
    }
};

QTEST_GUILESS_MAIN(MorphCliTest)
#include "morph_cli_test.moc"
