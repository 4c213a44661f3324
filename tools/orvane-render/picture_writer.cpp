/*
 * Writes a frame as PNG or binary PPM to a named file, or as PNG to standard output. The overload
 * without a format derives it from the name and passes on to the other, which opens the file,
 * writes the encoded picture and commits it last. Failures come back as false with the reason in
 * error.
 */
#include "orvane-render/picture_writer.h"

#include "export/png_encoder.h"
#include "files/atomic_file.h"
#include "files/write_failure.h"

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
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
        // The scan line holds blue first and PPM wants red first, so the outer bytes of each pixel
        // change places: 10, 20, 30 becomes 30, 20, 10.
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

// The view borrows the vector's bytes and is good only while that vector lives.
std::string_view BytesOf(const std::vector<std::uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

bool WriteFrameToStandardOutput(const TBitmap& frame, std::string& error)
{
    const std::vector<std::uint8_t> png = EncodePng(frame);
    // Cleared so that an older error is not reported as this one's; if the failure sets no errno,
    // EIO stands in.
    errno = 0;
    // The flush belongs to the test because fwrite may only have filled the stream's buffer, and a
    // full disk or closed pipe can show up as late as that.
    const bool written = std::fwrite(png.data(), 1, png.size(), stdout) == png.size() && !std::ferror(stdout) &&
                         std::fflush(stdout) == 0;
    if (written)
        return true;
    error = "cannot write the picture to standard output: " + std::string(std::strerror(errno != 0 ? errno : EIO));
    return false;
}

bool WriteFrame(const TBitmap& frame, const std::string& path, std::string& error)
{
    const std::optional<TOutputFormat> format = OutputFormatOfName(path);
    // An empty format differs from both values, so an unknown ending is refused here too and the
    // dereference below has a value.
    if (format != TOutputFormat::Png && format != TOutputFormat::Ppm) {
        error = WriteFailure(path, "the name must end in .png or .ppm");
        return false;
    }
    return WriteFrame(frame, path, *format, error);
}

bool WriteFrame(const TBitmap& frame, const std::string& path, TOutputFormat format, std::string& error)
{
    TAtomicFile file(path);
    if (!file.Open()) {
        error = WriteFailure(path, file.Reason());
        return false;
    }
    if (format == TOutputFormat::Png) {
        // The encoded vector is a temporary that lasts until the whole condition is evaluated, so
        // the view stays valid throughout Write.
        if (!file.Write(BytesOf(EncodePng(frame)))) {
            error = WriteFailure(path, file.Reason());
            return false;
        }
    } else {
        errno = 0;
        if (!WritePpm(frame, file.Stream())) {
            error = WriteFailure(path, std::strerror(errno != 0 ? errno : EIO));
            return false;
        }
    }
    if (!file.Commit()) {
        error = WriteFailure(path, file.Reason());
        return false;
    }
    return true;
}
