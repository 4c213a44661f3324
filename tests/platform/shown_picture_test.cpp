// The picture the window paints: every pixel of the 24-bit rows, in a 32-bit image,
// whatever the width's remainder of the four pixels copied at a time.

#include "platform/shown_picture.h"

#include <QtTest>

class ShownPictureTest : public QObject {
    Q_OBJECT

private slots:
    void everyPixelIsTheBitmapsOwn_data()
    {
        QTest::addColumn<int>("width");
        for (const int width : {1, 3, 4, 5, 7, 8, 600})
            QTest::newRow(std::to_string(width).c_str()) << width;
    }

    void everyPixelIsTheBitmapsOwn()
    {
        QFETCH(int, width);
        QImage picture(width, 3, QImage::Format_BGR888);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < 3 * width; ++x)
                picture.scanLine(y)[x] = static_cast<uchar>(37 * y + 11 * x + 5);
        QImage shown(2, 2, QImage::Format_RGB32);  // the wrong size: made anew
        CopyAsShownPicture(picture, shown);
        QCOMPARE(shown.format(), QImage::Format_RGB32);
        QCOMPARE(shown.size(), picture.size());
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < width; ++x)
                QCOMPARE(shown.pixel(x, y), picture.pixel(x, y));
    }
};

QTEST_GUILESS_MAIN(ShownPictureTest)
#include "shown_picture_test.moc"
