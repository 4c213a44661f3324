/*
 * Writes a file under a temporary name and renames it over the target once all bytes are out. The
 * constructor resolves links, Open creates the temporary file, Write fills it and Commit puts it
 * in place, in that order. Each failing step leaves its reason in reason_, and the destructor
 * removes whatever was not committed.
 */
#include "files/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

namespace {

// The permissions a new file gets (what the umask leaves of rw-rw-rw-), or the
// ones of the file it replaces.
mode_t NewFileMode(const std::string& path)
{
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    // The umask can only be read by setting it, so it is put back at once; a mask of 022 gives
    // 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The file that writing to path writes: path itself, or the end of the chain of
// symbolic links that starts there (which need not exist yet). errno is ELOOP when
// the chain is too long.
std::string LinkTarget(const std::string& path, int& error)
{
    constexpr int kMostLinks = 40;  // as the system follows them
    std::string target = path;
    error = 0;
    // One pass more than the links allowed, so that a chain of exactly 40 still gets its end
    // looked at.
    for (int followed = 0; followed <= kMostLinks; ++followed) {
        struct stat status {};
        if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return target;
        std::string next(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t length = readlink(target.c_str(), next.data(), next.size());
        if (length < 0) {
            error = errno;
            return target;
        }
        next.resize(static_cast<std::size_t>(length));
        const std::size_t slash = target.rfind('/');
        if (!next.starts_with('/') && slash != std::string::npos)
            next = target.substr(0, slash + 1) + next;  // relative to the link's folder
        target = next;
    }
    error = ELOOP;
    return target;
}

}  // namespace

// The temporary file shares the target's folder, because rename cannot cross file systems.
TAtomicFile::TAtomicFile(std::string path) : path_(LinkTarget(path, linkError_)), temporary_(path_ + ".XXXXXX") {}

TAtomicFile::~TAtomicFile()
{
    if (stream_)
        std::fclose(stream_);
    // Before mkstemp has succeeded, temporary_ names no file of ours, hence the test of opened_.
    if (opened_ && !committed_)
        unlink(temporary_.c_str());
}

bool TAtomicFile::Open()
{
    if (linkError_ != 0) {
        errno = linkError_;
        return Failed();
    }
    struct stat existing {};
    // A target that does not exist passes; a device or FIFO must not, since the rename would
    // replace it.
    if (stat(path_.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        reason_ = S_ISDIR(existing.st_mode) ? std::strerror(EISDIR) : "not a regular file";
        return false;
    }
    const int descriptor = mkstemp(temporary_.data());
    if (descriptor < 0)
        return Failed();
    // Set before fdopen, so that the destructor removes the file even if no stream can be made.
    opened_ = true;
    // mkstemp creates the file readable and writable by its owner only.
    fchmod(descriptor, NewFileMode(path_));
    stream_ = fdopen(descriptor, "wb");
    if (!stream_) {
        close(descriptor);
        return Failed();
    }
    return true;
}

bool TAtomicFile::Write(std::string_view bytes)
{
    if (!stream_) {
        errno = EBADF;
        return Failed();
    }
    // Cleared so that a short write that sets no errno is reported as EIO, not as some older
    // error.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) == bytes.size())
        return true;
    errno = errno != 0 ? errno : EIO;
    return Failed();
}

bool TAtomicFile::Commit()
{
    if (!stream_) {
        errno = EBADF;
        return Failed();
    }
    const bool flushed = std::fflush(stream_) == 0 && !std::ferror(stream_);
    // Kept because fclose may overwrite errno.
    const int writeError = errno;
    const bool closed = std::fclose(stream_) == 0;
    // fclose gives up the stream even when it fails, so the destructor must not close it again.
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

bool TAtomicFile::Failed()
{
    reason_ = std::strerror(errno);
    return false;
}

bool WriteFileWhole(const std::string& path, std::string_view bytes, std::string& reason)
{
    TAtomicFile file(path);
    const bool written = file.Open() && file.Write(bytes) && file.Commit();
    if (!written)
        reason = file.Reason();
    return written;
}
