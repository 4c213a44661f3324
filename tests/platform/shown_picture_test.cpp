// The picture the window paints: every pixel of the 24-bit rows, in a 32-bit image,
// whatever the width's remainder of the four pixels widened at a time and whichever
// widening the processor runs; and back again, as a stopped render puts it back.
// A repaint copies only where the figures stand on their common ground, so the
// figure's bounds must hold every pixel that is not ground, and a copy within a
// rectangle must touch nothing outside it.

#include "platform/shown_picture.h"

#include <QtTest>

#include <array>
#include <vector>

Q_DECLARE_METATYPE(TRowWidening)
Q_DECLARE_METATYPE(std::vector<QPoint>)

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

    void aCopyWithinARectangleTouchesNothingElse_data()
    {
        QTest::addColumn<QRect>("within");
        QTest::addColumn<TRowWidening>("widening");
        for (const QRect within :
             {QRect(0, 0, 1, 1), QRect(3, 1, 5, 2), QRect(1, 0, 9, 3), QRect(2, 2, 7, 1), QRect(0, 0, 11, 3)}) {
            const std::string name = std::to_string(within.x()) + "," + std::to_string(within.y()) + " " +
                                     std::to_string(within.width()) + "x" + std::to_string(within.height());
            QTest::newRow(("shuffle " + name).c_str()) << within << TRowWidening::Fastest;
            QTest::newRow(("shifts " + name).c_str()) << within << TRowWidening::Shifts;
        }
    }

    void aCopyWithinARectangleTouchesNothingElse()
    {
        QFETCH(QRect, within);
        QFETCH(TRowWidening, widening);
        const QImage picture = PatternPicture(11);
        QImage shown(picture.size(), QImage::Format_RGB32);
        const QRgb untouched = qRgb(1, 2, 3);
        shown.fill(untouched);
        CopyAsShownPicture(picture, shown, within, widening);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                QCOMPARE(shown.pixel(x, y), within.contains(x, y) ? picture.pixel(x, y) : untouched);
    }

    // Figures as pixels of another colour set on a ground of 7 x 4 pixels.
    void theFigureHoldsEveryPixelOffTheGround_data()
    {
        QTest::addColumn<std::vector<QPoint>>("figure");
        QTest::addColumn<int>("byte");  // which byte of those pixels differs from the ground's
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("plain") << std::vector<QPoint>{} << 0 << QRect();
        QTest::newRow("last pixel") << std::vector<QPoint>{{6, 3}} << 0 << QRect(6, 3, 1, 1);
        QTest::newRow("top right") << std::vector<QPoint>{{6, 0}} << 2 << QRect(6, 0, 1, 1);
        QTest::newRow("bottom left, green") << std::vector<QPoint>{{0, 3}} << 1 << QRect(0, 3, 1, 1);
        // A later row reaching further left and right than the rows before it.
        QTest::newRow("widening rows") << std::vector<QPoint>{{3, 1}, {1, 2}, {5, 2}, {3, 3}} << 2 << QRect(1, 1, 5, 3);
        QTest::newRow("narrowing rows") << std::vector<QPoint>{{0, 1}, {6, 1}, {3, 2}} << 0 << QRect(0, 1, 7, 2);
    }

    void theFigureHoldsEveryPixelOffTheGround()
    {
        QFETCH(std::vector<QPoint>, figure);
        QFETCH(int, byte);
        QFETCH(QRect, bounds);
        QImage picture(7, 4, QImage::Format_BGR888);
        picture.fill(QColor(255, 255, 230));
        for (const QPoint at : figure)
            picture.scanLine(at.y())[3 * at.x() + byte] ^= 0x10;
        const TPictureFigure found = FigureOf(picture);
        QCOMPARE(found.Ground, (std::array<uchar, 3>{230, 255, 255}));
        QCOMPARE(found.Bounds, bounds);
    }
};

QTEST_GUILESS_MAIN(ShownPictureTest)
#include "shown_picture_test.moc"
