// The PNG encoder of the program's and the tool's pictures, read back by Qt's PNG
// reader: every pixel, for widths that leave every remainder of the sixteen bytes
// compared and summed at a time, for runs to the left and above, for noise that
// leaves only literals, and for a row too long for the match with the row above to
// reach. The image data is also inflated by a strict reader that checks its Adler-32
// sum, which the encoder works out on its own (a picture reader may let a wrong sum
// pass).

#include "export/png_encoder.h"

#include <QImage>
#include <QtTest>

#include <libdeflate.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// The data of every IDAT chunk, in order: the zlib stream of the rows.
std::vector<std::uint8_t> ImageData(const std::vector<std::uint8_t>& png)
{
    std::vector<std::uint8_t> data;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length =
            std::size_t{png[at]} << 24 | std::size_t{png[at + 1]} << 16 | std::size_t{png[at + 2]} << 8 | png[at + 3];
        if (std::memcmp(&png[at + 4], "IDAT", 4) == 0)
            data.insert(data.end(), png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                        png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        at += 12 + length;
    }
    return data;
}

}  // namespace

class PngEncoderTest : public QObject {
    Q_OBJECT

private slots:
    void readsBackPixelForPixel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        for (const auto& [width, height] : {std::pair{1, 1}, {5, 3}, {16, 4}, {17, 9}, {600, 600}, {11000, 2}})
            QTest::newRow((std::to_string(width) + "x" + std::to_string(height)).c_str()) << width << height;
    }

    void readsBackPixelForPixel()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        TBitmap frame;
        frame.SetWidth(width);
        frame.SetHeight(height);
        // Bands of flat colour (runs left and above), with noise every few rows.
        std::uint32_t noise = 12345;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::uint8_t* pixel = frame.ScanLine(y) + 3 * x;
                noise = noise * 1103515245u + 12345u;
                const bool noisy = y % 5 == 2 && x % 3 != 0;
                pixel[0] = static_cast<std::uint8_t>(noisy ? noise >> 8 : x / 7 * 40);
                pixel[1] = static_cast<std::uint8_t>(noisy ? noise >> 16 : y / 4 * 30);
                pixel[2] = static_cast<std::uint8_t>(noisy ? noise >> 24 : 200);
            }
        const std::vector<std::uint8_t> png = EncodePng(frame);

        const std::vector<std::uint8_t> stream = ImageData(png);
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(height) * (3 * static_cast<std::size_t>(width) + 1));
        const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
            libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
        QCOMPARE(
            libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), rows.data(), rows.size(), nullptr),
            LIBDEFLATE_SUCCESS);

        const QImage read = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
        QCOMPARE(read.size(), QSize(width, height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* pixel = frame.ScanLine(y) + 3 * x;
                QCOMPARE(read.pixel(x, y), qRgb(pixel[2], pixel[1], pixel[0]));
            }
    }
};

QTEST_GUILESS_MAIN(PngEncoderTest)
#include "png_encoder_test.moc"
