// The File menu's exports: Save Picture As writing SVG and PDF, Export Mesh
// writing OBJ, STL and PLY on the render's facets or a grid, each the export
// layer's bytes for the panel's texts, and what the status line says.

#include "support/program_fixture.h"

#include "export/mesh_export.h"
#include "export/mesh_files.h"
#include "export/vector_picture.h"
#include "platform/dialogs.h"
#include "program/export_commands.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Triggers an item of the panel's File menu as a click on it does.
void TriggerFileItem(const QString& caption)
{
    // The caption has to match whole, with its ampersand and dots, as in "Export &Mesh...".
    // trigger() runs the item's handler within the call, so callers can look at the file, the
    // warnings and the status line as soon as this returns.
    for (QAction* menu : Control_Panel->Handle()->findChild<QMenuBar*>()->actions()) {
        if (menu->text() != "&File")
            continue;
        for (QAction* item : menu->menu()->actions()) {
            if (item->text() == caption) {
                item->trigger();
                return;
            }
        }
    }
    // QFAIL records the failure and returns from this helper only; the calling test goes on.
    QFAIL(qPrintable("no File item " + caption));
}

std::string FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file shows up in the callers as a
    // mismatch of bytes or size. Without the Text flag the bytes come unconverted, which the
    // binary formats need.
    if (!file.open(QIODevice::ReadOnly))
        return "";
    return file.readAll().toStdString();
}

}  // namespace

// Each test puts the dialogs' answers into savePath_ and gridText_, triggers the menu item, and
// then compares the file, the status line and the collected warnings with what the export layer
// gives for the same texts.
class ExportCommandsTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;
    QTemporaryDir folder_;
    std::string savePath_;                 // what the file dialog answers
    // nullopt stands for a cancelled box, which differs from a box confirmed with no text in it.
    std::optional<std::string> gridText_;  // what the grid box answers
    std::vector<std::string> filters_;     // what the file dialog offered
    std::vector<std::string> warnings_;
    // An optional, so that the scope can begin after program_.Start() and end in cleanupTestCase.
    // Its lambdas hold this, so the members they use must outlive it.
    std::optional<TSeamsScope> dialogs_;

    std::string StatusLine() const { return Control_Panel->StatusLine->Caption(); }

