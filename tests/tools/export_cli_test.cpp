// orvane-render's vector pictures and meshes, run as a script runs it and read by
// the programs people open them with: rsvg-convert and pdftoppm rasterise the SVG
// and the PDF, admesh checks a thickened sheet, assimp reads OBJ and PLY, and
// Blender (when installed) imports all three.

#include "export/mesh_export.h"
#include "export/painted_scene.h"
#include "panel/headless_panel.h"
#include "render/view3d.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <cstring>

namespace {

// Starts the renderer as a child process in a temporary folder and holds its exit status, standard
// error and files against expected texts, against results computed in this process, or against the
// verdict of a second program. RunProgram waits for the end and fills a Run, whose ExitCode stays
// -1 without a normal end, so a comparison with an expected status fails. Most tests take their
// rows from the slot of the same name ending in _data. They share one folder, so file names must
// not clash; the tests that list what is left behind work in a folder of their own.
struct Run {
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

// The limit of 300000 ms is five minutes. waitForFinished also returns false when the program
// could not be started, so a missing tool, an overlong run and a crash all come back as -1 with
// empty output. The child of an overlong run does not outlive the call, because QProcess's
// destructor kills it.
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

// The compiler joins this path from adjacent literals, so ORVANE_SOURCE_DIR must expand to a
// string literal.
const QString kSaddle = QStringLiteral(ORVANE_SOURCE_DIR "/examples/saddle.orvane");

// Pixels within one pixel of an edge of a triangle the painter fills.
QImage FacetEdges(const TPanelTexts& texts)
{
    // The mask has the 600 x 600 size of the compared pictures, so a pixel has the same
    // coordinates in all of them. It starts white and the lines are black, which makes a 0 byte
    // the mark of an edge.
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
        // The facet is split along the diagonal from corner 2 to corner 0. Both triangles draw
        // that diagonal, since a rasteriser may blend the seam between two filled triangles just
        // as it blends an outer edge. A triangle the painter leaves unfilled adds no lines of its
        // own.
        const int triangles[2][3] = {{0, 1, 2}, {2, 3, 0}};
        for (int t = 0; t < 2; ++t)
            if (facet.Filled[t])
                for (int i = 0; i < 3; ++i)
                    view.DrawLine(K[triangles[t][i]], K[triangles[t][(i + 1) % 3]], 0, 0, 0);
    }
    QImage near(600, 600, QImage::Format_Grayscale8);
    near.fill(0);
    // A black pixel marks the 3 x 3 block round it, cut off at the border: one at (0, 0) marks
    // four pixels. That width allows for corners rounded to whole pixels and for smoothed edges.
    // Callers should ask whether a pixel of the result is zero or not, and not rely on the grey
    // that setPixel stores for 255.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x)
            if (mask.ScanLine(y)[3 * x] == 0)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (x + dx >= 0 && x + dx < 600 && y + dy >= 0 && y + dy < 600)
                            near.setPixel(x + dx, y + dy, 255);
    return near;
}

// Sends the given texts through a fresh panel instead of filling TPanelTexts by hand, so whatever
// Apply does to the other texts is in the result too. The result is returned by value because the
// panel is gone when the function returns.
TPanelTexts TextsOf(const TGivenTexts& given)
{
    THeadlessPanel panel;
    panel.Apply(given);
    return panel.Texts();
}

}  // namespace

// Qt Test calls the private slots in the order they stand, initTestCase first, and runs a test
// once for each row of its _data slot. A failed QVERIFY or QCOMPARE returns from the slot at once,
// so the lines after it do not run for that row.
class ExportCliTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;

    QString Path(const QString& name) const { return folder_.filePath(name); }

