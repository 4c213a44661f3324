// The program started with a surface file on its command line, as a file manager
// starts it: the file's texts in the panel and its picture drawn; a bad file
// told in a warning box, the panel as it was.

#include "support/program_fixture.h"
#include "support/render_test_support.h"

#include "render/view3d.h"
#include "program/command_line.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <sstream>

// Starts the program once with a small surface file and checks what the panel and the picture then
// hold. Qt Test calls initTestCase first and then the slots in the order they are declared, all on
// the one running program, so the later tests build on the surface opened at the start. The
// usage-error test alone does without the panel: it passes argument lists straight to
// HandleCommandLine.
class StartFileTest : public QObject {
    Q_OBJECT

private:
    // Declared before program_, so it is destroyed after it and the surface files outlast the
    // running program.
    QTemporaryDir folder_;
    ProgramFixture program_;

    std::string WriteFile(const char* name, const std::string& text)
    {
        const std::string path = folder_.filePath(name).toStdString();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is handed on. Binary mode keeps each \n a single byte on every platform.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        const std::string path = WriteFile("saddle.orvane",
                                           "name = Saddle\nx = r\ny = s\nz = r*s/4\n"
                                           "r1 = -4\nr2 = 4\ns1 = -4\ns2 = 4\nalfa = 40\n");
        const char* const argv[] = {"orvane", path.c_str()};
        std::ostringstream out;
        std::ostringstream err;
        // An empty result means the command line asks for nothing that ends the program, so the
        // start goes on; a usage error gives the exit code 1 instead.
        QVERIFY(!HandleCommandLine(2, argv, out, err).has_value());
        QCOMPARE(err.str(), std::string());
        QCOMPARE(SurfaceFileArgument(2, argv), path);
        QVERIFY(program_.StartShown(SurfaceFileArgument(2, argv)));
    }

    void theFileIsOpenedAndDrawn()
    {
        const TPanelTexts texts = Control_Panel->PanelTexts();
        QCOMPARE(texts.X, std::string("r"));
        QCOMPARE(texts.Z, std::string("r*s/4"));
        QCOMPARE(texts.R1, std::string("-4"));
        QCOMPARE(texts.Alfa, std::string("40"));
        QCOMPARE(texts.Beta, TPanelTexts{}.Beta);  // not given: the panel's default
        QCOMPARE(Control_Panel->Surface.Name(), std::string("Saddle"));
        QVERIFY(program_.faultMessages.empty());
        QVERIFY(program_.unexpectedBoxes.empty());
        // The picture is the full render of those texts, not the empty background.
        const Pixels shown = PixelsOf(Draw3D->Frame());
        // Renders again from the panel's texts; shown was taken before, so equal pixels prove that
        // the start itself had drawn this picture.
        Control_Panel->Plocha(nullptr);
        QCOMPARE(PixelsOf(Draw3D->Frame()), shown);
        int drawn = 0;
        // Three bytes make a pixel, in the order blue, green, red; a pixel counts once if at least
        // one of them differs from the background.
        for (std::size_t i = 0; i + 2 < shown.size(); i += 3)
            drawn += shown[i] != kBackgroundBlue || shown[i + 1] != kBackgroundGreen || shown[i + 2] != kBackgroundRed;
        QVERIFY(drawn > 10000);
    }

    // A file that cannot be used is told as Open tells it, and the panel keeps its texts.
    void aBadFileIsToldAndChangesNothing()
    {
        const std::string x = Control_Panel->PanelTexts().X;
        std::vector<std::string> warnings;
        // Collects the warnings for the rest of this test, so it has to be in place before the
        // first OpenStartFile.
        const TSeamsScope answers(TSeams{.ShowWarning = [&](const std::string& text) { warnings.push_back(text); }});
        const std::string path = WriteFile("bad.orvane", "x = r\nwidth = 3\n");
        OpenStartFile(path);
        QCOMPARE(warnings.size(), std::size_t{1});
        QCOMPARE(warnings.front(), path + ":2: unknown key \"width\"");
        QCOMPARE(Control_Panel->PanelTexts().X, x);
        QCOMPARE(Control_Panel->Surface.Name(), std::string("Saddle"));
        OpenStartFile(folder_.filePath("missing.orvane").toStdString());
        QCOMPARE(warnings.size(), std::size_t{2});
        QVERIFY(program_.faultMessages.empty());
    }

    // Options and a file together, or two files, are usage errors.
    void moreThanOneArgumentIsAUsageError_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("told");
        QTest::newRow("two files") << "a.orvane"
                                   << "b.orvane"
                                   << "b.orvane";
        QTest::newRow("a file and --help") << "a.orvane"
                                           << "--help"
                                           << "--help";
        QTest::newRow("--version and a file") << "--version"
                                              << "a.orvane"
                                              << "a.orvane";
        QTest::newRow("an unknown option") << "--frames"
                                           << "a.orvane"
                                           << "--frames";
    }
    void moreThanOneArgumentIsAUsageError()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, told);
        // Named variables, because argv keeps only pointers into their bytes, which must live
        // until HandleCommandLine returns.
        const QByteArray a = first.toUtf8();
        const QByteArray b = second.toUtf8();
        const char* const argv[] = {"orvane", a.constData(), b.constData()};
        std::ostringstream out;
        std::ostringstream err;
        // The argument told is the first that does not fit: with "--version a.orvane" it is
        // a.orvane, with "--frames a.orvane" already --frames.
        QCOMPARE(HandleCommandLine(3, argv, out, err), std::optional<int>(1));
        QCOMPARE(QString::fromStdString(err.str()),
                 "orvane: unexpected argument '" + told +
                     "'\nUsage: orvane [--help | --version]\n       orvane [FILE.orvane]\n");
    }
};

QTEST_MAIN(StartFileTest)
#include "start_file_test.moc"
