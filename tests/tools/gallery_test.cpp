// The bundled examples: each draws cleanly (no formula error, no full facet
// buffer, no fault) in the program and in orvane-render, the gallery's picture of
// each is what they draw, and the program finds them in the build tree and where
// they are installed.

#include "support/program_fixture.h"

#include "panel/surface_file.h"
#include "support/render_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kExamples = ORVANE_SOURCE_DIR "/examples";
const QString kGallery = ORVANE_SOURCE_DIR "/docs/gallery";

QStringList ExampleNames()
{
    QStringList names;
    for (const QFileInfo& file : QDir(kExamples).entryInfoList({"*.orvane"}, QDir::Files, QDir::Name))
        names << file.completeBaseName();
    return names;
}

}  // namespace

class GalleryTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;

private slots:
    void initTestCase()
    {
        program_.Start();
        QVERIFY(ExampleNames().size() >= 12);
    }

    void everyExampleDrawsItsGalleryPicture_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : ExampleNames())
            QTest::newRow(name.toUtf8()) << name;
    }

    void everyExampleDrawsItsGalleryPicture()
    {
        QFETCH(QString, name);
        const TSurfaceFile surface = ReadSurfaceFile((kExamples + "/" + name + ".orvane").toStdString());
        QCOMPARE(surface.Error, std::string());
        QVERIFY(!surface.Name.empty());

        // The program, from the panel at start-up with the file's texts typed in.
        QCOMPARE(ApplyPanelTexts(DefaultTexts()), std::string());
        QCOMPARE(ApplyPanelTexts(surface.Texts), std::string());
        const TPanelRunResult run = RunPanel(false, nullptr);
        QCOMPARE(run.FaultMessage, std::string());
        QCOMPARE(run.Status, std::string());
        const Pixels programFrame = PixelsOf(Draw3D->Frame());
        QVERIFY(PixelsOf(QImage(kGallery + "/" + name + ".png")) == programFrame);

        // The tool, strict about formula errors and the facet buffer.
        QTemporaryDir folder;
        QProcess tool;
        tool.start(ORVANE_RENDER, {"--strict", kExamples + "/" + name + ".orvane", "-o", folder.filePath("x.png")});
        QVERIFY(tool.waitForFinished(120000));
        QCOMPARE(tool.exitCode(), 0);
        QCOMPARE(tool.readAllStandardError(), QByteArray());
        QVERIFY(PixelsOf(QImage(folder.filePath("x.png"))) == programFrame);
    }

    void galleryShowsEveryExampleAndNothingElse()
    {
        QStringList pictures;
        for (const QFileInfo& file : QDir(kGallery).entryInfoList({"*.png"}, QDir::Files, QDir::Name))
            pictures << file.completeBaseName();
        QCOMPARE(pictures, ExampleNames());
        QFile page(ORVANE_SOURCE_DIR "/docs/gallery.md");
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray text = page.readAll();
        for (const QString& name : ExampleNames()) {
            QVERIFY2(text.contains(("(gallery/" + name + ".png)").toUtf8()), qPrintable(name));
            QVERIFY2(text.contains(("(../examples/" + name + ".orvane)").toUtf8()), qPrintable(name));
        }
    }

    // An executable in the build tree finds the source tree's examples; an
    // installed one those under its prefix, first.
    void examplesAreFoundBesideTheExecutableOrInTheSourceTree()
    {
        const std::vector<TExampleFile> inSource = FindExampleFiles("/nonexistent/bin/orvane");
        QCOMPARE(int(inSource.size()), ExampleNames().size());
        QCOMPARE(QFileInfo(QString::fromStdString(inSource.front().Path)).completeBaseName(), ExampleNames().front());
        for (const TExampleFile& example : inSource)
            QCOMPARE(example.Name, ReadSurfaceFile(example.Path).Name);

        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        QVERIFY(QDir(prefix.path()).mkpath("share/orvane/examples"));
        QFile named(prefix.filePath("share/orvane/examples/b.orvane"));
        QVERIFY(named.open(QIODevice::WriteOnly));
        named.write("name = Bee\n");
        named.close();
        QFile unnamed(prefix.filePath("share/orvane/examples/a.orvane"));
        QVERIFY(unnamed.open(QIODevice::WriteOnly));
        unnamed.close();
        QFile other(prefix.filePath("share/orvane/examples/notes.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        const std::vector<TExampleFile> installed = FindExampleFiles(prefix.filePath("bin/orvane").toStdString());
        QCOMPARE(installed.size(), size_t{2});
        QCOMPARE(installed[0].Name, std::string("a"));  // no name line: the file name
        QCOMPARE(installed[1].Name, std::string("Bee"));
        QCOMPARE(QString::fromStdString(installed[1].Path),
                 QDir::cleanPath(prefix.filePath("share/orvane/examples/b.orvane")));
    }
};

QTEST_MAIN(GalleryTest)
#include "gallery_test.moc"
