// The picture commands of the menus and the picture window: saving the picture in
// every type offered, refusing what cannot be written, where the dialogs open, and
// copying, through real clicks and keys.

#include "support/dialogs_fixture.h"
#include "support/menu_input.h"
#include "support/render_test_support.h"

#include "platform/dialogs.h"

#include <QClipboard>
#include <QImageReader>
#include <QMenu>
#include <QtTest>

// Each test puts the file dialog's answer in savePath_, runs a command by menu click, shortcut or
// context menu, and then checks the disk, the clipboard, the status line and what the fixture
// noted: dialogsAsked_, warnings_ and suggested_. An empty savePath_ stands for a cancelled
// dialog. Pictures are compared with Draw3D->Frame(), so a test passes only if the command
// delivers what the picture window holds.
class PictureCommandsTest : public DialogsFixture {
    Q_OBJECT

private slots:
    void savingWritesTheFrameBuffer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        // False for JPEG, whose compression changes pixels: that row checks only the format and
        // the size.
        QTest::addColumn<bool>("exact");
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
        // A name without a dot gets .png, so "picture" is looked for as picture.png, while
        // "picture.BMP" must keep its ending as typed.
        const QString written = name.contains('.') ? folder_.filePath(name) : folder_.filePath(name + ".png");
        QCOMPARE(Control_Panel->StatusLine->Caption(), "Saved " + QFileInfo(written).fileName().toStdString() + ".");
        QImageReader reader(written);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(600, 600));
        if (exact)
            QVERIFY(PixelsOf(image) == PixelsOf(Draw3D->Frame()));
        // Removed so that no later row or test finds this picture in the folder.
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
        // The two windows have different classes, so one branch is cast to TForm* to give the
        // conditional a common type.
        TForm* form = fromPicture ? static_cast<TForm*>(Draw3D) : Control_Panel;
        savePath_ = folder_.filePath("shortcut.png").toStdString();
        // Qt runs a window's shortcut only while that window is active.
        Activate(form);
        QTest::keyClick(form->Handle(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogsAsked_, 1);
        QVERIFY(PixelsOf(QImage(folder_.filePath("shortcut.png"))) == PixelsOf(Draw3D->Frame()));
        // Both rows write shortcut.png; with it gone, the second row cannot pass on the picture
        // the first one left.
        QFile::remove(folder_.filePath("shortcut.png"));
    }

    // A write that fails says why and leaves nothing behind.
    void failedSaveSaysWhyAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "missing/picture.png";
        QTest::newRow("a folder of that name") << "folder.png";
    }

    void failedSaveSaysWhyAndLeavesNoFile()
    {
        QFETCH(QString, name);
        // Made before the listing below, so the folder counts in both lists and only something the
        // failed save leaves can make them differ.
        QDir(folder_.path()).mkdir("folder.png");
        const QStringList before = QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        savePath_ = folder_.filePath(name).toStdString();
        ClickMenuItem("&File", "&Save Picture As...");
        QCOMPARE(warnings_.size(), size_t{1});
        const QString warning = QString::fromStdString(warnings_.front());
        QVERIFY2(warning.startsWith("cannot write " + folder_.filePath(name) + ": "), qPrintable(warning));
        // Strictly longer than the prefix: a reason must follow the colon, but its wording is left
        // open.
        QVERIFY2(warning.size() > QString("cannot write " + folder_.filePath(name) + ": ").size(), qPrintable(warning));
        QCOMPARE(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
    }

    void cancellingTheDialogWritesNothing()
    {
        savePath_.clear();
        ClickMenuItem("&File", "&Save Picture As...");
        // The count shows that the dialog did open, so the missing warning comes from the cancel
        // and not from a menu item that did nothing.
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
        // A trailing dot counts as an ending that is not offered, unlike a name with no dot at
        // all, which gets .png.
        QTest::newRow("a dot and no type") << "pic.";
        QTest::newRow("a surface file's") << "pic.orvane";
    }

    void savingAnEndingNotOfferedWritesNothing()
    {
        QFETCH(QString, name);
        const QStringList before = QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        savePath_ = folder_.filePath(name).toStdString();
        // Emptied first, so that the last check shows the refusal itself writes no status text.
        Control_Panel->StatusLine->SetCaption("");
        ClickMenuItem("&File", "&Save Picture As...");
        // Comparing the whole vector also demands exactly one warning. It gives the name without
        // its folder and in the case typed, as in pic.TIFF.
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
        // A second folder, different from folder_, makes each move of the remembered folder
        // visible.
        QTemporaryDir other;
        QVERIFY(other.isValid());
        savePath_ = QDir(other.path()).filePath("first.png").toStdString();
        ClickMenuItem("&File", "&Save Picture As...");
        QCOMPARE(FileDialogFolder(), other.path().toStdString());
        savePath_.clear();
        ClickMenuItem("&File", "&Save Picture As...");
        QCOMPARE(suggested_, QDir(other.path()).filePath("surface.png").toStdString());
        // The dialog before this one was cancelled, yet the same folder is suggested again: the
        // commands share one remembered folder, and only the suggested name changes, here from
        // surface.png to surface.obj.
        ClickMenuItem("&File", "Export &Mesh...");
        QCOMPARE(suggested_, QDir(other.path()).filePath("surface.obj").toStdString());
        // An open moves it too.
        savePath_ = folder_.filePath("missing.orvane").toStdString();
        ClickMenuItem("&File", "&Open Surface...");
        // Nothing here creates missing.orvane, so only the folder matters: it moves with the
        // dialog's answer, whatever becomes of the open.
        warnings_.clear();
        QCOMPARE(FileDialogFolder(), folder_.path().toStdString());
        savePath_.clear();
        ClickMenuItem("&File", "Save Sur&face As...");
        QCOMPARE(suggested_, folder_.filePath("surface.orvane").toStdString());
    }

    void copyPutsThePictureOnTheClipboard()
    {
        // Emptied so that a picture copied earlier cannot satisfy the comparison.
        QGuiApplication::clipboard()->clear();
        Control_Panel->StatusLine->SetCaption("");
        ClickMenuItem("&File", "&Copy Picture");
        QVERIFY(PixelsOf(QGuiApplication::clipboard()->image()) == PixelsOf(Draw3D->Frame()));
        QCOMPARE(Control_Panel->StatusLine->Caption(), std::string("Picture copied."));
        // A render afterwards says what renders say.
        Control_Panel->Plocha(nullptr);
        // The render replaces "Picture copied." with its own text, which is empty here.
        QCOMPARE(Control_Panel->StatusLine->Caption(), std::string());

        // The frame is the same as at the first copy, so without this the shortcut could do
        // nothing and still pass.
        QGuiApplication::clipboard()->clear();
        Activate(Draw3D);
        QTest::keyClick(Draw3D->Handle(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(PixelsOf(QGuiApplication::clipboard()->image()) == PixelsOf(Draw3D->Frame()));
    }

    void pictureContextMenuSavesAndCopies()
    {
        QWidget* image = Draw3D->Image->Handle();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(50, 50), image->mapToGlobal(QPoint(50, 50)));
        QGuiApplication::clipboard()->clear();
        // sendEvent returns only when the event is handled, so the menu must open without waiting
        // for a choice; otherwise the lines below would run after it had closed.
        QApplication::sendEvent(image, &rightClick);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The cast gives null if no popup is open or it is not a menu, and the test ends here
        // before using it.
        QVERIFY(menu);
        QCOMPARE(menu->actions()[0]->text(), QString("&Save Picture As..."));
        QCOMPARE(menu->actions()[1]->text(), QString("&Copy Picture"));
        // Taken from the end, so items may be added between the copy and this one; the first two
        // are fixed by index, and the click below relies on that.
        QCOMPARE(menu->actions().back()->text(), QString("Show Control &Panel"));
        Control_Panel->StatusLine->SetCaption("");
        // actionGeometry is in the menu's own coordinates, as mouseClick expects.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[1]).center());
        QVERIFY(PixelsOf(QGuiApplication::clipboard()->image()) == PixelsOf(Draw3D->Frame()));
        QCOMPARE(Control_Panel->StatusLine->Caption(), std::string("Picture copied."));
    }
};

QTEST_MAIN(PictureCommandsTest)
#include "picture_commands_test.moc"
