#include "program/picture_commands.h"

#include "platform/dialogs.h"
#include "platform/picture_file.h"
#include "program/export_commands.h"

std::string SavePictureAs(const TBitmap& frame, const TPanelTexts& texts)
{
    std::vector<std::string> filters = PictureFileFilters();
    for (const std::string& filter : VectorPictureFilters())
        filters.push_back(filter);
    std::string path = AskSaveFileName("Save Picture As", "surface.png", filters);
    if (path.empty())
        return "";  // cancelled
    if (IsVectorPictureName(path))
        return SaveVectorPictureAs(texts, path);
    if (!IsSavablePictureName(path))
        path += ".png";
    std::string error;
    if (!SavePicture(frame, path, error))
        ShowWarning(error);
    return "";
}
