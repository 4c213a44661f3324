/*
 * Remembers the last file taken and offers its name only while the texts equal those remembered.
 */
#include "panel/surface_name.h"

#include <filesystem>

void TSurfaceName::Take(const std::string& name, const std::string& path, const TPanelTexts& texts)
{
    name_ = name;
    path_ = path;
    texts_ = texts;
}

std::string TSurfaceName::NameFor(const TPanelTexts& texts) const { return Unchanged(texts) ? name_ : ""; }

std::string TSurfaceName::FileNameFor(const TPanelTexts& texts, const std::string& fallback) const
{
    // "a/b.orvane" gives "b.orvane"; an empty path gives "", hence the fallback.
    const std::string fileName = std::filesystem::path(path_).filename().string();
    return Unchanged(texts) && !fileName.empty() ? fileName : fallback;
}
