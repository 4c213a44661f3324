#include "panel/surface_file_save.h"

#include "panel/surface_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// What the system said about the last failed step.
std::string SystemReason() { return errno != 0 ? std::strerror(errno) : "the file cannot be written"; }

// The temporary name beside path: a hidden file of the same folder, so that the
// rename stays within one file system.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path)
{
    return path.parent_path() / ("." + path.filename().string() + ".orvane-save");
}

}  // namespace

bool SaveSurfaceFile(const std::string& path, const TPanelTexts& texts, std::string_view name, std::string& error)
{
    const std::string text = WriteSurfaceFile(texts, name);
    const std::filesystem::path target(path);
    const std::filesystem::path temporary = TemporaryBeside(target);
    auto fail = [&](const std::string& reason) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        error = "cannot write " + path + ": " + reason;
        return false;
    };
    if (target.filename().empty())
        return fail("no file name");
    errno = 0;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file)
            return fail(SystemReason());
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        file.flush();
        if (!file)
            return fail(SystemReason());
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, target, renamed);
    if (renamed)
        return fail(renamed.message());
    return true;
}
