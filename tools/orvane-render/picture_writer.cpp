#include "orvane-render/picture_writer.h"

#include "files/atomic_file.h"
#include "orvane-render/png_encoder.h"

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Binary PPM: a text header, then the rows top to bottom as R, G, B bytes.
bool WritePpm(const TBitmap& frame, std::FILE* stream)
{
    if (std::fprintf(stream, "P6\n%d %d\n255\n", frame.Width(), frame.Height()) < 0)
        return false;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(frame.Width()) * 3);
    for (int y = 0; y < frame.Height(); ++y) {
        const std::uint8_t* pixels = frame.ScanLine(y);
        for (std::size_t i = 0; i < row.size(); i += 3) {
            row[i] = pixels[i + 2];
            row[i + 1] = pixels[i + 1];
            row[i + 2] = pixels[i];
        }
        if (std::fwrite(row.data(), 1, row.size(), stream) != row.size())
            return false;
    }
    return true;
}

// Writes frame as a PNG to an open stream; "" or the system's reason for a failed write.
std::string WritePng(const TBitmap& frame, std::FILE* stream)
{
    const std::vector<std::uint8_t> png = EncodePng(frame);
    errno = 0;
    if (std::fwrite(png.data(), 1, png.size(), stream) != png.size() || std::ferror(stream))
        return std::strerror(errno != 0 ? errno : EIO);
    return "";
}

}  // namespace

bool WriteFrameToStandardOutput(const TBitmap& frame, std::string& error)
{
    std::string reason = WritePng(frame, stdout);
    errno = 0;
    if (reason.empty() && std::fflush(stdout) != 0)
        reason = std::strerror(errno != 0 ? errno : EIO);
    if (reason.empty())
        return true;
    error = "cannot write the picture to standard output: " + reason;
    return false;
}

bool WriteFrame(const TBitmap& frame, const std::string& path, std::string& error)
{
    const std::optional<TOutputFormat> format = OutputFormatOfName(path);
    if (format != TOutputFormat::Png && format != TOutputFormat::Ppm) {
        error = "cannot write " + path + ": the name must end in .png or .ppm";
        return false;
    }
    return WriteFrame(frame, path, *format, error);
}

bool WriteFrame(const TBitmap& frame, const std::string& path, TOutputFormat format, std::string& error)
{
    TAtomicFile file(path);
    if (!file.Open()) {
        error = "cannot write " + path + ": " + file.Reason();
        return false;
    }
    errno = 0;
    std::string reason = format == TOutputFormat::Png ? WritePng(frame, file.Stream()) : "";
    if (format == TOutputFormat::Ppm && !WritePpm(frame, file.Stream()))
        reason = std::strerror(errno != 0 ? errno : EIO);
    if (!reason.empty()) {
        error = "cannot write " + path + ": " + reason;
        return false;
    }
    if (!file.Commit()) {
        error = "cannot write " + path + ": " + file.Reason();
        return false;
    }
    return true;
}
