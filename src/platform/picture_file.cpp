#include "platform/picture_file.h"

#include "numbers/float_fault.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace {

struct PictureFormat {
    const char* Ending;  // lower case, with the dot
    const char* WriterFormat;
};

constexpr PictureFormat kFormats[] = {
    {".png", "png"}, {".jpg", "jpeg"}, {".jpeg", "jpeg"}, {".bmp", "bmp"}, {".ppm", "ppm"},
};

const PictureFormat* FormatOf(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    for (const PictureFormat& format : kFormats) {
        if (name.endsWith(QLatin1String(format.Ending), Qt::CaseInsensitive))
            return &format;
    }
    return nullptr;
}

// The frame buffer's rows are B, G, R bytes on 4-byte boundaries; the image reads
// them in place and lives no longer than the bitmap.
QImage ImageOf(const TBitmap& frame)
{
    return QImage(frame.Bits(), frame.Width(), frame.Height(), static_cast<qsizetype>(frame.BytesPerLine()),
                  QImage::Format_BGR888);
}

}  // namespace

std::vector<std::string> PictureFileFilters()
{
    return {"PNG picture (*.png)", "JPEG picture (*.jpg *.jpeg)", "BMP picture (*.bmp)", "PPM picture (*.ppm)"};
}

bool HasPictureFileEnding(const std::string& path) { return FormatOf(path) != nullptr; }

bool SavePictureFile(const TBitmap& frame, const std::string& path, std::string& error)
{
    FaultFlagsKeeper keeper;  // encoding is no part of any render
    const PictureFormat* format = FormatOf(path);
    const QString name = QString::fromStdString(path);
    if (!format) {
        error = "The picture cannot be saved as " + path + ": the name must end in .png, .jpg, .bmp or .ppm.";
        return false;
    }
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        error = "The picture cannot be saved as " + path + ": " + file.errorString().toStdString() + ".";
        return false;
    }
    QImageWriter writer(&file, format->WriterFormat);
    if (std::string_view(format->WriterFormat) == "jpeg")
        writer.setQuality(95);
    if (!writer.write(ImageOf(frame))) {
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        error = "The picture cannot be saved as " + path + ": " + reason.toStdString() + ".";
        return false;
    }
    if (!file.commit()) {
        error = "The picture cannot be saved as " + path + ": " + file.errorString().toStdString() + ".";
        return false;
    }
    return true;
}

void CopyPictureToClipboard(const TBitmap& frame)
{
    FaultFlagsKeeper keeper;
    QGuiApplication::clipboard()->setImage(ImageOf(frame).copy());
}
