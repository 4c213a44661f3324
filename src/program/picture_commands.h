#pragma once
// The picture command of the menus: saving the frame buffer to a file the user
// chooses (copying it is CopyPictureToClipboard).

#include "render/bitmap.h"

// Asks for a file with the file dialog and writes frame there in the format its
// ending names (PNG when it names none). A write that fails leaves no file behind
// and says why in a warning box.
void SavePictureAs(const TBitmap& frame);
