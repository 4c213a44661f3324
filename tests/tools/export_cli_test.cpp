// orvane-render's vector pictures and meshes, run as a script runs it and read by
// the programs people open them with: rsvg-convert and pdftoppm rasterise the SVG
// and the PDF, admesh checks a thickened sheet, assimp reads OBJ and PLY, and
// Blender (when installed) imports all three.

#include "export/mesh_export.h"
#include "export/painted_scene.h"
#include "panel/headless_panel.h"
#include "render/view3d.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

struct Run {
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

Run RunProgram(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

Run RunTool(const QStringList& arguments, const QString& folder)
{
    return RunProgram(ORVANE_RENDER, arguments, folder);
}

const QString kSaddle = QStringLiteral(ORVANE_SOURCE_DIR "/examples/saddle.orvane");

// Pixels within one pixel of an edge of a triangle the painter fills.
QImage FacetEdges(const TPanelTexts& texts)
{
    TBitmap mask;
    mask.SetWidth(600);
    mask.SetHeight(600);
    TView3D view(mask);
    view.ClearImage(255, 255, 255);
    for (const TTracedFacet& facet : PaintScene(texts).Facets) {
        TPixelPos K[4];
        for (int i = 0; i < 4; ++i)
            K[i] = {static_cast<std::int32_t>(std::nearbyint(facet.Corner[i].x)),
                    static_cast<std::int32_t>(std::nearbyint(facet.Corner[i].y))};
        const int triangles[2][3] = {{0, 1, 2}, {2, 3, 0}};
        for (int t = 0; t < 2; ++t)
            if (facet.Filled[t])
                for (int i = 0; i < 3; ++i)
                    view.DrawLine(K[triangles[t][i]], K[triangles[t][(i + 1) % 3]], 0, 0, 0);
    }
    QImage near(600, 600, QImage::Format_Grayscale8);
    near.fill(0);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x)
            if (mask.ScanLine(y)[3 * x] == 0)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (x + dx >= 0 && x + dx < 600 && y + dy >= 0 && y + dy < 600)
                            near.setPixel(x + dx, y + dy, 255);
    return near;
}

TPanelTexts TextsOf(const TGivenTexts& given)
{
    THeadlessPanel panel;
    panel.Apply(given);
    return panel.Texts();
}

}  // namespace

class ExportCliTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;

    QString Path(const QString& name) const { return folder_.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void vectorPicturesRasteriseToThePng_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("rasteriser");
        QTest::addColumn<QStringList>("arguments");  // FILE and OUT are put in
        QTest::newRow("svg by rsvg-convert") << "svg"
                                             << "rsvg-convert" << QStringList{"-o", "OUT.png", "FILE"};
        QTest::newRow("pdf by pdftoppm") << "pdf"
                                         << "pdftoppm"
                                         << QStringList{"-scale-to", "600", "-png", "-singlefile", "FILE", "OUT"};
    }

    void vectorPicturesRasteriseToThePng()
    {
        QFETCH(QString, ending);
        QFETCH(QString, rasteriser);
        QFETCH(QStringList, arguments);
        QVERIFY2(!QStandardPaths::findExecutable(rasteriser).isEmpty(), "scripts/setup installs it");
        const QString file = Path("picture." + ending);
        QCOMPARE(RunTool({"-o", Path("picture.png")}, folder_.path()).ExitCode, 0);
        const Run written = RunTool({"-o", file}, folder_.path());
        QCOMPARE(written.ExitCode, 0);
        QCOMPARE(written.Err, QByteArray());
        arguments.replaceInStrings("FILE", file).replaceInStrings("OUT", Path("raster-" + ending));
        QCOMPARE(RunProgram(rasteriser, arguments, folder_.path()).ExitCode, 0);

        const QImage png = QImage(Path("picture.png")).convertToFormat(QImage::Format_RGB888);
        const QImage raster = QImage(Path("raster-" + ending + ".png")).convertToFormat(QImage::Format_RGB888);
        QCOMPARE(raster.size(), QSize(600, 600));
        const QImage edges = FacetEdges(TPanelTexts{});
        int differ = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 600; ++x)
                if (png.pixel(x, y) != raster.pixel(x, y)) {
                    ++differ;
                    QVERIFY2(qGray(edges.pixel(x, y)) != 0,
                             qPrintable(QString("pixel %1, %2 differs away from every facet edge").arg(x).arg(y)));
                }
        qInfo("%s: %d of 360000 pixels differ from the PNG", qPrintable(ending), differ);
        QVERIFY(differ <= 360000 / 20);  // at least 95 % agree
    }

    void meshVerticesAreTheSamplersCorners_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("obj") << "obj";
        QTest::newRow("ply") << "ply";
        QTest::newRow("stl") << "stl";
    }

    // ln(s-4) fails on part of the default surface: those facets are left out.
    void meshVerticesAreTheSamplersCorners()
    {
        QFETCH(QString, ending);
        const QString file = Path("mesh." + ending);
        const Run run = RunTool({"--z", "ln(s-4)", "-o", file}, folder_.path());
        QCOMPARE(run.ExitCode, 0);
        TGivenTexts given;
        given.Z = "ln(s-4)";
        const TMeshExport made = MakeMesh(TextsOf(given), {});
        const TSurfaceMesh& mesh = made.Sampled.Mesh;
        QVERIFY(mesh.LeftOut > 0);
        QCOMPARE(run.Err,
                 QByteArray::fromStdString(made.Sampled.Status + "\norvane-render: " + MeshNoteText(made) + "\n"));
        QCOMPARE(qsizetype(mesh.Triangles.size()), 2 * qsizetype(mesh.Facets - mesh.LeftOut));

        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QByteArray bytes = read.readAll();
        std::vector<TVector3> vertices;
        std::size_t triangles = 0;
        if (ending == "stl") {
            std::uint32_t count = 0;
            std::memcpy(&count, bytes.constData() + 80, 4);
            triangles = count;
            QCOMPARE(qsizetype(bytes.size()), qsizetype(84 + 50 * count));
            for (std::uint32_t t = 0; t < count; ++t) {
                float corner[3];
                std::memcpy(corner, bytes.constData() + 84 + 50 * t + 12, 12);  // float32 by the format
                const TVector3& v = mesh.Vertices[mesh.Triangles[t][0]];
                QCOMPARE(corner[0], static_cast<float>(v.x));
                QCOMPARE(corner[1], static_cast<float>(v.y));
                QCOMPARE(corner[2], static_cast<float>(v.z));
            }
        } else {
            bool body = ending == "obj";
            for (const QByteArray& line : bytes.split('\n')) {
                if (line == "end_header") {
                    body = true;
                    continue;
                }
                const QList<QByteArray> words = line.split(' ');
                if (ending == "obj" ? line.startsWith("f ") : body && words.size() == 4 && words[0] == "3")
                    ++triangles;
                else if (ending == "obj" ? line.startsWith("v ") : body && words.size() == 3)
                    vertices.push_back({std::strtod(words[words.size() - 3].constData(), nullptr),
                                        std::strtod(words[words.size() - 2].constData(), nullptr),
                                        std::strtod(words[words.size() - 1].constData(), nullptr)});
            }
            QCOMPARE(vertices.size(), mesh.Vertices.size());
            for (std::size_t v = 0; v < vertices.size(); ++v)
                QVERIFY2(std::memcmp(&vertices[v], &mesh.Vertices[v], sizeof(TVector3)) == 0,
                         qPrintable(QString::number(v)));
        }
        QCOMPARE(triangles, mesh.Triangles.size());
    }

    void admeshFindsAThickenedSaddleWatertight()
    {
        QVERIFY2(!QStandardPaths::findExecutable("admesh").isEmpty(), "scripts/setup installs it");
        const QString file = Path("saddle.stl");
        QCOMPARE(RunTool({kSaddle, "--scale", "5", "--thickness", "2", "-o", file}, folder_.path()).ExitCode, 0);
        const Run check = RunProgram("admesh", {file}, folder_.path());
        QCOMPARE(check.ExitCode, 0);
        QVERIFY2(check.Out.contains("Total disconnected facets        :     0                   0"), check.Out);
        QVERIFY2(check.Out.contains("Number of parts       :     1"), check.Out);
        QVERIFY2(check.Out.contains("Backwards edges       :     0"), check.Out);
        QVERIFY2(check.Out.contains("Degenerate facets     :     0"), check.Out);
    }

    void assimpReadsObjAndPly_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("obj") << "obj";
        QTest::newRow("ply") << "ply";
    }

    void assimpReadsObjAndPly()
    {
        QFETCH(QString, ending);
        QVERIFY2(!QStandardPaths::findExecutable("assimp").isEmpty(), "scripts/setup installs it");
        const QString file = Path("grid." + ending);
        QCOMPARE(RunTool({kSaddle, "--grid", "30x20", "-o", file}, folder_.path()).ExitCode, 0);
        const Run info = RunProgram("assimp", {"info", file}, folder_.path());
        QCOMPARE(info.ExitCode, 0);
        QVERIFY2(info.Out.contains(QByteArray("Vertices:           ") + QByteArray::number(31 * 21)), info.Out);
        QVERIFY2(info.Out.contains(QByteArray("Faces:              ") + QByteArray::number(2 * 30 * 20)), info.Out);
    }

    void blenderImportsEveryMesh()
    {
        const QString blender = QStandardPaths::findExecutable("blender");
        if (blender.isEmpty())
            QSKIP("Blender is not installed (too heavy for CI): its import is not checked");
        for (const char* ending : {"obj", "ply", "stl"})
            QCOMPARE(RunTool({kSaddle, "--grid", "30x20", "-o", Path(QString("b.") + ending)}, folder_.path()).ExitCode,
                     0);
        const QString script =
            QString(
                "import bpy, sys\n"
                "bpy.ops.wm.read_factory_settings(use_empty=True)\n"
                "imports = [(bpy.ops.wm.obj_import if hasattr(bpy.ops.wm, 'obj_import') else bpy.ops.import_scene.obj, "
                "'%1'),\n"
                "  (bpy.ops.wm.ply_import if hasattr(bpy.ops.wm, 'ply_import') else bpy.ops.import_mesh.ply, '%2'),\n"
                "  (bpy.ops.wm.stl_import if hasattr(bpy.ops.wm, 'stl_import') else bpy.ops.import_mesh.stl, '%3')]\n"
                "for op, path in imports:\n"
                "    bpy.ops.object.select_all(action='DESELECT')\n"
                "    op(filepath=path)\n"
                "    mesh = bpy.context.selected_objects[0].data\n"
                "    print('faces', len(mesh.polygons))\n"
                "    if len(mesh.polygons) != 1200: sys.exit(1)\n")
                .arg(Path("b.obj"), Path("b.ply"), Path("b.stl"));
        const Run run = RunProgram(blender, {"-b", "--python-exit-code", "1", "--python-expr", script}, folder_.path());
        QVERIFY2(run.ExitCode == 0, run.Out + run.Err);
    }

    void exportUsageErrorsExitWithOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("problem");
        QTest::newRow("grid of a picture")
            << QStringList{"--grid", "4x4", "-o", "a.svg"}
            << QByteArray("--grid, --scale, --thickness and --weld go with a mesh: -o FILE.obj, .stl or .ply");
        QTest::newRow("grid without S")
            << QStringList{"--grid", "4", "-o", "a.obj"}
            << QByteArray(
                   "--grid takes RxS, facets along r and along s, at least 1x1 and at most 4000000 facets, not \"4\"");
        QTest::newRow("grid too fine") << QStringList{"--grid", "5000x1000", "-o", "a.obj"}
                                       << QByteArray(
                                              "--grid takes RxS, facets along r and along s, at least 1x1 and at most "
                                              "4000000 facets, not \"5000x1000\"");
        QTest::newRow("zero scale") << QStringList{"--scale", "0", "-o", "a.stl"}
                                    << QByteArray("--scale takes a number above 0, not \"0\"");
        QTest::newRow("thickness not a number") << QStringList{"--thickness", "1mm", "-o", "a.stl"}
                                                << QByteArray("--thickness takes a number above 0, not \"1mm\"");
        QTest::newRow("animated mesh")
            << QStringList{"--animate", "-o", "a.ply"}
            << QByteArray("the output a.ply is the full render's: it takes no --animate or --frames");
        QTest::newRow("eval with a grid")
            << QStringList{"--eval", "r", "--grid", "2x2"} << QByteArray("--eval takes only --r and --s");
    }

    void exportUsageErrorsExitWithOne()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, problem);
        const Run run = RunTool(arguments, folder_.path());
        QCOMPARE(run.ExitCode, 1);
        QCOMPARE(run.Err.split('\n').value(0), "orvane-render: " + problem);
    }

    void faultWritesNoMeshAndExitsWithThree()
    {
        const QString file = Path("fault.obj");
        const Run run = RunTool({"--z", "10^400", "-o", file}, folder_.path());
        QCOMPARE(run.ExitCode, 3);
        QCOMPARE(
            run.Err,
            QByteArray("orvane-render: a fault ended the sampling (no mesh is written): Floating point overflow.\n"));
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_GUILESS_MAIN(ExportCliTest)
#include "export_cli_test.moc"
