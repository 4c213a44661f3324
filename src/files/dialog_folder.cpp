/*
 * Remembers the folder of the last chosen file and puts suggested names into it.
 */
#include "files/dialog_folder.h"

#include <filesystem>

void TDialogFolder::Chosen(const std::string& path)
{
    if (path.empty())
        return;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "a.png" has no folder, so the former one stays.
    if (!folder.empty())
        folder_ = folder;
}

std::string TDialogFolder::StartPath(const std::string& suggested) const
{
    if (folder_.empty() || std::filesystem::path(suggested).has_parent_path())
        return suggested;
    return (std::filesystem::path(folder_) / suggested).string();
}
