#pragma once
// The surface-file commands of the panel's menu, on values: the dialogs that ask
// for a surface file and the reading and writing of one. What the file gives goes
// into the panel through TControl_Panel::OpenSurface.

#include "panel/panel_texts.h"
#include "panel/surface_file.h"
#include "panel/surface_name.h"
#include "render/picture_options.h"

#include <optional>
#include <string>

// A surface file read, and where it was read from.
struct TOpenedSurface {
    TSurfaceFile File;
    std::string Path;
};

// Asks for a surface file and reads it as ReadSurfaceFileOrWarn does; nothing
// when cancelled.
std::optional<TOpenedSurface> AskSurfaceFile();
// The surface file at path; nothing, with its error shown in a warning box, when
// it is bad.
std::optional<TOpenedSurface> ReadSurfaceFileOrWarn(const std::string& path);
// Asks for a file name (suggesting the file surface names for texts; ".orvane"
// appended unless it ends so) and writes texts there as a surface file with the
// name line surface gives for texts (none when it gives ""); surface then takes
// the file written. A write that fails says why in a warning box and leaves no
// file behind. Returns what the status line says afterwards ("" when cancelled
// or failed). The file keeps the picture options that are on.
std::string SaveSurfaceAs(const TPanelTexts& texts, const TPictureOptions& picture, TSurfaceName& surface);
