#include "platform/picture_file.h"

#include "export/png_encoder.h"
#include "files/atomic_file.h"
#include "files/write_failure.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QString>

#include <string_view>

namespace {

// The frame buffer's rows are B, G, R bytes on 4-byte boundaries: the image reads
// them in place and lives no longer than the bitmap.
QImage ImageOf(const TBitmap& frame)
{
    return QImage(frame.Bits(), frame.Width(), frame.Height(), static_cast<qsizetype>(frame.BytesPerLine()),
                  QImage::Format_BGR888);
}

// The type Qt writes for the name's ending ("png"), or empty.
QByteArray PictureTypeOf(const std::string& path)
{
    const QByteArray suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower().toLatin1();
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix))
        return {};
    return suffix;
}

// The PNG that orvane-render writes of the same frame, byte for byte.
QByteArray PngOf(const TBitmap& frame)
{
    const std::vector<std::uint8_t> png = EncodePng(frame);
    return QByteArray(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size()));
}

// The picture file's bytes in the type named; empty when it cannot be encoded. The
// other types are Qt's writers, made in memory so that the file is written as every
// other file of the program is.
QByteArray EncodedPicture(const TBitmap& frame, const QByteArray& type)
{
    const QImage picture = ImageOf(frame);
    if (picture.isNull())
        return {};
    if (type == "png")
        return PngOf(frame);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, type.constData()))
        return {};
    return bytes;
}

}  // namespace

bool IsSavablePictureName(const std::string& path) { return !PictureTypeOf(path).isEmpty(); }

bool SavePicture(const TBitmap& frame, const std::string& path, std::string& error)
{
    const QByteArray type = PictureTypeOf(path);
    if (type.isEmpty()) {
        error = WriteFailure(path, "the windowing system writes no picture of that type");
        return false;
    }
    // Opened first: a name that cannot be written says so before the encoding is tried.
    TAtomicFile file(path);
    if (!file.Open()) {
        error = WriteFailure(path, file.Reason());
        return false;
    }
    const QByteArray bytes = EncodedPicture(frame, type);
    if (bytes.isEmpty()) {
        error = WriteFailure(path, "the picture cannot be encoded");
        return false;
    }
    if (!file.Write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) || !file.Commit()) {
        error = WriteFailure(path, file.Reason());
        return false;
    }
    return true;
}

std::vector<std::string> PictureFileFilters()
{
    return {"PNG picture (*.png)", "JPEG picture (*.jpg *.jpeg)", "BMP picture (*.bmp)", "PPM picture (*.ppm)"};
}

void CopyPictureToClipboard(const TBitmap& frame)
{
    // The PNG beside the image: a program that pastes the PNG gets the bytes Save
    // Picture As writes.
    auto* data = new QMimeData;
    data->setImageData(ImageOf(frame).copy());
    data->setData(QStringLiteral("image/png"), PngOf(frame));
    QGuiApplication::clipboard()->setMimeData(data);
}
