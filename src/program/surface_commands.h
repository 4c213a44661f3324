#pragma once
// The surface-file commands of the panel's menu, on values: the dialogs that ask
// for a surface file and the reading and writing of one. What the file gives goes
// into the panel through TControl_Panel::OpenSurface.

#include "panel/panel_texts.h"
#include "panel/surface_file.h"

#include <optional>
#include <string>

// Asks for a surface file and reads it as ReadSurfaceFileOrWarn does; nothing
// when cancelled.
std::optional<TSurfaceFile> AskSurfaceFile();
// The surface file at path; nothing, with its error shown in a warning box, when
// it is bad.
std::optional<TSurfaceFile> ReadSurfaceFileOrWarn(const std::string& path);
// Asks for a file name (".orvane" appended unless it ends so) and writes texts
// there as a surface file named name ("" writes no name line); a write that fails
// says why in a warning box and leaves no file behind.
void SaveSurfaceAs(const TPanelTexts& texts, const std::string& name);
