#include "orvane-render/picture_writer.h"

#include "orvane-render/atomic_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

enum class PictureType { Unknown, Png, Ppm };

bool EndsWithIgnoringCase(const std::string& text, const char* ending)
{
    const std::size_t length = std::strlen(ending);
    return text.size() >= length && strncasecmp(text.c_str() + text.size() - length, ending, length) == 0;
}

PictureType PictureTypeOf(const std::string& path)
{
    if (EndsWithIgnoringCase(path, ".png"))
        return PictureType::Png;
    if (EndsWithIgnoringCase(path, ".ppm"))
        return PictureType::Ppm;
    return PictureType::Unknown;
}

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

// Where the PNG encoder's bytes go, and why they could not go there.
struct TPngSink {
    std::FILE* Stream = nullptr;
    int WriteError = 0;  // errno of the first failed write, 0 for none
};

void WritePngBytes(png_structp png, png_bytep bytes, png_size_t count)
{
    auto* sink = static_cast<TPngSink*>(png_get_io_ptr(png));
    if (std::fwrite(bytes, 1, count, sink->Stream) != count) {
        sink->WriteError = errno != 0 ? errno : EIO;
        png_error(png, "write");
    }
}

void FlushPngBytes(png_structp png)
{
    auto* sink = static_cast<TPngSink*>(png_get_io_ptr(png));
    if (std::fflush(sink->Stream) != 0 && sink->WriteError == 0)
        sink->WriteError = errno != 0 ? errno : EIO;
}

// libpng's errors end the encoding by a long jump and are told in the tool's words,
// never printed by libpng itself.
[[noreturn]] void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// Writes frame as a PNG to an open stream; "" or why it failed (the system's
// reason for a failed write).
std::string WritePng(const TBitmap& frame, std::FILE* stream)
{
    TPngSink sink{stream};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!png)
        return "the picture cannot be encoded";
    png_infop info = png_create_info_struct(png);
    // libpng reports its errors by a long jump back here.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return sink.WriteError != 0 ? std::strerror(sink.WriteError) : "the picture cannot be encoded";
    }
    png_set_write_fn(png, &sink, WritePngBytes, FlushPngBytes);
    // The pictures are large areas of one colour: the Up filter and zlib's fastest
    // level keep them small at a fraction of the default's time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.Width()), static_cast<png_uint_32>(frame.Height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_set_bgr(png);  // the rows hold B, G, R
    for (int y = 0; y < frame.Height(); ++y)
        png_write_row(png, frame.ScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (sink.WriteError != 0)
        return std::strerror(sink.WriteError);
    return std::ferror(stream) ? "the picture cannot be encoded" : "";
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

bool IsGifFileName(const std::string& path) { return EndsWithIgnoringCase(path, ".gif"); }

bool IsPictureFileName(const std::string& path) { return PictureTypeOf(path) != PictureType::Unknown; }

bool WriteFrame(const TBitmap& frame, const std::string& path, std::string& error)
{
    const PictureType type = PictureTypeOf(path);
    if (type == PictureType::Unknown) {
        error = "cannot write " + path + ": the name must end in .png or .ppm";
        return false;
    }
    TAtomicFile file(path);
    if (!file.Open()) {
        error = "cannot write " + path + ": " + file.Reason();
        return false;
    }
    errno = 0;
    std::string reason = type == PictureType::Png ? WritePng(frame, file.Stream()) : "";
    if (type == PictureType::Ppm && !WritePpm(frame, file.Stream()))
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
