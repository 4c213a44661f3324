// File > Export Animation... and File > Export Turntable...: the GIFs the program
// writes for the panel's texts are byte for byte those orvane-render writes for the
// same texts, drawn without touching the picture or the panel; a cancelled dialog,
// a refused number of frames, a faulting surface and a stopped export write nothing.

#include "support/gif_frames.h"
#include "support/menu_input.h"
#include "support/program_fixture.h"
#include "support/render_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

const QString kAnimation = "Export &Animation...";
const QString kTurntable = "Export &Turntable...";
const QString kMorph = "Export M&orph...";

// Steps 2^31 - 1 times exactly at every corner: hours for a whole render.
const char* const kEndlessZ = "(1+r/100000000000)^2147483647";

// The Stop button shown over Start while an export runs, if any.
QPushButton* StopButton()
{
    for (QPushButton* button : Control_Panel->Handle()->findChildren<QPushButton*>()) {
        if (button->text() == "Stop" && button->isVisible())
            return button;
    }
    return nullptr;
}

// orvane-render given every text of texts and then how; its exit status.
int RunTool(const TPanelTexts& texts, QStringList how)
{
    QStringList arguments;
    for (const TPanelField& field : kPanelFields)
        arguments << "--" + QString::fromUtf8(field.Key.data(), static_cast<qsizetype>(field.Key.size()))
                  << QString::fromStdString(texts.*field.Text);
    QProcess tool;
    tool.start(ORVANE_RENDER, arguments + how);
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class GifExportsTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;
    std::string savePath_;                   // what the file dialog answers
    std::optional<std::string> framesText_;  // what the frames box answers
    std::vector<std::string> warnings_;
    std::optional<TSeamsScope> dialogs_;

    std::string StatusLine() const { return Control_Panel->StatusLine->Caption(); }

    // The panel's default texts with z, alfa and beta as given, drawn.
    static TPanelTexts ShowDrawn(const QString& z, const QString& alfa, const QString& beta)
    {
        TPanelTexts texts;
        if (!z.isEmpty())
            texts.Z = z.toStdString();
        texts.Alfa = alfa.toStdString();
        texts.Beta = beta.toStdString();
        Control_Panel->SetPanelTexts(texts);
        Control_Panel->Plocha(nullptr);
        return texts;
    }

    // The default surface drawn, then z (if any) put in without drawing it: what
    // happens to it is the export's alone.
    static void ShowUndrawn(const QString& z)
    {
        ShowDrawn("", "30", "25");
        if (z.isEmpty())
            return;
        TPanelTexts texts = Control_Panel->PanelTexts();
        texts.Z = z.toStdString();
        Control_Panel->SetPanelTexts(texts);
    }

private slots:
    void initTestCase()
    {
        program_.Start();
        dialogs_.emplace(TSeams{
            .ShowWarning = [this](const std::string& text) { warnings_.push_back(text); },
            .AskSaveFileName = [this](const std::string&, const std::string&,
                                      const std::vector<std::string>&) { return savePath_; },
            .AskText = [this](const std::string&, const std::string&) { return framesText_; },
        });
    }

    void cleanupTestCase() { dialogs_.reset(); }

    void init() { warnings_.clear(); }

    // The program's GIF is the tool's for the same texts; the picture, the panel and
    // the pause stay untouched; the status line tells the frames and the file.
    void gifIsTheToolsForTheSameTexts_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("z");  // "" for the default
        QTest::addColumn<QString>("alfa");
        QTest::addColumn<QString>("beta");
        QTest::addColumn<QString>("name");      // what the file dialog answers
        QTest::addColumn<QString>("frames");    // what the frames box answers
        QTest::addColumn<QStringList>("tool");  // the same GIF from orvane-render
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("said");  // %1: the GIF's frames
        QTest::newRow("build-up of the default surface") << kAnimation << ""
                                                         << "30"
                                                         << "25"
                                                         << "build-up.gif"
                                                         << "" << QStringList{"--animate"} << "build-up.gif"
                                                         << "Exported the build-up in %1 frames to build-up.gif.";
        QTest::newRow("build-up seen from below, no ending") << kAnimation << ""
                                                             << "200"
                                                             << "-40"
                                                             << "below"
                                                             << "" << QStringList{"--animate"} << "below.gif"
                                                             << "Exported the build-up in %1 frames to below.gif.";
        QTest::newRow("turntable of 72 frames, the box left empty")
            << kTurntable << ""
            << "30"
            << "25"
            << "turn.gif"
            << "" << QStringList{"--turntable", "72"} << "turn.gif"
            << "Exported a turntable of %1 frames to turn.gif.";
        QTest::newRow("turntable of 7 frames from a turned view")
            << kTurntable << ""
            << "85"
            << "-40"
            << "turn7.GIF"
            << " 7 " << QStringList{"--turntable", "7"} << "turn7.GIF"
            << "Exported a turntable of %1 frames to turn7.GIF.";
        QTest::newRow("morph of t") << kMorph << "2*sin(s)*(1+t)"
                                    << "30"
                                    << "25"
                                    << "morph.gif"
                                    << "6" << QStringList{"--morph", "6"} << "morph.gif"
                                    << "Exported a morph of %1 frames to morph.gif.";
        QTest::newRow("turntable with corners that cannot be evaluated")
            << kTurntable << "ln(s-4)"
            << "30"
            << "25"
            << "cut.gif"
            << "5" << QStringList{"--turntable", "5"} << "cut.gif"
            << "Exported a turntable of %1 frames to cut.gif.";
    }
    void gifIsTheToolsForTheSameTexts()
    {
        QFETCH(QString, item);
        QFETCH(QString, z);
        QFETCH(QString, alfa);
        QFETCH(QString, beta);
        QFETCH(QString, name);
        QFETCH(QString, frames);
        QFETCH(QStringList, tool);
        QFETCH(QString, written);
        QFETCH(QString, said);
        QTemporaryDir folder;
        const TPanelTexts texts = ShowDrawn(z, alfa, beta);
        const Pixels picture = PixelsOf(Draw3D->Frame());
        const std::size_t pauses = program_.pauses.size();
        savePath_ = folder.filePath(name).toStdString();
        framesText_ = frames.toStdString();
        ClickMenuItem("&File", item);
        QVERIFY(warnings_.empty());
        const QString expected = folder.filePath("tool.gif");
        QCOMPARE(RunTool(texts, tool << "-o" << expected), 0);
        QCOMPARE(FileBytes(folder.filePath(written)), FileBytes(expected));
        const GifFrames gif = ReadGifFrames(expected.toStdString());
        QVERIFY(gif.Read);
        QCOMPARE(QString::fromStdString(StatusLine()), said.arg(gif.Shown.size()));
        QVERIFY(PixelsOf(Draw3D->Frame()) == picture);
        QVERIFY(Control_Panel->PanelTexts() == texts);
        QCOMPARE(program_.pauses.size(), pauses);
        QVERIFY(program_.faultMessages.empty());
    }

    // Nothing is written and the status line stays when a dialog is cancelled, the
    // number of frames is none, or a fault ends a render.
    void writesNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("z");
        QTest::addColumn<QString>("name");     // "" cancels the file dialog
        QTest::addColumn<QString>("frames");   // "<cancel>" cancels the frames box
        QTest::addColumn<QString>("warning");  // how the one warning starts, "" for none
        QTest::newRow("animation's file dialog cancelled") << kAnimation << ""
                                                           << ""
                                                           << ""
                                                           << "";
        QTest::newRow("turntable's file dialog cancelled") << kTurntable << ""
                                                           << ""
                                                           << ""
                                                           << "";
        QTest::newRow("frames box cancelled") << kTurntable << ""
                                              << "turn.gif"
                                              << "<cancel>"
                                              << "";
        QTest::newRow("no frames") << kTurntable << ""
                                   << "turn.gif"
                                   << "0"
                                   << "The number of frames \"0\" is not a whole number from 1 to 360.";
        QTest::newRow("more frames than degrees")
            << kTurntable << ""
            << "turn.gif"
            << "361"
            << "The number of frames \"361\" is not a whole number from 1 to 360.";
        QTest::newRow("words") << kTurntable << ""
                               << "turn.gif"
                               << "many"
                               << "The number of frames \"many\" is not a whole number from 1 to 360.";
        QTest::newRow("build-up of a surface that overflows")
            << kAnimation << "exp(exp(exp(r*3)))"
            << "anim.gif"
            << ""
            << "A fault ended the build-up, so no animation is written: Floating point overflow.";
        QTest::newRow("turntable of a surface that overflows at every angle")
            << kTurntable << "exp(exp(exp(r*3)))"
            << "turn.gif"
            << ""
            << "A fault ended the render at the horizontal angle 34, so no turntable is written: Floating point "
               "overflow.";
    }
    void writesNothing()
    {
        QFETCH(QString, item);
        QFETCH(QString, z);
        QFETCH(QString, name);
        QFETCH(QString, frames);
        QFETCH(QString, warning);
        QTemporaryDir folder;
        ShowUndrawn(z);
        const std::string before = StatusLine();
        savePath_ = name.isEmpty() ? "" : folder.filePath(name).toStdString();
        framesText_ = frames == "<cancel>" ? std::nullopt : std::optional<std::string>(frames.toStdString());
        ClickMenuItem("&File", item);
        if (warning.isEmpty())
            QVERIFY(warnings_.empty());
        else
            QCOMPARE(warnings_, std::vector<std::string>{warning.toStdString()});
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
        QCOMPARE(StatusLine(), before);
        QVERIFY(program_.faultMessages.empty());
    }

    // A long export tells its progress after half a second; Esc or the Stop button
    // ends it, and nothing is written.
    void stopEndsTheExport_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("byEscape");
        QTest::addColumn<QString>("progress");
        QTest::newRow("animation, Esc") << kAnimation << true
                                        << "Export Animation: 0 frames drawn. Esc or Stop ends it.";
        QTest::newRow("turntable, Stop") << kTurntable << false
                                         << "Export Turntable: 0 frames drawn. Esc or Stop ends it.";
    }
    void stopEndsTheExport()
    {
        QFETCH(QString, item);
        QFETCH(bool, byEscape);
        QFETCH(QString, progress);
        QTemporaryDir folder;
        ShowUndrawn(kEndlessZ);
        savePath_ = folder.filePath("long.gif").toStdString();
        framesText_ = "";
        QString progressSeen;
        bool stopShown = false;
        QTimer::singleShot(700, [&] {
            progressSeen = QString::fromStdString(StatusLine());
            QPushButton* stop = StopButton();
            stopShown = stop != nullptr;
            if (byEscape)
                QTest::keyClick(Control_Panel->Handle(), Qt::Key_Escape);
            else if (stop)
                QTest::mouseClick(stop, Qt::LeftButton);
        });
        ClickMenuItem("&File", item);
        QCOMPARE(progressSeen, progress);
        QVERIFY(stopShown);
        QCOMPARE(StatusLine(), "Export stopped: nothing is written.");
        QVERIFY(warnings_.empty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
    }
};

QTEST_MAIN(GifExportsTest)
#include "gif_exports_test.moc"
