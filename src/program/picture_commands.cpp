#include "program/picture_commands.h"

#include "platform/dialogs.h"
#include "platform/picture_file.h"

void SavePictureAs(const TBitmap& frame)
{
    std::string path = AskSaveFileName("Save Picture As", "surface.png", PictureFileFilters());
    if (path.empty())
        return;  // cancelled
    if (!IsSavablePictureName(path))
        path += ".png";
    std::string error;
    if (!SavePicture(frame, path, error))
        ShowWarning(error);
}
