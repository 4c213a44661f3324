/*
 * Writes a file through a temporary one beside it, so the target path changes only when Commit
 * renames the finished file over it. Open must succeed before Commit, which uses the stream
 * unchecked. The destructor removes a temporary that was not committed.
 */
#include "orvane-render/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
    // umask can only be read by setting it, so it is put back at once; a mask of 022 gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

TAtomicFile::TAtomicFile(std::string path) : path_(std::move(path)), temporary_(path_ + ".XXXXXX") {}

TAtomicFile::~TAtomicFile()
{
    if (stream_)
        std::fclose(stream_);
    if (opened_ && !committed_)
        unlink(temporary_.c_str());
}

bool TAtomicFile::Open()
{
    const int descriptor = mkstemp(temporary_.data());
    if (descriptor < 0)
        return Failed();
    opened_ = true;
    // mkstemp creates the file with access for its owner alone.
    fchmod(descriptor, NewFileMode(path_));
    stream_ = fdopen(descriptor, "wb");
    if (!stream_) {
        close(descriptor);
        return Failed();
    }
    return true;
}

bool TAtomicFile::Commit()
{
    const bool flushed = std::fflush(stream_) == 0 && !std::ferror(stream_);
    // Saved because fclose may overwrite errno.
    const int writeError = errno;
    const bool closed = std::fclose(stream_) == 0;
    // Keeps the destructor from closing the stream twice.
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
