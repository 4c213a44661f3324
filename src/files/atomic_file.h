#pragma once
// A file that appears whole or not at all.

#include <cstdio>
#include <string>
#include <string_view>

// Written under a temporary name beside its target and renamed into place by
// Commit; removed if it is never committed. A new file gets the permissions the
// umask leaves of rw-rw-rw-; a replaced one keeps its own. Through a symbolic link
// the link's target is written (beside it, keeping its permissions) and the link
// stays; a target that exists and is no regular file is refused.
class TAtomicFile {
public:
    explicit TAtomicFile(std::string path);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    // Creates the temporary file; false (with Reason()) when it cannot.
    bool Open();
    // The stream to write to, once open.
    std::FILE* Stream() const { return stream_; }
    // Appends bytes to the open file; false (with Reason()) when the system takes
    // them not all.
    bool Write(std::string_view bytes);
    // Flushes, closes and renames the file into place; false (with Reason()) when
    // any of it fails or the file was never opened, and then nothing is left.
    bool Commit();
    // Why the last step failed, as the system says it.
    const std::string& Reason() const { return reason_; }

private:
    bool Failed();

    int linkError_ = 0;  // declared first: path_ is found with it
    std::string path_;
    std::string temporary_;
    std::FILE* stream_ = nullptr;
    bool opened_ = false;
    bool committed_ = false;
    std::string reason_;
};

// Writes bytes to path whole or not at all, as TAtomicFile does; false with reason
// set to the system's word for the step that failed.
bool WriteFileWhole(const std::string& path, std::string_view bytes, std::string& reason);
