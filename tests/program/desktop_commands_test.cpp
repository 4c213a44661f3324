// The panel's menu, the picture window's context menu and shortcuts, Enter in the
// panel's edits, the tooltips and the busy cursor, through real clicks and keys.

#include "support/menu_input.h"
#include "support/program_fixture.h"
#include "support/render_test_support.h"
#include "support/widget_input.h"

#include "formula/formula_errors.h"
#include "panel/surface_file.h"
#include "platform/dialogs.h"

#include <QClipboard>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QAbstractButton>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Hidden windows are skipped, so a window that was closed but not yet deleted does not match. The
// help test relies on this: a null result after the click on OK means the About box is gone.
QWidget* TopLevelTitled(const QString& title)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == title)
            return widget;
    return nullptr;
}

// The click gives the widget the focus and Ctrl+A selects what it holds, so the typed characters
// replace the old text instead of being inserted into it. Nothing here presses Enter or leaves the
// edit.
void TypeInto(QWidget* widget, const QString& text)
{
    // Five pixels from the left edge and halfway down lands in the text part, away from the arrow
    // buttons that a spin box usually has at its right.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, widget->height() / 2));
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(widget, text);
}

}  // namespace

// One started program serves all the tests. Qt Test runs the private slots in the order they are
// declared: initTestCase once at the start, init before each test and each data row, and a slot
// ending in _data to fill the rows of the test it is named after. What a test leaves in the panel
// is reset by init, but files in the folder, the clipboard and the remembered dialog folder carry
// over to the next test.
class DesktopCommandsTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;
    // Shared by all the tests and deleted with its contents when this object is destroyed.
    QTemporaryDir folder_;
    std::string savePath_;   // what the file dialog answers
    std::string suggested_;  // where the last save dialog started
    // Counts open and save dialogs together, so a test that opens one file and saves twice expects
    // 3.
    int dialogsAsked_ = 0;
    // Warnings are collected here instead of being shown, so no message box waits for a click that
    // never comes.
    std::vector<std::string> warnings_;
    // The dialogs and the warning box as this test answers them.
    std::optional<TSeamsScope> dialogs_;

    // Keyboard shortcuts go to the active window, so this comes before the shortcut keys are sent.
    // A failed QVERIFY returns from this helper only; the caller runs on, with the test already
    // marked as failed.
    void Activate(TForm* form)
    {
        form->Handle()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->Handle()));
    }