private slots:
    void initTestCase()
    {
        program_.Start();
        QVERIFY(folder_.isValid());
        // The lambdas read savePath_ and gridText_ when a dialog is asked for, so a test sets its
        // answers before it triggers the item.
        dialogs_.emplace(TSeams{
            .ShowWarning = [this](const std::string& text) { warnings_.push_back(text); },
            .AskSaveFileName =
                [this](const std::string&, const std::string&, const std::vector<std::string>& filters) {
                    filters_ = filters;
                    return savePath_;
                },
            .AskText = [this](const std::string&, const std::string&) { return gridText_; },
        });
    }

    void cleanupTestCase() { dialogs_.reset(); }

    // Runs before every test and every data row. The warnings are cleared after the drawing, so
    // that a test counts only its own. savePath_ is not reset here: each test sets it or clears
    // it.
    void init()
    {
        Control_Panel->SetPanelTexts(TPanelTexts{});
        Control_Panel->Plocha(nullptr);
        warnings_.clear();
        filters_.clear();
        gridText_ = "";
    }

    // SVG and PDF are offered beside the raster types and written by the export layer.
    void savePictureAsWritesVectorPictures_data()
    {
        // The format travels as an int, a type the data table knows already, and is cast back
        // where it is used.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("svg") << "picture.svg" << static_cast<int>(TVectorFormat::Svg);
        QTest::newRow("PDF in capitals") << "picture.PDF" << static_cast<int>(TVectorFormat::Pdf);
    }
    void savePictureAsWritesVectorPictures()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        TPanelTexts texts;
        texts.Alfa = "55";
        // The texts are put in without drawing them, so the expected document is made from the
        // panel's texts and not from the frame that init drew.
        Control_Panel->SetPanelTexts(texts);
        savePath_ = folder_.filePath(name).toStdString();
        TriggerFileItem("&Save Picture As...");
        QVERIFY(warnings_.empty());
        QVERIFY(std::ranges::count(filters_, std::string("SVG picture (*.svg)")) == 1);
        QVERIFY(std::ranges::count(filters_, std::string("PDF document (*.pdf)")) == 1);
        std::string expected;
        std::string error;
        QVERIFY(DrawVectorPicture(PaintScene(texts), static_cast<TVectorFormat>(format), expected, error));
        // The documents carry what differs from one writing to the next (cairo's
        // surface numbers, a PDF's time of making): same type, same size.
        const std::string written = FileBytes(folder_.filePath(name));
        // Five bytes are enough to tell the type: a PDF starts with "%PDF-".
        QCOMPARE(written.substr(0, 5), expected.substr(0, 5));
        // Keeps a missing file, which reads as empty, or a document with next to nothing in it
        // from passing.
        QVERIFY(written.size() > 10000);
        // The sizes are unsigned, so 100 is added on either side instead of subtracting, which
        // could wrap. For an expected size of 50000, sizes from 49901 to 50099 pass.
        QVERIFY(written.size() + 100 > expected.size() && written.size() < expected.size() + 100);
        QCOMPARE(StatusLine(), "Saved " + name.toStdString() + ".");
    }

    // The mesh file by its ending, exactly the export layer's bytes; the status line tells the triangles.
    void exportMeshWritesTheFormatOfTheEnding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("triangles");
        // Each facet gives two triangles: "4 x 3" is 12 facets and 24 triangles, "10X2" is 20
        // facets and 40 triangles, and the 1701 painted facets make 3402.
        QTest::newRow("obj") << "torus.obj"
                             << ""
                             << "torus.obj" << 2 * 80 * 20;
        QTest::newRow("the painted facets") << "torus.obj"
                                            << " Painted "
                                            << "torus.obj" << 2 * 1701;
        QTest::newRow("stl on a grid") << "torus.stl"
                                       << " 4 x 3 "
                                       << "torus.stl" << 24;
        QTest::newRow("PLY") << "torus.PLY"
                             << "10X2"
                             << "torus.PLY" << 40;
        // A name without an ending gets ".obj". The painted row left its own torus.obj in the
        // shared folder, with 3402 triangles, so that older file could not pass for this row's
        // 3200.
        QTest::newRow("no ending") << "torus"
                                   << ""
                                   << "torus.obj" << 2 * 80 * 20;
    }
    void exportMeshWritesTheFormatOfTheEnding()
    {
        QFETCH(QString, name);
        QFETCH(QString, grid);
        QFETCH(QString, written);
        QFETCH(int, triangles);
        savePath_ = folder_.filePath(name).toStdString();
        gridText_ = grid.toStdString();
        TriggerFileItem("Export &Mesh...");
        QVERIFY(warnings_.empty());
        TMeshOptions options;
        // remove() changes grid itself, and the next line relies on that: " Painted " has become
        // "Painted" by then and compares equal once in lower case. The program was given the text
        // with its spaces, since gridText_ was filled before.
        options.Grid = MeshGridOfText(grid.remove(' ').toStdString());
        options.AsPainted = grid.toLower() == "painted";
        const TMeshExport made = MakeMesh(TPanelTexts{}, options);
        // Ties the row's number to the mesh made here; the comparison of bytes below then ties the
        // file to that mesh.
        QCOMPARE(made.Sampled.Mesh.Triangles.size(), static_cast<std::size_t>(triangles));
        const std::string path = folder_.filePath(written).toStdString();
        // The stem is the bare name up to the first dot, "torus" for "torus.PLY", without the
        // folder.
        const std::string stem = written.section('.', 0, 0).toStdString();
        QCOMPARE(FileBytes(folder_.filePath(written)),
                 MeshFileBytes(made.Sampled.Mesh, *MeshFormatOf(*OutputFormatOfName(path)), stem, "world units"));
        QCOMPARE(StatusLine(),
                 "Exported " + std::to_string(triangles) + " triangles to " + written.toStdString() + ".");
    }

    // Facets with an unevaluated corner are left out, and the status line counts them.
    void exportMeshTellsTheFacetsLeftOut()
    {
        TPanelTexts texts;
        // The logarithm has no real value where s is 4 or less, so part of the surface is lost and
        // the rest still gives triangles.
        texts.Z = "ln(s-4)";
        Control_Panel->SetPanelTexts(texts);
        savePath_ = folder_.filePath("cut.obj").toStdString();
        TriggerFileItem("Export &Mesh...");
        const TMeshExport made = MakeMesh(texts, {});
        // Without a facet left out, the comparison below would not test the note.
        QVERIFY(made.Sampled.Mesh.LeftOut > 0);
        QCOMPARE(StatusLine(), "Exported " + std::to_string(made.Sampled.Mesh.Triangles.size()) +
                                   " triangles to cut.obj. " + MeshNoteText(made) + ".");
        QVERIFY(warnings_.empty());
    }

    // A grid that is none, or a cancelled grid box, writes nothing.
    void exportMeshRefusesWhatIsNoGrid_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("warned");
        QTest::newRow("words") << "fine" << true;
        QTest::newRow("one number") << "40" << true;
        QTest::newRow("no facets") << "0x5" << true;
        // This grid would have 4,004,000 facets.
        QTest::newRow("too many") << "4000x1001" << true;
        QTest::newRow("cancelled") << "<cancel>" << false;
    }
    void exportMeshRefusesWhatIsNoGrid()
    {
        QFETCH(QString, grid);
        QFETCH(bool, warned);
        savePath_ = folder_.filePath("refused.obj").toStdString();
        // The column holds plain strings, so a marker stands for the cancelled box and becomes
        // nullopt here.
        gridText_ = grid == "<cancel>" ? std::nullopt : std::optional<std::string>(grid.toStdString());
        const std::string before = StatusLine();
        TriggerFileItem("Export &Mesh...");
        // The bool becomes 1 or 0: exactly one warning, or none. A mismatch leaves the test here,
        // so front() below is not reached on an empty list.
        QCOMPARE(warnings_.size(), std::size_t{warned});
        if (warned)
            QVERIFY(warnings_.front().starts_with("The grid \"" + grid.toStdString() + "\" is not R x S"));
        QVERIFY(!QFile::exists(folder_.filePath("refused.obj")));
        QCOMPARE(StatusLine(), before);
    }

    // A mesh no file could hold is refused in a warning box, and nothing is written.
    void exportMeshRefusesAMeshWithNoTriangle()
    {
        TPanelTexts texts;
        // No corner has a real value, so every facet is left out, unlike the partly cut surface
        // above.
        texts.Z = "sqrt(-1)";
        Control_Panel->SetPanelTexts(texts);
        savePath_ = folder_.filePath("none.stl").toStdString();
        const std::string before = StatusLine();
        TriggerFileItem("Export &Mesh...");
        QCOMPARE(warnings_, std::vector<std::string>{"No mesh is written: no triangle is left: every facet has a "
                                                     "corner that could not be evaluated."});
        QVERIFY(!QFile::exists(folder_.filePath("none.stl")));
        QCOMPARE(StatusLine(), before);
    }

    // A long save or export tells its progress after half a second; Esc or the Stop
    // button ends it, and nothing is written.
    void stopEndsALongSaveOrExport_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byEscape");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<QString>("stopped");
        QTest::newRow("svg, Esc") << "&Save Picture As..."
                                  << "long.svg" << true << "Save Picture As: 0 bands sampled. Esc or Stop ends it."
                                  << "Save stopped: nothing is written.";
        QTest::newRow("mesh, Stop") << "Export &Mesh..."
                                    << "long.stl" << false
                                    << "Export Mesh: 0 bands sampled, 0 MB written. Esc or Stop ends it."
                                    << "Export stopped: nothing is written.";
    }
    void stopEndsALongSaveOrExport()
    {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(bool, byEscape);
        QFETCH(QString, progress);
        QFETCH(QString, stopped);
        TPanelTexts texts;
        texts.Z = "(1+r/100000000000)^2147483647";  // 2^31 exact steps a corner: hours for a surface
        // Not drawn with Plocha, because the drawing would itself have to step through this
        // surface.
        Control_Panel->SetPanelTexts(texts);
        // A folder of its own, as folder_ holds files of other tests and the check at the end
        // wants an empty one.
        QTemporaryDir folder;
        savePath_ = folder.filePath(name).toStdString();
        QString progressSeen;
        bool stopShown = false;
        // Set before the item is triggered, because that call returns only when the export has
        // ended; the timer fires while the export is handling events. 700 ms is past the half
        // second after which progress is told. The lambda only notes what it sees, since a failing
        // check inside it would leave just the lambda.
        QTimer::singleShot(700, [&] {
            progressSeen = QString::fromStdString(StatusLine());
            QPushButton* stop = nullptr;
            for (QPushButton* button : Control_Panel->Handle()->findChildren<QPushButton*>())
                if (button->text() == "Stop" && button->isVisible())
                    stop = button;
            // Noted in both rows, so the row that ends by Esc checks as well that the button is
            // shown.
            stopShown = stop != nullptr;
            if (byEscape)
                QTest::keyClick(Control_Panel->Handle(), Qt::Key_Escape);
            else if (stop)
                QTest::mouseClick(stop, Qt::LeftButton);
        });
        TriggerFileItem(item);
        QCOMPARE(progressSeen, progress);
        QVERIFY(stopShown);
        QCOMPARE(QString::fromStdString(StatusLine()), stopped);
        QVERIFY(warnings_.empty());
        // Hidden entries are listed too, so a partly written file under a hidden name would be
        // found.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
    }

    // A cancelled file dialog asks nothing more.
    void cancelledExportsDoNothing()
    {
        // An empty path is the answer of a cancelled dialog. It must be cleared here, since an
        // earlier test's path would still be in it.
        savePath_.clear();
        TriggerFileItem("Export &Mesh...");
        TriggerFileItem("&Save Picture As...");
        QVERIFY(warnings_.empty());
        QVERIFY(program_.unexpectedBoxes.empty());
    }
};

QTEST_MAIN(ExportCommandsTest)
#include "export_commands_test.moc"
