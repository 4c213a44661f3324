// The program's picture files: the frame buffer in the types the windowing system
// writes, read back pixel for pixel, and nothing left behind when it cannot; the
// clipboard's copy is the picture and the PNG file that a save writes.

#include "platform/picture_file.h"

#include "render/view3d.h"
#include "support/modal_watchdog.h"
#include "support/render_test_support.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

// Fills one small frame in initTestCase, which Qt runs first, then saves or copies that frame in
// each test and checks the outcome against it. No test changes frame_, so the order of the others
// does not matter. Each works in a temporary folder of its own, which is why a listing of that
// folder can prove what a save left on disk.
class PictureFileTest : public QObject {
    Q_OBJECT

private:
    ModalWatchdog watchdog_;
    TBitmap frame_;

private slots:
    void initTestCase()
    {
        watchdog_.Start();
        // Seven pixels take 21 bytes, padded to 24, so a writer that ignored the padding would
        // shift every row after the first.
        frame_.SetWidth(7);  // rows padded to 4-byte boundaries
        frame_.SetHeight(5);
        // The pattern wraps at 256: row 4 ends with 37 * 4 + 11 * 20 = 368, stored as 112.
        // Neighbouring channels and rows differ, so a swap of either shows.
        for (int y = 0; y < frame_.Height(); ++y)
            for (int x = 0; x < 3 * frame_.Width(); ++x)
                frame_.ScanLine(y)[x] = static_cast<std::uint8_t>(37 * y + 11 * x);
    }

    void losslessTypesReadBackAsTheFrame_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "picture.png";
        QTest::newRow("BMP, upper case") << "picture.BMP";
        QTest::newRow("PPM") << "picture.ppm";
    }

    void losslessTypesReadBackAsTheFrame()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        QVERIFY(IsSavablePictureName(path.toStdString()));
        std::string error;
        QVERIFY2(SavePicture(frame_, path.toStdString(), error), error.c_str());
        QVERIFY(PixelsOf(QImage(path)) == PixelsOf(frame_));
        // Hidden files are listed too, so a temporary file left beside the picture fails the test.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void refusesAndLeavesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "missing/picture.png";
        QTest::newRow("unknown type") << "picture.xyz";
        QTest::newRow("no type") << "picture";
        // This name has a valid type but belongs to the directory made below, so the refusal comes
        // from the target itself.
        QTest::newRow("a folder") << "folder.png";
    }

    void refusesAndLeavesNothing()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("folder.png"));
        std::string error;
        QVERIFY(!SavePicture(frame_, folder.filePath(name).toStdString(), error));
        QVERIFY(error.starts_with("cannot write "));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"folder.png"});
    }

    void copyHoldsTheImageAndTheSavedPng()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("saved.png");
        std::string error;
        QVERIFY2(SavePicture(frame_, path.toStdString(), error), error.c_str());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // An older picture on the clipboard could otherwise pass for the copy.
        QGuiApplication::clipboard()->clear();
        CopyPictureToClipboard(frame_);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied != nullptr);
        QVERIFY(copied->data("image/png") == saved.readAll());
        QVERIFY(PixelsOf(QGuiApplication::clipboard()->image()) == PixelsOf(frame_));
    }
};

QTEST_MAIN(PictureFileTest)
#include "picture_file_test.moc"
