/*
 * Asks for surface files, reads them and writes them, with failures shown in a warning box.
 * Opening by dialog and opening by path share ReadSurfaceFileOrWarn, so both treat a bad file
 * alike.
 */
#include "program/surface_commands.h"

#include "panel/surface_file_save.h"
#include "platform/dialogs.h"

#include <QString>

#include <filesystem>
#include <vector>

namespace {
const std::vector<std::string> kSurfaceFilters{"Orvane surface (*.orvane)", "All files (*)"};
}  // namespace

std::optional<TOpenedSurface> AskSurfaceFile()
{
    const std::string path = AskOpenFileName("Open Surface", kSurfaceFilters);
    if (path.empty())
        return std::nullopt;
    return ReadSurfaceFileOrWarn(path);
}

std::optional<TOpenedSurface> ReadSurfaceFileOrWarn(const std::string& path)
{
    TSurfaceFile file = ReadSurfaceFile(path);
    // A non-empty Error is the sole sign of failure tested here.
    if (!file.Error.empty()) {
        ShowWarning(file.Error);
        return std::nullopt;
    }
    return TOpenedSurface{std::move(file), path};
}

std::string SaveSurfaceAs(const TPanelTexts& texts, const TPictureOptions& picture, TSurfaceName& surface)
{
    std::string path =
        AskSaveFileName("Save Surface As", surface.FileNameFor(texts, "surface.orvane"), kSurfaceFilters);
    if (path.empty())
        return "";
    // Case is ignored, so "a.ORVANE" is kept, while "a.txt" becomes "a.txt.orvane".
    if (!QString::fromStdString(path).endsWith(".orvane", Qt::CaseInsensitive))
        path += ".orvane";
    const std::string name = surface.NameFor(texts);
    std::string error;
    if (!SaveSurfaceFile(path, texts, name, error, picture)) {
        ShowWarning(error);
        return "";
    }
    // Comes after the write has succeeded, so that a failed save does not tie surface to a file
    // that was not written.
    surface.Take(name, path, texts);
    return "Saved " + std::filesystem::path(path).filename().string() + ".";
}