private slots:
    void initTestCase()
    {
        program_.Start();
        // Clicks and window geometry need a window that is really on the screen, so wait for that
        // before anything else is done.
        QVERIFY(QTest::qWaitForWindowExposed(Control_Panel->Handle()));
        QVERIFY(folder_.isValid());
        // The lambdas capture this and use the members above. The optional lets the replacement
        // start after the program does and end at a chosen moment in cleanupTestCase. The
        // designated initialisers must keep the order in which TSeams declares its members.
        dialogs_.emplace(TSeams{
            .ShowWarning = [this](const std::string& text) { warnings_.push_back(text); },
            .AskSaveFileName =
                [this](const std::string&, const std::string& suggested, const std::vector<std::string>&) {
                    // Besides counting, the answer records the suggested path, which is how the
                    // tests learn the folder and file name a save dialog would have started with.
                    ++dialogsAsked_;
                    suggested_ = suggested;
                    return savePath_;
                },
            .AskOpenFileName =
                [this](const std::string&, const std::vector<std::string>&) {
                    ++dialogsAsked_;
                    return savePath_;
                },
        });
        // Installs the counter behind program_.repaints. busyCursorWhileDrawing puts its own
        // handler in Image->OnRepainted and so has to call this again when it is done.
        program_.CountRepaints();
        Control_Panel->Plocha(nullptr);  // a picture worth saving
    }

    // Ends the replacement of the dialogs while the members its lambdas refer to still exist.
    void cleanupTestCase() { dialogs_.reset(); }

    // Runs before each data row too, so rows do not see each other's panel texts, warnings or
    // counts. savePath_ and suggested_ are not reset: a test that opens a dialog sets savePath_
    // itself.
    void init()
    {
        Control_Panel->SetPanelTexts(TPanelTexts{});
        dialogsAsked_ = 0;
        warnings_.clear();
        program_.ForgetRecords();
    }

    // The menu bar stands above the client area; the controls keep their places in it.
    void menuBarStandsAboveTheClientArea()
    {
        // The bar takes its height out of the fixed 494 pixels of the window. With a bar 22 pixels
        // high, the client area is 472 high and the button, at 196 within the client area, maps to
        // 218 within the window. Top() stays 196 because it is counted from the client area.
        QMenuBar* bar = PanelMenuBar();
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(Control_Panel->Width(), 279);
        QCOMPARE(Control_Panel->Height(), 494);
        QCOMPARE(Control_Panel->ClientHeight(), 494 - bar->height());
        QCOMPARE(Control_Panel->Start_Button->Handle()->mapTo(Control_Panel->Handle(), QPoint(0, 0)),
                 QPoint(135, 196 + bar->height()));
        QCOMPARE(Control_Panel->Start_Button->Top(), 196);
    }

    void savingWritesTheFrameBuffer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("exact");
        // The ending chooses the format, whatever its case, and a name without one gets png. Rows
        // with exact set compare each pixel; JPEG changes pixel values, so that row checks format
        // and size only.
        QTest::newRow("png") << "picture.png" << QByteArray("png") << true;
        QTest::newRow("bmp, upper case") << "picture.BMP" << QByteArray("bmp") << true;
        QTest::newRow("ppm") << "picture.ppm" << QByteArray("ppm") << true;
        QTest::newRow("jpeg, lossy") << "picture.jpg" << QByteArray("jpeg") << false;
        QTest::newRow("no ending: png") << "picture" << QByteArray("png") << true;
    }

    void savingWritesTheFrameBuffer()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(bool, exact);
        savePath_ = folder_.filePath(name).toStdString();
        ClickMenuItem("&File", "&Save Picture As...");
        QCOMPARE(dialogsAsked_, 1);
        QVERIFY(warnings_.empty());
        // Only the row without a dot gets an ending added: "picture" is expected on disk as
        // "picture.png", while "picture.BMP" keeps its upper case. The status line must show the
        // name as written, not as typed.
        const QString written = name.contains('.') ? folder_.filePath(name) : folder_.filePath(name + ".png");
        QCOMPARE(Control_Panel->StatusLine->Caption(), "Saved " + QFileInfo(written).fileName().toStdString() + ".");
        QImageReader reader(written);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(600, 600));
        if (exact)
            QVERIFY(PixelsOf(image) == PixelsOf(Draw3D->Frame()));
        // The first and the last row both write picture.png. Without the removal, the last row
        // could pass on the file the first one left.
        QFile::remove(written);
    }

    void shortcutsSaveFromEitherWindow_data()
    {
        QTest::addColumn<bool>("fromPicture");
        QTest::newRow("panel") << false;
        QTest::newRow("picture window") << true;
    }

    void shortcutsSaveFromEitherWindow()
    {
        QFETCH(bool, fromPicture);
        // The two branches have different pointer types, so one is cast to the common base TForm
        // for the conditional to compile.
        TForm* form = fromPicture ? static_cast<TForm*>(Draw3D) : Control_Panel;
        savePath_ = folder_.filePath("shortcut.png").toStdString();
        Activate(form);
        QTest::keyClick(form->Handle(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogsAsked_, 1);
        QVERIFY(PixelsOf(QImage(folder_.filePath("shortcut.png"))) == PixelsOf(Draw3D->Frame()));
        QFile::remove(folder_.filePath("shortcut.png"));
    }

    // A write that fails says why and leaves nothing behind.
    void failedSaveSaysWhyAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("name");
        // Two ways to fail: the parent folder does not exist, or the target name is already taken
        // by a folder.
        QTest::newRow("missing folder") << "missing/picture.png";
        QTest::newRow("a folder of that name") << "folder.png";
    }

    void failedSaveSaysWhyAndLeavesNoFile()
    {
        QFETCH(QString, name);
        // The folder is made before the listing is taken, so it stands in both listings. In the
        // second row it exists already and mkdir just returns false, which does not matter here.
        QDir(folder_.path()).mkdir("folder.png");
        const QStringList before = QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        savePath_ = folder_.filePath(name).toStdString();
        ClickMenuItem("&File", "&Save Picture As...");
        QCOMPARE(warnings_.size(), size_t{1});
        const QString warning = QString::fromStdString(warnings_.front());
        QVERIFY2(warning.startsWith("cannot write " + folder_.filePath(name) + ": "), qPrintable(warning));
        // The reason after the prefix comes from the system and can differ in wording, so the
        // check is only that the warning is longer than its prefix.
        QVERIFY2(warning.size() > QString("cannot write " + folder_.filePath(name) + ": ").size(), qPrintable(warning));
        QCOMPARE(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
    }

    void cancellingTheDialogWritesNothing()
    {
        // An empty name is how the dialog function reports a cancel. The dialog must still have
        // been asked for once, and a cancel is not a failure, so no warning appears.
        savePath_.clear();
        ClickMenuItem("&File", "&Save Picture As...");
        QCOMPARE(dialogsAsked_, 1);
        QVERIFY(warnings_.empty());
    }

    // A name whose ending asks for a type the dialog does not offer is refused, not
    // renamed: the warning names it and the endings offered, and nothing is written.
    void savingAnEndingNotOfferedWritesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("gif") << "pic.gif";
        QTest::newRow("tiff, upper case") << "pic.TIFF";
        // A trailing dot counts as an ending, though an empty one, so this name is refused,
        // whereas "picture" without a dot is saved as png.
        QTest::newRow("a dot and no type") << "pic.";
        QTest::newRow("a surface file's") << "pic.orvane";
    }

    void savingAnEndingNotOfferedWritesNothing()
    {
        QFETCH(QString, name);
        const QStringList before = QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        savePath_ = folder_.filePath(name).toStdString();
        // Cleared first, so that the last check shows a refused save puts no message of its own in
        // the status line.
        Control_Panel->StatusLine->SetCaption("");
        ClickMenuItem("&File", "&Save Picture As...");
        // Comparing the whole vector checks the wording and also that there was exactly one
        // warning. The text names the bare file name, not its full path.
        QCOMPARE(warnings_, std::vector<std::string>{"Nothing was written: " + name.toStdString() +
                                                     " ends in a type this command does not write. Name the file "
                                                     "with one of the endings .png, .jpg, .jpeg, .bmp, .ppm, .svg "
                                                     "or .pdf."});
        QCOMPARE(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
        QCOMPARE(Control_Panel->StatusLine->Caption(), std::string());
    }

    // The dialogs open where the last one was used; a cancel leaves that as it was.
    void fileDialogsOpenWhereTheLastOneWasUsed()
    {
        // A second folder, so that a move of the remembered folder can be told from its staying in
        // folder_.
        QTemporaryDir other;
        QVERIFY(other.isValid());
        savePath_ = QDir(other.path()).filePath("first.png").toStdString();
        ClickMenuItem("&File", "&Save Picture As...");
        QCOMPARE(FileDialogFolder(), other.path().toStdString());
        // The cancelled dialogs serve to read suggested_: it shows the folder of first.png but the
        // command's own default name. The mesh export starts in the same folder, so the commands
        // share one memory.
        savePath_.clear();
        ClickMenuItem("&File", "&Save Picture As...");
        QCOMPARE(suggested_, QDir(other.path()).filePath("surface.png").toStdString());
        ClickMenuItem("&File", "Export &Mesh...");
        QCOMPARE(suggested_, QDir(other.path()).filePath("surface.obj").toStdString());
        // An open moves it too.
        savePath_ = folder_.filePath("missing.orvane").toStdString();
        // The file does not exist, so this open fails and its warning is dropped. The folder moves
        // all the same, since it follows the name chosen and not the success of the read. It also
        // leaves the memory at folder_, which outlives the other folder.
        ClickMenuItem("&File", "&Open Surface...");
        warnings_.clear();
        QCOMPARE(FileDialogFolder(), folder_.path().toStdString());
        savePath_.clear();
        ClickMenuItem("&File", "Save Sur&face As...");
        QCOMPARE(suggested_, folder_.filePath("surface.orvane").toStdString());
    }

    void copyPutsThePictureOnTheClipboard()
    {
        // Emptied before each of the two copies, so that neither comparison can pass on a picture
        // that was there before.
        QGuiApplication::clipboard()->clear();
        Control_Panel->StatusLine->SetCaption("");
        ClickMenuItem("&File", "&Copy Picture");
        QVERIFY(PixelsOf(QGuiApplication::clipboard()->image()) == PixelsOf(Draw3D->Frame()));
        QCOMPARE(Control_Panel->StatusLine->Caption(), std::string("Picture copied."));
        // A render afterwards says what renders say.
        Control_Panel->Plocha(nullptr);
        QCOMPARE(Control_Panel->StatusLine->Caption(), std::string());

        QGuiApplication::clipboard()->clear();
        // The shortcut must work from the picture window too, while the caption it sets stands on
        // the panel.
        Activate(Draw3D);
        QTest::keyClick(Draw3D->Handle(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(PixelsOf(QGuiApplication::clipboard()->image()) == PixelsOf(Draw3D->Frame()));
    }

    void pictureContextMenuSavesAndCopies()
    {
        QWidget* image = Draw3D->Image->Handle();
        // The context menu event is built and sent directly instead of coming from a simulated
        // right click. It carries the same point twice, in the widget's coordinates and in those
        // of the screen.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(50, 50), image->mapToGlobal(QPoint(50, 50)));
        QGuiApplication::clipboard()->clear();
        QApplication::sendEvent(image, &rightClick);
        // sendEvent has already returned while the menu is open, so the menu must be shown without
        // waiting for a choice; a blocking one would stop the test at the line above.
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->actions()[0]->text(), QString("&Save Picture As..."));
        QCOMPARE(menu->actions()[1]->text(), QString("&Copy Picture"));
        QCOMPARE(menu->actions().back()->text(), QString("Show Control &Panel"));
        Control_Panel->StatusLine->SetCaption("");
        // Clicks the second entry, which the check above has just shown to be Copy Picture.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[1]).center());
        QVERIFY(PixelsOf(QGuiApplication::clipboard()->image()) == PixelsOf(Draw3D->Frame()));
        QCOMPARE(Control_Panel->StatusLine->Caption(), std::string("Picture copied."));
    }

    // Ctrl+O sets the texts a surface file gives, derives y2 and draws; a bad file
    // says why and leaves the panel as it was.
    void openSurfaceSetsThePanelAndDraws_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("warning");
        QTest::newRow("good") << QByteArray("# a sphere\nname = Sphere\nx = cos(r)\nx1 = -5\n") << "cos(r)"
                              << "";
        QTest::newRow("unknown key") << QByteArray("x = cos(r)\ncolour = red\n") << "sin(r)*(4+2*cos(s))"
                                     << "surface.orvane:2:";
    }

    void openSurfaceSetsThePanelAndDraws()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, x);
        QFETCH(QString, warning);
        QFile file(folder_.filePath("surface.orvane"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        savePath_ = file.fileName().toStdString();
        Activate(Control_Panel);
        // Reset just before the key, so that what is counted comes from the open alone: one
        // repaint for a good file, none for a refused one.
        program_.repaints = 0;
        QTest::keyClick(Control_Panel->Handle(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogsAsked_, 1);
        QCOMPARE(QString::fromStdString(Control_Panel->EditRovX->Text()), x);
        if (warning.isEmpty()) {
            QVERIFY(warnings_.empty());
            QCOMPARE(program_.repaints, 1);
            QCOMPARE(Control_Panel->EditY2->Text(), std::string("5.00"));  // derived from x1 = -5
        } else {
            QCOMPARE(warnings_.size(), size_t{1});
            QVERIFY2(QString::fromStdString(warnings_.front()).contains(warning), warnings_.front().c_str());
            QCOMPARE(program_.repaints, 0);
        }
    }

    // A file gives a whole surface: the keys it does not give take the panel's
    // defaults, not what the panel held before.
    void openSurfaceTakesTheDefaultsOfKeysNotGiven()
    {
        // Three fields get values that are not the defaults and that the file does not mention. If
        // any was kept, the comparison below would find it.
        Control_Panel->EditRovX->SetText("r");
        Control_Panel->EditD->SetText("25");
        Control_Panel->EditY2->SetText("3");
        savePath_ = folder_.filePath("z_only.orvane").toStdString();
        QFile file(QString::fromStdString(savePath_));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("z = 3*sin(s)\r");  // a bare CR ends the line too
        file.close();
        Activate(Control_Panel);
        QTest::keyClick(Control_Panel->Handle(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(warnings_.empty());
        // The expected panel is the defaults with z from the file. Y2 is set to the derived text
        // with two decimals, since opening computes it from the other limits instead of keeping
        // the 3 set above.
        TPanelTexts expected;
        expected.Z = "3*sin(s)";
        expected.Y2 = "10.00";  // derived
        const TPanelTexts shown = Control_Panel->PanelTexts();
        // Text in each table entry is a pointer to a member of TPanelTexts, so one loop compares
        // all the fields the table lists.
        for (const TPanelField& field : kPanelFields)
            QCOMPARE(shown.*field.Text, expected.*field.Text);
        QCOMPARE(program_.repaints, 1);
    }

    // A stranger's file that cannot be used is refused whole, with its reason, and
    // the panel keeps what it held.
    void openSurfaceRefusesWhatCannotBeUsed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty") << "empty.orvane" << QByteArray() << "empty.orvane: holds no surface";
        QTest::newRow("comments only") << "notes.orvane" << QByteArray("# x = r\n\n")
                                       << "notes.orvane: holds no surface";
        QTest::newRow("stray quote") << "quote.orvane" << QByteArray("x = r\nz = sin(s)\"\n")
                                     << "quote.orvane:2: the value of \"z\" has a stray double quote";
        // The length is passed because the literal holds a NUL, at which QByteArray would
        // otherwise stop. The seven bytes are x, space, =, space, r, NUL and the line feed.
        QTest::newRow("NUL byte") << "nul.orvane" << QByteArray("x = r\0\n", 7) << "nul.orvane:1: a NUL byte";
        // The byte 0xB2 is a superscript two in Latin-1, but in UTF-8 it can only continue a
        // character that has begun, so after a plain r it is invalid.
        QTest::newRow("not UTF-8") << "latin1.orvane" << QByteArray("x = r\xb2\n") << "latin1.orvane:1: invalid UTF-8";
        // The key begins with an escape character. The warning must show it as \e, so that no raw
        // control character from the file gets into the message.
        QTest::newRow("escape in a key") << "escape.orvane" << QByteArray("\x1b[2J = 1\n")
                                         << "escape.orvane:1: unknown key \"\\e[2J\"";
        QTest::newRow("missing") << "missing.orvane" << QByteArray() << "missing.orvane: cannot be read: No such file";
        // Reading this device would never come to an end, so the refusal has to come from the kind
        // of file, before its contents are read.
        QTest::newRow("a device") << "/dev/zero" << QByteArray() << "not a regular file (a character device)";
    }

    void openSurfaceRefusesWhatCannotBeUsed()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, warning);
        savePath_ = name.startsWith('/') ? name.toStdString() : folder_.filePath(name).toStdString();
        // The missing file must not be created, and the device is used as it stands; the other
        // rows write their contents first.
        if (!name.startsWith('/') && name != "missing.orvane") {
            QFile file(QString::fromStdString(savePath_));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
            file.close();
        }
        // A text that is neither the default nor found as x in a file that could be applied
        // unnoticed elsewhere: after the refusal the edit must hold exactly this.
        Control_Panel->EditRovX->SetText("r");
        Activate(Control_Panel);
        QTest::keyClick(Control_Panel->Handle(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(warnings_.size(), size_t{1});
        QVERIFY2(QString::fromStdString(warnings_.front()).contains(warning), warnings_.front().c_str());
        QCOMPARE(Control_Panel->EditRovX->Text(), std::string("r"));
        QCOMPARE(program_.repaints, 0);
    }

    // The Examples menu lists the bundled examples by name and opens one as a file.
    void examplesMenuOpensAnExample()
    {
        const std::vector<TExampleFile> examples =
            FindExampleFiles(QCoreApplication::applicationFilePath().toStdString());
        QVERIFY(!examples.empty());
        // The example is read here on its own to learn the x to expect. The check that x is given
        // must come first, because the text is dereferenced further down.
        const TSurfaceFile file = ReadSurfaceFile(examples.front().Path);
        QVERIFY(file.Texts.X);
        program_.repaints = 0;
        ClickMenuItem("&Examples", QString::fromStdString(examples.front().Name));
        QCOMPARE(Control_Panel->EditRovX->Text(), *file.Texts.X);
        QCOMPARE(program_.repaints, 1);
        QVERIFY(warnings_.empty());
    }

    // What Ctrl+Shift+S writes opens again to the same texts. The name of the file
    // opened is written, and its file suggested, only while nothing was changed
    // since it was opened or saved.
    void savedSurfaceReadsBackAsThePanel_data()
    {
        QTest::addColumn<QString>("typedIntoZ");  // "" types nothing
        QTest::addColumn<QString>("nameWritten");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("unchanged") << ""
                                   << "Tall torus"
                                   << "tall.orvane";
        QTest::newRow("a formula changed") << "4*sin(s)"
                                           << ""
                                           << "surface.orvane";
    }

    void savedSurfaceReadsBackAsThePanel()
    {
        QFETCH(QString, typedIntoZ);
        QFETCH(QString, nameWritten);
        QFETCH(QString, suggested);
        QFile tall(folder_.filePath("tall.orvane"));
        QVERIFY(tall.open(QIODevice::WriteOnly));
        // The quotes keep the spaces around a value: the edit must hold two spaces before the
        // formula and one after it.
        tall.write("name = Tall torus\nz = \"  3*sin(s) \"\n");
        tall.close();
        savePath_ = tall.fileName().toStdString();
        Activate(Control_Panel);
        QTest::keyClick(Control_Panel->Handle(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Control_Panel->EditRovZ->Text(), std::string("  3*sin(s) "));
        if (!typedIntoZ.isEmpty())
            TypeInto(Control_Panel->EditRovZ->Handle(), typedIntoZ);
        // The first save suggests what the row says. The second suggests saved.orvane, because the
        // first save has become the panel's current file. Both names are given without an ending,
        // and .orvane is added.
        for (const char* saved : {"saved", "saved again"}) {
            // A save keeps what it wrote: saving the same texts again writes the same.
            savePath_ = folder_.filePath(saved).toStdString();
            Activate(Control_Panel);
            QTest::keyClick(Control_Panel->Handle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            const QString file = QString(saved) + ".orvane";
            // Converting one side to std::string compares the characters; two const char pointers
            // would be compared by address.
            QCOMPARE(QFileInfo(QString::fromStdString(suggested_)).fileName(),
                     saved == std::string("saved") ? suggested : QString("saved.orvane"));
            QCOMPARE(Control_Panel->StatusLine->Caption(), "Saved " + file.toStdString() + ".");
            const TSurfaceFile read = ReadSurfaceFile(folder_.filePath(file).toStdString());
            QCOMPARE(read.Error, std::string());
            QCOMPARE(QString::fromStdString(read.Name), nameWritten);
            // The file's texts are laid over the defaults, as an open does, so a key that the file
            // leaves out still compares equal when the panel shows its default.
            const TPanelTexts texts = WithGiven(TPanelTexts{}, read.Texts);
            const TPanelTexts shown = Control_Panel->PanelTexts();
            for (const TPanelField& field : kPanelFields)
                QCOMPARE(texts.*field.Text, shown.*field.Text);
        }
        // One open and two saves.
        QCOMPARE(dialogsAsked_, 3);
    }

    // A long formula from a file shows its start, and its tooltip all of it above
    // what the edit is for; the tooltip follows the text as it is typed.
    void longFormulaShowsItsStartAndItsTooltipAllOfIt()
    {
        // The hint is the edit's text, two line feeds and then the description. Skipping the
        // text's length plus 2 leaves the description, and it has to be taken now, while text and
        // hint still belong together.
        const std::string about = Control_Panel->EditRovX->Hint().substr(Control_Panel->EditRovX->Text().size() + 2);
        const std::string seashell = "(1.2+0.8*cos(s))*cos(r)*sqr(cos(s/2))+(1.2+0.8*cos(s))*sin(r)*sqr(cos(s/2))";
        QFile file(folder_.filePath("seashell.orvane"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(("x = " + seashell + "\n").c_str());
        file.close();
        savePath_ = file.fileName().toStdString();
        Activate(Control_Panel);
        QTest::keyClick(Control_Panel->Handle(), Qt::Key_O, Qt::ControlModifier);
        auto* line = static_cast<QLineEdit*>(Control_Panel->EditRovX->Handle());
        QCOMPARE(line->text().toStdString(), seashell);
        // QLineEdit::setText leaves the cursor at the end, which would scroll a long formula to
        // its tail. At position 0 the start is visible.
        QCOMPARE(line->cursorPosition(), 0);
        // The hint breaks the formula after 60 characters. This one has 75, so the second line
        // holds the last 15: )*sqr(cos(s/2)).
        QCOMPARE(Control_Panel->EditRovX->Hint(), seashell.substr(0, 60) + "\n" + seashell.substr(60) + "\n\n" + about);
        QVERIFY(about.find("Help > Formulas tells the syntax.") != std::string::npos);
        TypeInto(line, "r");
        QCOMPARE(Control_Panel->EditRovX->Hint(), "r\n\n" + about);
        // Text that looks like markup shows as its characters.
        TypeInto(line, "<b>r</b>");
        QCOMPARE(Control_Panel->EditRovX->Hint(), "<b>r</b>\n\n" + about);
        // Hint() returns the plain text, while the Qt tooltip gets HTML: the characters are
        // escaped, line feeds become br, and the pre style keeps the spacing. Without the
        // escaping, Qt would show a bold r instead of the tags.
        QVERIFY(line->toolTip().startsWith("<p style='white-space:pre'>&lt;b&gt;r&lt;/b&gt;<br><br>"));
    }

    // Help > Formulas names every error text of the engine with its meaning.
    void helpListsEveryErrorTextWithItsMeaning()
    {
        ClickMenuItem("&Help", "&Formulas");
        QWidget* window = TopLevelTitled("Formulas");
        QVERIFY(window);
        const QString text = window->findChild<QTextBrowser*>()->toPlainText();
        for (const TEngineText& error : kEngineTexts) {
            // The meaning stands in the cell beside the text.
            const QString shown = QString::fromUtf8(error.Text.data(), qsizetype(error.Text.size()));
            const QString meaning = QString::fromUtf8(error.Meaning.data(), qsizetype(error.Meaning.size()));
            const qsizetype at = text.indexOf(shown);
            QVERIFY2(at >= 0 && !meaning.isEmpty(), qPrintable(shown));
            QVERIFY2(text.indexOf(meaning, at) - (at + shown.size()) <= 2, qPrintable(shown + " / " + meaning));
        }
        // Beside the panel, not over it.
        const QRect panel = Control_Panel->Handle()->frameGeometry();
        QVERIFY(!window->frameGeometry().intersects(panel));
        QCOMPARE(window->frameGeometry().top(), panel.top());
        // availableGeometry leaves out areas such as a task bar, so the whole window, frame
        // included, must be within reach of the user.
        QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
        window->close();
        // About is a box with an OK button, which does not block the program.
        ClickMenuItem("&Help", "&About Orvane");
        auto* about = qobject_cast<QMessageBox*>(TopLevelTitled("About Orvane"));
        QVERIFY(about);
        QVERIFY(!about->isModal());
        const QString aboutText = about->text();
        QVERIFY(aboutText.contains("Orvane " ORVANE_VERSION));
        QVERIFY(aboutText.contains("MIT"));
        QVERIFY(about->button(QMessageBox::Ok));
        QTest::mouseClick(about->button(QMessageBox::Ok), Qt::LeftButton);
        QVERIFY(!TopLevelTitled("About Orvane"));
    }

    // Enter draws: first what leaving the edit does, then the full render.
    void enterInAnEditDraws_data()
    {
        QTest::addColumn<TControl*>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("y2Seen");
        // Rows are filled after initTestCase has run, so the controls exist. The cast makes the
        // stored type match the TControl* that QFETCH asks for. The expected values fit y2 = y1 +
        // x2 - x1 with the other limits at -10 and 10: -5 + 10 + 10 gives 15, and -10 + 30 + 10
        // gives 30.
        QTest::newRow("EditY1 derives y2 first") << static_cast<TControl*>(Control_Panel->EditY1) << "-5"
                                                 << "15.00";
        QTest::newRow("EditX2 derives y2 first") << static_cast<TControl*>(Control_Panel->EditX2) << "30"
                                                 << "30.00";
        QTest::newRow("a formula") << static_cast<TControl*>(Control_Panel->EditRovZ) << "3*sin(s)"
                                   << "";
        QTest::newRow("the distance") << static_cast<TControl*>(Control_Panel->EditD) << "50"
                                      << "";
    }

    void enterInAnEditDraws()
    {
        QFETCH(TControl*, edit);
        QFETCH(QString, typed);
        QFETCH(QString, y2Seen);
        Activate(Control_Panel);
        TypeInto(edit->Handle(), typed);
        // Set to zero after the typing, so that the single repaint counted belongs to Enter.
        program_.repaints = 0;
        QTest::keyClick(edit->Handle(), Qt::Key_Return);
        QCOMPARE(program_.repaints, 1);
        // Draw3D->Y2 is the value the picture was drawn with, so it shows that y2 was derived
        // before the render and not after it. Rows with an empty y2Seen do not check it.
        if (!y2Seen.isEmpty())
            QCOMPARE(Draw3D->Y2, y2Seen.toDouble());
        QCOMPARE(QApplication::focusWidget(), edit->Handle());  // Enter does not move the focus
        QVERIFY(program_.faultMessages.empty());
    }

    void enterInASpinEditDrawsOnce()
    {
        Activate(Control_Panel);
        // 120 is above what this edit takes, and Enter brings it back to 90. Correcting the value
        // and pressing Enter must together give one render, not two.
        TypeInto(Control_Panel->SpinEditAlfa->Handle(), "120");
        program_.repaints = 0;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(Control_Panel->SpinEditAlfa->Text(), std::string("90"));
        QCOMPARE(program_.repaints, 1);
        // The value no longer changes, yet Enter draws again: the render hangs on the key and not
        // on a change. The keys go to whichever widget holds the focus, and Key_Enter is the one
        // on the keypad, where the other edits are tested with Key_Return.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(program_.repaints, 2);
    }

    // Every input tells what it is and its default, which is what the panel starts with.
    void everyInputHasAHintWithItsDefault()
    {
        const TPanelTexts defaults;
        TControl_Panel* p = Control_Panel;
        // Each control is paired with its text from a fresh TPanelTexts, so a default changed
        // there but not in the hint makes this test fail.
        const std::pair<TControl*, std::string> inputs[] = {
            {p->EditRovX, defaults.X},
            {p->EditRovY, defaults.Y},
            {p->EditRovZ, defaults.Z},
            {p->EditX1, defaults.X1},
            {p->EditX2, defaults.X2},
            {p->EditY1, defaults.Y1},
            {p->EditY2, defaults.Y2},
            {p->EditR1, defaults.R1},
            {p->EditR2, defaults.R2},
            {p->EditS1, defaults.S1},
            {p->EditS2, defaults.S2},
            {p->SpinEditAlfa, defaults.Alfa},
            {p->SpinEditBeta, defaults.Beta},
            {p->EditAlfaLight, defaults.LightAlfa},
            {p->EditBetaLight, defaults.LightBeta},
            {p->EditD, defaults.Dist},
        };
        for (const auto& [control, text] : inputs) {
            const std::string hint = control->Hint();
            QVERIFY2(hint.find("Default: " + text + ".") != std::string::npos, hint.c_str());
            // A hint must also say what kind of quantity the input is: an angle, a length or a
            // parameter.
            QVERIFY2(hint.find("degrees") != std::string::npos || hint.find("world units") != std::string::npos ||
                         hint.find("parameter") != std::string::npos,
                     hint.c_str());
        }
        QVERIFY(!p->Start_Button->Hint().empty());
    }

    // The busy cursor shows while a render or the animation runs, and goes after, fault or not.
    void busyCursorWhileDrawing_data()
    {
        QTest::addColumn<bool>("animate");
        QTest::addColumn<QString>("x1");
        QTest::addColumn<bool>("faults");
        QTest::newRow("render") << false << "-10" << false;
        QTest::newRow("animation") << true << "-10" << false;
        QTest::newRow("render ended by a fault") << false << "1e39" << true;
    }

    void busyCursorWhileDrawing()
    {
        QFETCH(bool, animate);
        QFETCH(QString, x1);
        QFETCH(bool, faults);
        Control_Panel->EditX1->SetText(x1.toStdString());
        // Starts true and can only be turned false, so one frame without the wait cursor is enough
        // to fail. A run that repaints nothing leaves it true.
        bool busyAtEveryFrame = true;
        Draw3D->Image->OnRepainted = [&] {
            busyAtEveryFrame &=
                QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        };
        // Start runs the animation, while the up arrow of the spin edit causes a single render.
        // The checks follow at once, so the drawing has to be finished by the time the click
        // returns.
        QTest::mouseClick(animate ? Control_Panel->Start_Button->Handle() : Control_Panel->SpinEditAlfa->Handle(),
                          Qt::LeftButton, {},
                          animate ? QPoint(5, 5) : SpinButtonCentre(Control_Panel->SpinEditAlfa, QStyle::SC_SpinBoxUp));
        QVERIFY(busyAtEveryFrame);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(program_.faultMessages.size(), size_t{faults ? 1u : 0u});
        // Puts the counter back in place of the handler above, which refers to a local variable of
        // this test.
        program_.CountRepaints();
    }

    // Last: Ctrl+Q ends the program as Exit does.
    void quitEndsTheProgram()
    {
        // Tells the two ways out of Run() apart: the shortcut, or the timer that gives up after
        // ten seconds so that a broken shortcut cannot hang the test.
        bool timedOut = false;
        // A zero timer fires once the event loop runs, so the key arrives inside Run(), where
        // there is a loop to end. Sent before Run(), it would come too early.
        QTimer::singleShot(0, [&] {
            Activate(Control_Panel);
            QTest::keyClick(Control_Panel->Handle(), Qt::Key_Q, Qt::ControlModifier);
        });
        QTimer::singleShot(10000, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        Application->Run();
        QVERIFY(!timedOut);
    }
};

// Creates the QApplication and runs the slots of the class. The .moc file is included below
// because a class with Q_OBJECT that is declared in a source file needs its generated code in the
// same translation unit.
QTEST_MAIN(DesktopCommandsTest)
#include "desktop_commands_test.moc"
