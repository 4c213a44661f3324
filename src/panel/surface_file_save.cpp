/*
 * Builds the surface file's text in memory and passes it to the whole-file writer; either failure
 * reaches the caller as one worded sentence.
 */
#include "panel/surface_file_save.h"

#include "files/atomic_file.h"
#include "files/write_failure.h"
#include "panel/surface_file.h"

#include <filesystem>

bool SaveSurfaceFile(const std::string& path, const TPanelTexts& texts, std::string_view name, std::string& error,
                     const TPictureOptions& picture)
{
    std::string reason;
    // "dir/" has an empty last part, so nothing is written.
    if (std::filesystem::path(path).filename().empty())
        reason = "no file name";
    else if (WriteFileWhole(path, WriteSurfaceFile(texts, name, picture), reason))
        return true;
    error = WriteFailure(path, reason);
    return false;
}
