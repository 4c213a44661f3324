// The picture the window paints: every pixel of the 24-bit rows, in a 32-bit image,
// whatever the width's remainder of the four pixels widened at a time and whichever
// widening the processor runs; and back again, as a stopped render puts it back.

#include "platform/shown_picture.h"

#include <QtTest>

Q_DECLARE_METATYPE(TRowWidening)

namespace {

QImage PatternPicture(int width)
{
    QImage picture(width, 3, QImage::Format_BGR888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < 3 * width; ++x)
            picture.scanLine(y)[x] = static_cast<uchar>(37 * y + 11 * x + 5);
    return picture;
}

}  // namespace

class ShownPictureTest : public QObject {
    Q_OBJECT

private slots:
    void everyPixelIsTheBitmapsOwn_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<TRowWidening>("widening");
        for (const int width : {1, 3, 4, 5, 6, 7, 8, 9, 10, 600}) {
            QTest::newRow(("shuffle " + std::to_string(width)).c_str()) << width << TRowWidening::Fastest;
            QTest::newRow(("shifts " + std::to_string(width)).c_str()) << width << TRowWidening::Shifts;
        }
    }

    void everyPixelIsTheBitmapsOwn()
    {
        QFETCH(int, width);
        QFETCH(TRowWidening, widening);
        const QImage picture = PatternPicture(width);
        QImage shown(2, 2, QImage::Format_RGB32);  // the wrong size: made anew
        CopyAsShownPicture(picture, shown, widening);
        QCOMPARE(shown.format(), QImage::Format_RGB32);
        QCOMPARE(shown.size(), picture.size());
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < width; ++x)
                QCOMPARE(shown.pixel(x, y), picture.pixel(x, y));

        QImage back(width, 3, QImage::Format_BGR888);
        back.fill(Qt::black);
        CopyShownPictureBack(shown, back.bits(), back.bytesPerLine());
        QCOMPARE(back, picture);
    }
};

QTEST_GUILESS_MAIN(ShownPictureTest)
#include "shown_picture_test.moc"
