#include "program/surface_commands.h"

#include "panel/surface_file_save.h"
#include "platform/dialogs.h"

#include <QString>

#include <vector>

namespace {
const std::vector<std::string> kSurfaceFilters{"Orvane surface (*.orvane)", "All files (*)"};
}  // namespace

std::optional<TSurfaceFile> AskSurfaceFile()
{
    const std::string path = AskOpenFileName("Open Surface", kSurfaceFilters);
    if (path.empty())
        return std::nullopt;
    return ReadSurfaceFileOrWarn(path);
}

std::optional<TSurfaceFile> ReadSurfaceFileOrWarn(const std::string& path)
{
    TSurfaceFile file = ReadSurfaceFile(path);
    if (!file.Error.empty()) {
        ShowWarning(file.Error);
        return std::nullopt;
    }
    return file;
}

void SaveSurfaceAs(const TPanelTexts& texts, const std::string& name)
{
    std::string path = AskSaveFileName("Save Surface As", "surface.orvane", kSurfaceFilters);
    if (path.empty())
        return;
    if (!QString::fromStdString(path).endsWith(".orvane", Qt::CaseInsensitive))
        path += ".orvane";
    std::string error;
    if (!SaveSurfaceFile(path, texts, name, error))
        ShowWarning(error);
}
