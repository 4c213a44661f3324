/*
 * Saves the picture to a file picked in a dialog, or copies it to the clipboard. The chosen name
 * decides the path: a vector name goes to SaveVectorPictureAs, an ending not on offer stops with a
 * warning, and the rest are written as raster files. A raster file holds the frame passed in,
 * unless Smooth is above 1, when a separate panel renders the texts again. Both functions return
 * the text for the status line.
 */
#include "program/picture_commands.h"

#include "files/file_filters.h"
#include "platform/dialogs.h"
#include "platform/picture_file.h"
#include "panel/headless_panel.h"
#include "program/export_beside_ui.h"
#include "program/export_commands.h"

#include <algorithm>
#include <filesystem>
#include <optional>

std::string SavePictureAs(const TBitmap& frame, const TPanelTexts& texts, const TPictureOptions& picture,
                          TStaticText& status, TControl* stopOver)
{
    std::vector<std::string> filters = PictureFileFilters();
    for (const std::string& filter : VectorPictureFilters())
        filters.push_back(filter);
    std::string path = AskSaveFileName("Save Picture As", "surface.png", filters);
    if (path.empty())
        return "";  // cancelled
    // The vector test comes before the ending check below, which knows the raster filters alone
    // and would refuse a vector name.
    const std::optional<TOutputFormat> named = OutputFormatOfName(path);
    if (const std::optional<TVectorFormat> vector = named ? VectorFormatOf(*named) : std::nullopt)
        return SaveVectorPictureAs(texts, picture, path, *vector, status, stopOver);
    const std::string ending = NameEnding(path);
    // A bare name such as "surface" becomes "surface.png".
    if (ending.empty()) {
        path += ".png";
    } else {
        // Only the types the dialog offers: a name asking for another is refused, not renamed.
        const std::vector<std::string> offered = FilterEndings(PictureFileFilters());
        if (std::find(offered.begin(), offered.end(), ending) == offered.end()) {
            ShowWarning(UnofferedEndingText(path, filters));
            return "";
        }
    }
    std::string error;
    if (picture.Smooth > 1) {
        // Smooth edges are drawn for the file alone: the window keeps its picture.
        THeadlessPanel panel;
        panel.SetPicture(picture);
        panel.Apply(AllGiven(texts));  // y2 is given, so SetY2 does not run
        TPanelRunResult run;
        // The callable fills run by reference, so run is read only after this call has returned.
        const bool ended =
            RunExportBesideUi([&] { run = panel.Run(false, nullptr); },
                              [] { return std::string("Save Picture As: smoothing the picture."); }, status, stopOver);
        // A stop is reported in the status line without a warning box, and the return comes before
        // SavePicture can touch the path.
        if (!ended || run.Stopped)
            return "Save stopped: nothing is written.";
        if (!run.FaultMessage.empty()) {
            ShowWarning("A fault ended the render, so no picture is written: " + run.FaultMessage);
            return "";
        }
        if (!SavePicture(panel.Frame(), path, error)) {
            ShowWarning(error);
            return "";
        }
        return "Saved " + std::filesystem::path(path).filename().string() + ".";
    }
    if (!SavePicture(frame, path, error)) {
        ShowWarning(error);
        return "";
    }
    return "Saved " + std::filesystem::path(path).filename().string() + ".";
}

std::string CopyPicture(const TBitmap& frame)
{
    CopyPictureToClipboard(frame);
    return "Picture copied.";
}
