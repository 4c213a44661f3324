/*
 * Reads a file or standard input into memory under a size limit. ReadBoundedFile opens the path,
 * refuses what is not a regular file or is already too large, and leaves the reading to
 * ReadAtMost. Failures travel as a TFileContents with Problem set and Text empty.
 */
#include "files/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;
constexpr std::size_t kChunkBytes = std::size_t{64} << 10;

std::string SizeText(std::size_t bytes)
{
    // Only whole megabytes are shortened: 1048576 gives "1 MB", 1572864 gives "1572864 bytes".
    if (bytes % kMegabyte == 0)
        return std::to_string(bytes / kMegabyte) + " MB";
    return std::to_string(bytes) + " bytes";
}

// What kind of file mode is, for one that is not regular.
std::string KindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "of an unknown kind";
}

TFileContents Failed(std::string problem)
{
    TFileContents failed;
    failed.Problem = std::move(problem);
    return failed;
}

TFileContents SystemFailure(int error) { return Failed(std::strerror(error)); }

// Reads descriptor to its end, or to maxBytes + 1 bytes, whichever comes first.
TFileContents ReadAtMost(int descriptor, std::size_t maxBytes)
{
    TFileContents contents;
    std::string& text = contents.Text;
    // The one byte beyond the limit tells a file that just fits from a larger one. With maxBytes
    // 100000 the full reads ask for 65536, then 34465 bytes; an end of file at 100000 is success,
    // a 100001st byte ends the loop.
    while (text.size() <= maxBytes) {
        const std::size_t size = text.size();
        const std::size_t wanted = std::min(kChunkBytes, maxBytes + 1 - size);
        text.resize(size + wanted);
        const ssize_t got = read(descriptor, text.data() + size, wanted);
        if (got < 0) {
            text.resize(size);
            // A signal interrupted the read before any byte came; the text is back at its old
            // size, so the read is simply repeated.
            if (errno == EINTR)
                continue;
            return SystemFailure(errno);
        }
        text.resize(size + static_cast<std::size_t>(got));
        if (got == 0)
            return contents;
    }
    return Failed("larger than " + SizeText(maxBytes));
}

}  // namespace

TFileContents ReadBoundedFile(const std::string& path, std::size_t maxBytes)
{
    if (path == kStandardInputName)
        return ReadAtMost(STDIN_FILENO, maxBytes);
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return SystemFailure(errno);
    struct stat status {};
    TFileContents contents;
    // Asks about the descriptor, so the answer is for the very file to be read. The size test only
    // spares a useless read; ReadAtMost still holds the limit if the file grows meanwhile.
    if (fstat(descriptor, &status) != 0)
        contents = SystemFailure(errno);
    else if (S_ISDIR(status.st_mode))
        contents = SystemFailure(EISDIR);
    else if (!S_ISREG(status.st_mode))
        contents = Failed("not a regular file (" + KindOf(status.st_mode) + ")");
    else if (static_cast<std::size_t>(status.st_size) > maxBytes)
        contents = Failed("larger than " + SizeText(maxBytes));
    else
        contents = ReadAtMost(descriptor, maxBytes);
    // Every branch above stores its result instead of returning, so the descriptor is closed on
    // each path.
    close(descriptor);
    return contents;
}
