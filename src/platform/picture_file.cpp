#include "platform/picture_file.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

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

}  // namespace

bool IsSavablePictureName(const std::string& path) { return !PictureTypeOf(path).isEmpty(); }

bool SavePicture(const TBitmap& frame, const std::string& path, std::string& error)
{
    const QByteArray type = PictureTypeOf(path);
    if (type.isEmpty()) {
        error = "cannot write " + path + ": the windowing system writes no picture of that type";
        return false;
    }
    // Until commit the picture lives under a temporary name beside the target; a
    // QSaveFile that is not committed removes it.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        error = "cannot write " + path + ": " + file.errorString().toStdString();
        return false;
    }
    const QImage picture = ImageOf(frame);
    if (picture.isNull() || !picture.save(&file, type.constData())) {
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("the picture cannot be encoded");
        error = "cannot write " + path + ": " + reason.toStdString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = "cannot write " + path + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

std::vector<std::string> PictureFileFilters()
{
    return {"PNG picture (*.png)", "JPEG picture (*.jpg *.jpeg)", "BMP picture (*.bmp)", "PPM picture (*.ppm)"};
}

void CopyPictureToClipboard(const TBitmap& frame) { QGuiApplication::clipboard()->setImage(ImageOf(frame).copy()); }