private slots:
    // When this fails, Qt Test runs none of the tests, which would otherwise work with an invalid
    // path.
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void vectorPicturesRasteriseToThePng_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("rasteriser");
        QTest::addColumn<QStringList>("arguments");  // FILE and OUT are put in
        QTest::newRow("svg by rsvg-convert") << "svg"
                                             << "rsvg-convert" << QStringList{"-o", "OUT.png", "FILE"};
        // Both rows must end in the file raster-ENDING.png that the test loads: rsvg-convert is
        // given the full name, while pdftoppm adds .png to OUT itself. Its -scale-to 600 brings
        // the page to the size the test asks for.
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
        // Neither run names a surface, so the tool draws its default texts. FacetEdges gets
        // TPanelTexts{} below to match: the mask has to belong to the surface that was drawn.
        QCOMPARE(RunTool({"-o", Path("picture.png")}, folder_.path()).ExitCode, 0);
        const Run written = RunTool({"-o", file}, folder_.path());
        QCOMPARE(written.ExitCode, 0);
        QCOMPARE(written.Err, QByteArray());
        arguments.replaceInStrings("FILE", file).replaceInStrings("OUT", Path("raster-" + ending));
        QCOMPARE(RunProgram(rasteriser, arguments, folder_.path()).ExitCode, 0);

        // Bringing both images to one format keeps alpha and storage layout out of the comparison,
        // so pixel() compares colours alone.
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
        // The cap is 18000 pixels. It is needed beside the mask, because where facets are small
        // the marked bands cover much of the surface and would let many wrong pixels pass.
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
        // The file is held against MakeMesh run in this process on the same input: --z is matched
        // by given.Z and --as-painted by AsPainted. A change to these arguments has to be made on
        // both sides.
        const Run run = RunTool({"--z", "ln(s-4)", "--as-painted", "-o", file}, folder_.path());
        QCOMPARE(run.ExitCode, 0);
        TGivenTexts given;
        given.Z = "ln(s-4)";
        TMeshOptions painted;
        painted.AsPainted = true;
        const TMeshExport made = MakeMesh(TextsOf(given), painted);
        const TSurfaceMesh& mesh = made.Sampled.Mesh;
        // Makes sure the case is really exercised: ln(s-4) has no real value for s up to 4, and if
        // no facet were left out, the checks below would say nothing about leaving them out.
        QVERIFY(mesh.LeftOut > 0);
        QCOMPARE(run.Err,
                 QByteArray::fromStdString(made.Sampled.Status + "\norvane-render: " + MeshNoteText(made) + "\n"));
        // A kept facet gives two triangles: 1600 facets with 100 left out would give 3000.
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
            // A binary STL is an 80-byte header, a 4-byte count and 50 bytes a triangle, so two
            // triangles make 184 bytes. Checking the size first keeps the reads of the loop below
            // inside the data.
            QCOMPARE(qsizetype(bytes.size()), qsizetype(84 + 50 * count));
            for (std::uint32_t t = 0; t < count; ++t) {
                float corner[3];
                // The 12 bytes skipped hold the normal: the first corner of triangle 2 starts at
                // 84 + 100 + 12 = 196. memcpy copes with offsets that are not aligned for a float.
                // It takes the bytes in the machine's own order, which has to be little-endian
                // like the file's.
                std::memcpy(corner, bytes.constData() + 84 + 50 * t + 12, 12);  // float32 by the format
                // Triangle t of the file is compared with triangle t of the mesh, so the writer
                // must keep the mesh's order and the order of corners within a triangle.
                const TVector3& v = mesh.Vertices[mesh.Triangles[t][0]];
                QCOMPARE(corner[0], static_cast<float>(v.x));
                QCOMPARE(corner[1], static_cast<float>(v.y));
                QCOMPARE(corner[2], static_cast<float>(v.z));
            }
        } else {
            // An OBJ file is read from its first line. In a PLY file the lines up to end_header
            // must be passed over, because a header line such as "element vertex 1701" also has
            // three words and would be taken for a vertex.
            bool body = ending == "obj";
            for (const QByteArray& line : bytes.split('\n')) {
                if (line == "end_header") {
                    body = true;
                    continue;
                }
                // The coordinates are the last three words in both formats, since an OBJ vertex
                // has a leading "v" and a PLY vertex has not. In the PLY body the word count tells
                // the lines apart: four words starting with 3 are a triangle, three are a vertex.
                const QList<QByteArray> words = line.split(' ');
                if (ending == "obj" ? line.startsWith("f ") : body && words.size() == 4 && words[0] == "3")
                    ++triangles;
                else if (ending == "obj" ? line.startsWith("v ") : body && words.size() == 3)
                    vertices.push_back({std::strtod(words[words.size() - 3].constData(), nullptr),
                                        std::strtod(words[words.size() - 2].constData(), nullptr),
                                        std::strtod(words[words.size() - 1].constData(), nullptr)});
            }
            // The counts must agree first, since the loop indexes both vectors with v. Comparing
            // bytes then demands that the decimal text carries enough digits to give back the
            // identical double; even -0 in place of 0 fails.
            QCOMPARE(vertices.size(), mesh.Vertices.size());
            for (std::size_t v = 0; v < vertices.size(); ++v)
                QVERIFY2(std::memcmp(&vertices[v], &mesh.Vertices[v], sizeof(TVector3)) == 0,
                         qPrintable(QString::number(v)));
        }
        QCOMPARE(triangles, mesh.Triangles.size());
    }

    // Every example thickened for a printer: a solid admesh finds closed, in one
    // orientation and outward, or a refusal that says why, with nothing written.
    void admeshFindsEveryThickenedExampleWatertight_data()
    {
        QTest::addColumn<QString>("example");
        for (const char* name : {"catenoid", "dini", "ellipsoid", "enneper", "helicoid", "klein", "moebius",
                                 "monkey-saddle", "saddle", "seashell", "sphere", "torus"})
            QTest::newRow(name) << name;
    }

    void admeshFindsEveryThickenedExampleWatertight()
    {
        QFETCH(QString, example);
        QVERIFY2(!QStandardPaths::findExecutable("admesh").isEmpty(), "scripts/setup installs it");
        const QString file = Path(example + ".stl");
        const Run run = RunTool(
            {ORVANE_SOURCE_DIR "/examples/" + example + ".orvane", "--scale", "5", "--thickness", "2", "-o", file},
            folder_.path());
        // These two surfaces have one side only, so no outside can be told from an inside. The
        // tool has to refuse with status 2 and create no file, and the return skips the admesh
        // checks, which would have nothing to read.
        if (example == "klein" || example == "moebius") {
            QCOMPARE(run.ExitCode, 2);
            QVERIFY2(run.Err.contains("--thickness cannot make a closed solid of this surface: ") &&
                         run.Err.contains("one side only"),
                     run.Err);
            QVERIFY(!QFile::exists(file));
            return;
        }
        QCOMPARE(run.ExitCode, 0);
        const Run check = RunProgram("admesh", {file}, folder_.path());
        QCOMPARE(check.ExitCode, 0);
        // A closed sheet has no rim along which a wall could join its two offset sides, so they
        // stay separate parts. The other examples that get this far, the torus among them, are
        // expected as one part.
        const QByteArray expectedParts =
            example == "sphere" || example == "ellipsoid" ? "2" : "1";  // a closed sheet: a shell's two sides
        // Run without options, admesh also mends what it finds, so the zero counts are what shows
        // that the file needed no mending. The texts include the column spacing of admesh's
        // report, so a changed layout fails here just as a bad mesh does.
        QVERIFY2(check.Out.contains("Total disconnected facets        :     0                   0"), check.Out);
        QVERIFY2(check.Out.contains("Number of parts       :     " + expectedParts), check.Out);
        QVERIFY2(check.Out.contains("Backwards edges       :     0"), check.Out);
        QVERIFY2(check.Out.contains("Degenerate facets     :     0"), check.Out);
        QVERIFY2(check.Out.contains("Facets reversed       :     0"), check.Out);
        // A signed volume is negative when the facets face inward. The pattern accepts a minus
        // sign so that such a number is read and then fails the comparison with 0.
        const QRegularExpressionMatch volume = QRegularExpression("Volume +: +(-?[0-9.]+)").match(check.Out);
        QVERIFY2(volume.hasMatch() && volume.captured(1).toDouble() > 0, check.Out);  // facing outward
        QFile::remove(file);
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
        // Line primitives would mean that loose edges were read beside the triangles. The report
        // passes when it has no such entry or gives its count as 0.
        QVERIFY2(!info.Out.contains("Lines") || info.Out.contains("Lines:              0"), info.Out);
        QCOMPARE(info.ExitCode, 0);
        // A 30x20 grid has 31 x 21 = 651 corners and 2 x 30 x 20 = 1200 triangles. The 651 also
        // shows that neighbouring triangles share corners: with three of its own for each triangle
        // there would be 3600.
        QVERIFY2(info.Out.contains(QByteArray("Vertices:           ") + QByteArray::number(31 * 21)), info.Out);
        QVERIFY2(info.Out.contains(QByteArray("Faces:              ") + QByteArray::number(2 * 30 * 20)), info.Out);
    }

    // Blender reads each format as one sheet, and the default mesh of every
    // example as one sheet with the rim of the parameter rectangle (2 x (80 + 20)
    // edges; the seashell's apex is one point); every thickened example that is
    // not refused is a closed solid, each edge between two faces wound alike,
    // facing outward.
    void blenderImportsEveryMesh()
    {
        const QString blender = QStandardPaths::findExecutable("blender");
        QVERIFY2(!blender.isEmpty(), "scripts/setup installs it");
        // Each entry is the text of a Python tuple (kind, path, faces, rim, pieces, solid) pasted
        // into the script's list, so its values must be spelt as Python spells them. None skips
        // the face count, and True also demands a positive signed volume.
        QStringList checks;
        // The 3200 faces are 2 x 80 x 20. STL stores three corners for each triangle, so its rim
        // of 200 comes out only when equal corners are joined on import; left apart, all 9600
        // edges would count as rim.
        for (const char* ending : {"obj", "ply", "stl"}) {
            const QString file = Path(QString("b.") + ending);
            QCOMPARE(RunTool({kSaddle, "-o", file}, folder_.path()).ExitCode, 0);
            checks << QString("('%1', '%2', 3200, 200, 1, False)").arg(ending, file);
        }
        for (const char* name : {"catenoid", "dini", "ellipsoid", "enneper", "helicoid", "monkey-saddle", "saddle",
                                 "seashell", "sphere", "torus", "klein", "moebius"}) {
            const QString example = ORVANE_SOURCE_DIR "/examples/" + QString(name) + ".orvane";
            // The apex takes up one side of the parameter rectangle, 20 edges long. The 20 facets
            // along it lose one triangle each, 3200 - 20 = 3180, and the rim loses those edges,
            // 200 - 20 = 180.
            const bool seashell = QString(name) == "seashell";
            const QString sheet = Path(QString(name) + "-sheet.obj");
            QCOMPARE(RunTool({example, "-o", sheet}, folder_.path()).ExitCode, 0);
            checks << QString("('obj', '%1', %2, %3, 1, False)")
                          .arg(sheet)
                          .arg(seashell ? 3180 : 3200)
                          .arg(seashell ? 180 : 200);
            if (QString(name) == "klein" || QString(name) == "moebius")
                continue;  // refused: one side only
            const QString solid = Path(QString(name) + "-solid.stl");
            QCOMPARE(RunTool({example, "--scale", "5", "--thickness", "2", "-o", solid}, folder_.path()).ExitCode, 0);
            const bool shell = QString(name) == "sphere" || QString(name) == "ellipsoid";
            checks << QString("('stl', '%1', None, 0, %2, True)").arg(solid).arg(shell ? 2 : 1);
        }
        // The importers' names changed with Blender's versions; an operator's own
        // hasattr answers yes for any name, its dir() only for those it has.
        const QString script = QString(R"(import bpy, bmesh, sys
def importer(new, old_module, old):
    if new in dir(bpy.ops.wm):
        return getattr(bpy.ops.wm, new)
    return getattr(old_module, old)
importers = {'obj': importer('obj_import', bpy.ops.import_scene, 'obj'),
             'ply': importer('ply_import', bpy.ops.import_mesh, 'ply'),
             'stl': importer('stl_import', bpy.ops.import_mesh, 'stl')}
def parts(bm):
    seen, count = set(), 0
    for start in bm.verts:
        if start.index in seen:
            continue
        count += 1
        stack = [start]
        seen.add(start.index)
        while stack:
            v = stack.pop()
            for e in v.link_edges:
                w = e.other_vert(v)
                if w.index not in seen:
                    seen.add(w.index)
                    stack.append(w)
    return count
failed = False
for kind, path, faces, rim, pieces, solid in [%1]:
    bpy.ops.wm.read_factory_settings(use_empty=True)
    importers[kind](filepath=path)
    bm = bmesh.new()
    bm.from_mesh(bpy.context.selected_objects[0].data)
    bm.verts.index_update()
    found = (len(bm.faces), sum(1 for e in bm.edges if e.is_boundary),
             sum(1 for e in bm.edges if not e.is_boundary and (not e.is_manifold or not e.is_contiguous)),
             parts(bm), bm.calc_volume(signed=True))
    print(path, found)
    if (faces is not None and found[0] != faces) or found[1] != rim or found[2] != 0 or found[3] != pieces or \
       (solid and found[4] <= 0):
        print('FAILED', path, found)
        failed = True
sys.exit(1 if failed else 0)
)")
                                   .arg(checks.join(", "));
        // One Blender run checks the whole list; the script carries on after a bad mesh, so its
        // output names all that failed. --python-exit-code turns a Python exception into a failing
        // status, and it must come before --python-expr because Blender handles its arguments in
        // order.
        const Run run = RunProgram(blender, {"-b", "--python-exit-code", "1", "--python-expr", script}, folder_.path());
        QVERIFY2(run.ExitCode == 0, run.Out + run.Err);
    }

    void exportUsageErrorsExitWithOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("problem");
        QTest::newRow("scale of a picture") << QStringList{"--scale", "2", "-o", "a.svg"}
                                            << QByteArray(
                                                   "--as-painted, --scale, --thickness and --weld go with a "
                                                   "mesh: -o FILE.obj, .stl or .ply");
        QTest::newRow("painted on a grid")
            << QStringList{"--as-painted", "--grid", "4x4", "-o", "a.obj"}
            << QByteArray("--as-painted takes the facets the picture paints: give it no --grid");
        QTest::newRow("grid without S")
            << QStringList{"--grid", "4", "-o", "a.obj"}
            << QByteArray(
                   "--grid takes RxS, facets along r and along s, at least 1x1 and at most 4000000 facets, not \"4\"");
        // 5000 x 1000 is 5000000 facets, above the limit of 4000000 though the form RxS is right.
        QTest::newRow("grid too fine") << QStringList{"--grid", "5000x1000", "-o", "a.obj"}
                                       << QByteArray(
                                              "--grid takes RxS, facets along r and along s, at least 1x1 and at most "
                                              "4000000 facets, not \"5000x1000\"");
        QTest::newRow("zero scale") << QStringList{"--scale", "0", "-o", "a.stl"}
                                    << QByteArray("--scale takes a number above 0, not \"0\"");
        // The number 1 at the front must not be enough: the whole argument has to be a number.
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
        // Only the first line of standard error is compared, so whatever the tool prints after it
        // may change without touching these rows.
        QCOMPARE(run.Err.split('\n').value(0), "orvane-render: " + problem);
    }

    void faultWritesNoMeshAndExitsWithThree()
    {
        const QString file = Path("fault.obj");
        // 10^400 is beyond the largest double, about 1.8e308, so the evaluation overflows and ends
        // the sampling with status 3. The rows below use 10^20, which fits a double and ends with
        // status 2 instead.
        const Run run = RunTool({"--z", "10^400", "-o", file}, folder_.path());
        QCOMPARE(run.ExitCode, 3);
        QCOMPARE(
            run.Err,
            QByteArray("orvane-render: a fault ended the sampling (no mesh is written): Floating point overflow.\n"));
        QVERIFY(!QFile::exists(file));
    }

    // Each way an export was once seen to go wrong, run as a script runs it: the
    // status, the first words on standard error, and nothing left in the folder, no
    // temporary file either.
    void attacksEndCleanlyAndLeaveNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // In these rows 1 stands for a command line or surface file the tool cannot accept, 2 for
        // a mesh it cannot make from valid arguments, 4 for what --strict objects to and 5 for a
        // timeout.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("said");
        // The base is so close to 1 that the huge exponent does not overflow: for r = 1 the value
        // is about e^0.0215, or 1.02. The formula is therefore slow without raising a fault, which
        // would end the run before the timeout.
        const QString power = "(1+r/100000000000)^2147483647";  // 2^31 exact steps a corner
        for (const char* ending : {"svg", "pdf", "obj", "stl", "ply"})
            QTest::newRow(qPrintable(QString("timeout of a slow ") + ending))
                << QStringList{"--z", power, "--timeout", "1", "-o", QString("x.") + ending} << 5
                << QByteArray(QString(ending) == "svg" || QString(ending) == "pdf"
                                  ? "orvane-render: the render ran longer than --timeout 1 s and was stopped; no "
                                    "picture is written"
                                  : "orvane-render: the mesh ran longer than --timeout 1 s and was stopped; no mesh "
                                    "is written");
        QTest::newRow("a timeout at once") << QStringList{"--z", power, "--timeout", "0.001", "-o", "x.svg"} << 5
                                           << QByteArray("orvane-render: the render ran longer than --timeout");
        QTest::newRow("timeout of a slow fine grid")
            << QStringList{"--z", power, "--timeout", "1", "--grid", "400x100", "-o", "x.obj"} << 5
            << QByteArray("orvane-render: the mesh ran longer than --timeout 1 s");
        QTest::newRow("timeout of a slow turntable")
            << QStringList{"--z", power, "--timeout", "1", "--turntable", "12", "-o", "x.gif"} << 5
            << QByteArray("orvane-render: the render ran longer than --timeout 1 s");
        // 4000 x 1000 is exactly the largest grid allowed. The default formulas are used here, so
        // the time goes into the size of the mesh and not into a slow formula.
        QTest::newRow("timeout while a large mesh is written")
            << QStringList{"--timeout", "1", "--grid", "4000x1000", "-o", "x.obj"} << 5
            << QByteArray("orvane-render: the mesh ran longer than --timeout 1 s");
        QTest::newRow("a scale past the double") << QStringList{"--scale", "1e308", "-o", "x.obj"} << 2
                                                 << QByteArray(
                                                        "orvane-render: --scale 1e308 puts coordinates beyond "
                                                        "a double (up to 1.7e+308): give at most about ");
        // 1e39 fits a double but not a float32, whose largest value is about 3.4e38, so this
        // refusal belongs to STL. The row above, with 1e308, goes past the double itself and is
        // refused for OBJ too.
        QTest::newRow("a scale past float32")
            << QStringList{"--scale", "1e39", "-o", "x.stl"} << 2
            << QByteArray("orvane-render: --scale 1e39 puts coordinates beyond STL's float32 numbers");
        // The opposite end: 1e-308 is far below the smallest float32 above zero, about 1.4e-45, so
        // the corners of a triangle collapse into one point.
        QTest::newRow("a scale that leaves no area")
            << QStringList{"--scale", "1e-308", "-o", "x.stl"} << 2
            << QByteArray("orvane-render: --scale 1e-308 leaves every triangle without area in STL's float32 numbers");
        QTest::newRow("a thickness past float32")
            << QStringList{"--thickness", "1e308", "-o", "x.stl"} << 2
            << QByteArray("orvane-render: --thickness 1e308 puts coordinates beyond STL's float32 numbers");
        QTest::newRow("nothing evaluated")
            << QStringList{"--z", "sqrt(-1)", "-o", "x.obj"} << 2 << QByteArray("z(r,s): ");
        QTest::newRow("the error value everywhere")
            << QStringList{"--z", "10^20", "-o", "x.stl"} << 2
            << QByteArray(
                   "orvane-render: 1600 of 1600 facets left out: a corner could not be evaluated\n"
                   "orvane-render: no triangle is left: every facet has a corner that could not be evaluated; "
                   "nothing is written");
        // The 3200 triangles are two for each of the default mesh's 1600 facets, the number the
        // row above reports, so a change of the default grid changes both texts.
        QTest::newRow("a weld that joins everything")
            << QStringList{"--weld", "1e308", "-o", "x.obj"} << 2
            << QByteArray(
                   "orvane-render: 3200 triangles dropped by the weld: two corners became one\n"
                   "orvane-render: --weld 1e308 joins the corners of every triangle: no triangle is left");
        QTest::newRow("a one-sided solid")
            << QStringList{ORVANE_SOURCE_DIR "/examples/moebius.orvane", "--thickness", "2", "-o", "x.stl"} << 2
            << QByteArray("orvane-render: --thickness cannot make a closed solid of this surface: at ");
        QTest::newRow("an ending of no format")
            << QStringList{"-o", "x.jpg"} << 1
            << QByteArray(
                   "orvane-render: the output x.jpg must end in .png, .ppm, .gif (with --animate or "
                   "--turntable), .svg, .pdf, .obj, .stl or .ply\nusage: orvane-render [options] -o "
                   "FILE.png|.ppm|.gif|.svg|.pdf|.obj|.stl|.ply|-");
        QTest::newRow("a letter of no language")
            << QStringList{"--strict", "--z", "2*\u03c0", "-o", "x.png"} << 4
            << QByteArray(
                   "orvane-render: z(r,s): the character \"\u03c0\" is none the formulas know and reads as "
                   "1e-20\n");
        // The row's name is also its data: the test reads the tag back and writes it to q.orvane
        // as the surface file. Rewording such a name changes what is tested.
        for (const char* line : {"x = \"a\"b\"", "x = \"r\"s\"", "x = \"\"r\"\"", "x = a \"b\""})
            QTest::newRow(line) << QStringList{"QUOTES", "-o", "x.png"} << 1
                                << QByteArray("orvane-render: q.orvane:1: the value of \"x\" ");
    }

    void attacksEndCleanlyAndLeaveNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, said);
        // A fresh folder for each row, so that the listing at the end shows what this run left and
        // nothing from other rows.
        QTemporaryDir here(folder_.filePath("attackXXXXXX"));
        QVERIFY(here.isValid());
        if (arguments.front() == "QUOTES") {  // a surface file of that one line
            const QString line = QString::fromUtf8(QTest::currentDataTag());
            QFile file(here.filePath("q.orvane"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(line.toUtf8() + "\n");
            file.close();
            arguments.front() = "q.orvane";
        }
        const Run run = RunTool(arguments, here.path());
        QCOMPARE(run.ExitCode, status);
        QVERIFY2(run.Err.startsWith(said), run.Err);
        // Without QDir::Hidden a temporary file whose name starts with a dot would be missed.
        // q.orvane is then taken off the list because the test wrote it itself; in rows without it
        // removeAll changes nothing.
        QStringList left = QDir(here.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll("q.orvane");
        if (status == 4)
            left.removeAll("x.png");  // --strict writes the picture and says what it read otherwise
        QCOMPARE(left, QStringList{});
    }

    // SIGTERM and SIGINT in any phase of a long export: the tool ends by the signal
    // within a moment, and neither the file nor its temporary stays.
    void signalsEndEveryPhaseAndLeaveNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("signal");
        // The phase is chosen by elapsed time alone, so on a faster or slower machine the signal
        // may arrive in another phase than the row's name says. The test notices when the tool has
        // already ended, but not such a shift.
        QTest::addColumn<int>("afterMs");
        const QStringList fineMesh{"--grid", "4000x1000", "-o", "x.obj"};
        const QStringList turntable{"--turntable", "360", "-o", "x.gif"};
        QTest::newRow("sampling a fine mesh, TERM") << fineMesh << SIGTERM << 300;
        QTest::newRow("writing a fine mesh, TERM") << fineMesh << SIGTERM << 3000;
        QTest::newRow("writing a fine mesh, INT") << fineMesh << SIGINT << 3000;
        QTest::newRow("drawing a turntable, TERM") << turntable << SIGTERM << 700;
        QTest::newRow("drawing a turntable, INT") << turntable << SIGINT << 700;
        // The test never closes the child's standard input, so the tool, told by "-" to read from
        // it, is still waiting when the signal comes.
        QTest::newRow("waiting on standard input, INT") << QStringList{"-", "-o", "x.png"} << SIGINT << 300;
    }

    void signalsEndEveryPhaseAndLeaveNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, signal);
        QFETCH(int, afterMs);
        QTemporaryDir here(folder_.filePath("signalXXXXXX"));
        // RunProgram cannot be used here: it returns after the program has ended, and the signal
        // must be sent while it runs.
        QProcess process;
        process.setWorkingDirectory(here.path());
        process.start(ORVANE_RENDER, arguments);
        QVERIFY(process.waitForStarted());
        QTest::qSleep(afterMs);
        QVERIFY2(process.state() == QProcess::Running, "the export ended before the signal: make it longer");
        ::kill(static_cast<pid_t>(process.processId()), signal);
        // Started after the signal is sent, so it measures the reaction and not the export.
        // Waiting up to 10 s although 2 s is the limit lets a slow ending still be logged with its
        // time before the check fails.
        QElapsedTimer ended;
        ended.start();
        QVERIFY(process.waitForFinished(10000));
        qInfo("ended %lld ms after the signal", static_cast<long long>(ended.elapsed()));
        QVERIFY(ended.elapsed() < 2000);
        // On Unix QProcess reports CrashExit when a signal ended the process. A tool that caught
        // the signal, cleaned up and then left through exit() would give NormalExit and fail here.
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);  // ended by the signal, as the shell expects
        QCOMPARE(QDir(here.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display; QImage works without
// one. The .moc include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(ExportCliTest)
#include "export_cli_test.moc"
