#include "orvane-render/picture_writer.h"

#include <png.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <csetjmp>
#include <cstdint>
#include <cstring>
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

// The permissions a new file gets (what the umask leaves of rw-rw-rw-), or the
// ones of the file it replaces.
mode_t NewFileMode(const std::string& path)
{
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// A file written under a temporary name beside its target, renamed into place
// on Commit; removed if it is never committed.
class AtomicFile {
public:
    explicit AtomicFile(std::string path) : path_(std::move(path)), temporary_(path_ + ".XXXXXX") {}
    ~AtomicFile()
    {
        if (stream_)
            std::fclose(stream_);
        if (!committed_ && opened_)
            unlink(temporary_.c_str());
    }
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool Open()
    {
        const int descriptor = mkstemp(temporary_.data());
        if (descriptor < 0)
            return Failed();
        opened_ = true;
        fchmod(descriptor, NewFileMode(path_));
        stream_ = fdopen(descriptor, "wb");
        if (!stream_) {
            close(descriptor);
            return Failed();
        }
        return true;
    }
    std::FILE* Stream() const { return stream_; }
    bool Commit()
    {
        const bool flushed = std::fflush(stream_) == 0 && !std::ferror(stream_);
        const int writeError = errno;
        const bool closed = std::fclose(stream_) == 0;
        stream_ = nullptr;
        if (!flushed || !closed) {
            errno = flushed ? errno : writeError;
            return Failed();
        }
        if (std::rename(temporary_.c_str(), path_.c_str()) != 0)
            return Failed();
        committed_ = true;
        return true;
    }
    const std::string& Reason() const { return reason_; }

private:
    bool Failed()
    {
        reason_ = std::strerror(errno);
        return false;
    }

    std::string path_;
    std::string temporary_;
    std::FILE* stream_ = nullptr;
    bool opened_ = false;
    bool committed_ = false;
    std::string reason_;
};

// Writes frame as a PNG to an open stream; false when the encoder fails.
bool WritePng(const TBitmap& frame, std::FILE* stream)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    // libpng reports its errors by a long jump back here.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, stream);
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
    return !std::ferror(stream);
}

}  // namespace

bool WriteFrameToStandardOutput(const TBitmap& frame, std::string& error)
{
    if (WritePng(frame, stdout) && std::fflush(stdout) == 0)
        return true;
    error = "cannot write the picture to standard output";
    return false;
}

bool IsPictureFileName(const std::string& path) { return PictureTypeOf(path) != PictureType::Unknown; }

bool WriteFrame(const TBitmap& frame, const std::string& path, std::string& error)
{
    const PictureType type = PictureTypeOf(path);
    if (type == PictureType::Unknown) {
        error = "cannot write " + path + ": the name must end in .png or .ppm";
        return false;
    }
    AtomicFile file(path);
    if (!file.Open()) {
        error = "cannot write " + path + ": " + file.Reason();
        return false;
    }
    const bool encoded = type == PictureType::Png ? WritePng(frame, file.Stream()) : WritePpm(frame, file.Stream());
    if (!encoded) {
        error = "cannot write " + path + ": the picture cannot be encoded";
        return false;
    }
    if (!file.Commit()) {
        error = "cannot write " + path + ": " + file.Reason();
        return false;
    }
    return true;
}
