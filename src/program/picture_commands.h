#pragma once
// The picture command of the menus: saving the picture to a file the user
// chooses (copying it is CopyPictureToClipboard).

#include "panel/panel_texts.h"
#include "render/bitmap.h"

#include <string>

// Asks for a file with the file dialog and writes frame there in the format its
// ending names (PNG when it names none); an SVG or PDF is the full render of
// texts as vector shapes (SaveVectorPictureAs). A write that fails leaves no file
// behind and says why in a warning box. Returns what the status line says
// afterwards ("" when nothing is to be said).
std::string SavePictureAs(const TBitmap& frame, const TPanelTexts& texts);
